// The shapes' sizes, bounds and nearest points, worked out from the transform as it is now.

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
float MaxOf(const Vector3& v) { return std::max({v.x, v.y, v.z}); }
}  // namespace

ColliderShape BoxCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ShapeKind::Box;
    // An authored size may be negative; the absolute value keeps the half extents valid as clamp
    // limits in ClosestPoint.
    s.halfExtents = glm::abs(_size) * 0.5f;
    return s;
}

ColliderShape SphereCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ShapeKind::Sphere;
    s.radius = std::max(_radius, 0.0f);
    return s;
}

ColliderShape CapsuleCollider::LocalShape() const {
    ColliderShape s;
    s.kind = ShapeKind::Capsule;
    s.radius = std::max(_radius, 0.0f);
    // The height includes both caps, so height 2 with radius 0.5 leaves 0.5. A height below twice
    // the radius leaves 0, which makes the capsule a sphere.
    s.halfHeight = std::max(0.0f, _height * 0.5f - s.radius);
    s.axis = _direction;
    return s;
}

ColliderShape Collider::ScaledShape() const {
    ColliderShape s = LocalShape();
    const Vector3 lossy = GetTransform().LossyScale();
    const Vector3 scale = glm::abs(lossy);
    // The offset takes the signed scale, so a mirrored object mirrors the centre too, while sizes
    // take the absolute scale.
    s.center = _center * lossy;
    switch (s.kind) {
        case ShapeKind::Box: s.halfExtents *= scale; break;
        // The shape must stay a sphere, so the largest scale wins: radius 0.5 under (1, 3, 2)
        // becomes 1.5.
        case ShapeKind::Sphere: s.radius *= MaxOf(scale); break;
        case ShapeKind::Capsule: {
            const int a = s.axis;
            // The whole half length is scaled before the radius changes, then the new radius is
            // taken off. With halfHeight and radius 0.5 along y and scale (2, 3, 1), the half
            // length is 3, the radius 1 and halfHeight 2.
            const float halfLength = (s.halfHeight + s.radius) * scale[a];
            s.radius *= std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
            s.halfHeight = std::max(0.0f, halfLength - s.radius);
            break;
        }
    }
    return s;
}

Bounds Collider::GetBounds() const {
    const Transform& t = GetTransform();
    const ColliderShape s = ScaledShape();
    const Quaternion rotation = t.Rotation();
    Bounds b;
    b.center = t.Position() + rotation * s.center;
    Vector3 extents(0);
    switch (s.kind) {
        case ShapeKind::Box: {
            const glm::mat3 m = glm::mat3_cast(rotation);
            // Sums how far the three turned box axes reach along each world axis; glm stores
            // columns, so m[0] is the local x axis. Half extents (2, 1, 1) turned 90 degrees about
            // y give (1, 1, 2).
            for (int i = 0; i < 3; ++i)
                extents[i] = std::abs(m[0][i]) * s.halfExtents.x + std::abs(m[1][i]) * s.halfExtents.y +
                             std::abs(m[2][i]) * s.halfExtents.z;
            break;
        }
        case ShapeKind::Sphere: extents = Vector3(s.radius); break;
        case ShapeKind::Capsule: {
            Vector3 axis(0);
            axis[s.axis] = s.halfHeight;
            extents = glm::abs(rotation * axis) + Vector3(s.radius);
            break;
        }
    }
    b.size = extents * 2.0f;
    return b;
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    const Transform& t = GetTransform();
    const ColliderShape s = ScaledShape();
    const Quaternion rotation = t.Rotation();
    const Vector3 center = t.Position() + rotation * s.center;
    // Sizes are already scaled, so undoing the rotation is enough to compare the point with the
    // shape along its own axes.
    const Vector3 local = glm::inverse(rotation) * (point - center);
    switch (s.kind) {
        case ShapeKind::Box: {
            const Vector3 clamped = glm::clamp(local, -s.halfExtents, s.halfExtents);
            return clamped == local ? point : center + rotation * clamped;
        }
        case ShapeKind::Sphere: {
            const float d = glm::length(local);
            // Past the test d is greater than a radius that is never negative, so the division
            // cannot be by zero.
            return d <= s.radius ? point : center + (point - center) * (s.radius / d);
        }
        case ShapeKind::Capsule: {
            Vector3 onAxis(0);
            onAxis[s.axis] = std::clamp(local[s.axis], -s.halfHeight, s.halfHeight);
            const Vector3 away = local - onAxis;
            const float d = glm::length(away);
            // Measured from the nearest point of the straight part, so one formula serves both the
            // side and the caps.
            return d <= s.radius ? point : center + rotation * (onAxis + away * (s.radius / d));
        }
    }
    return point;
}

}  // namespace engine
