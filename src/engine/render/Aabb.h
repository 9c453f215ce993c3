#pragma once

#include <algorithm>
#include <array>
#include <limits>

#include "engine/base/Maths.h"

namespace engine {

// An axis-aligned box by its corners, as the renderer grows and culls them. An empty box (the default) holds nothing
// and grows to the first point it encapsulates.
struct Aabb {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    static Aabb FromCenterExtents(const Vector3& center, const Vector3& extents) {
        return {center - extents, center + extents};
    }

    bool IsEmpty() const { return min.x > max.x; }
    // As centre and size (an empty box has size zero).
    Bounds ToBounds() const { return IsEmpty() ? Bounds{} : Bounds{Center(), max - min}; }
    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Extents() const { return IsEmpty() ? Vector3(0) : (max - min) * 0.5f; }

    void Encapsulate(const Vector3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Aabb& other) {
        if (other.IsEmpty()) return;
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
    void Expand(float amount) {
        if (IsEmpty()) return;
        min -= Vector3(amount);
        max += Vector3(amount);
    }

    // The box around this one after an affine transform.
    Aabb Transformed(const Matrix4& m) const {
        if (IsEmpty()) return {};
        const Vector3 center = Vector3(m * Vector4(Center(), 1));
        const Vector3 e = Extents();
        const Vector3 extents =
            glm::abs(Vector3(m[0])) * e.x + glm::abs(Vector3(m[1])) * e.y + glm::abs(Vector3(m[2])) * e.z;
        return FromCenterExtents(center, extents);
    }
};

}  // namespace engine
