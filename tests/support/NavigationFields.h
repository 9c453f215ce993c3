#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Maths.h"
#include "engine/navigation/NavMeshInput.h"

namespace testing_support {

// Small fields for the navigation tests and benchmarks, built from boxes as a scene's static colliders are.
namespace fields {

inline engine::Matrix4 Placed(const engine::Vector3& position, float yawDegrees = 0) {
    const engine::Matrix4 moved = glm::translate(engine::Matrix4(1), position);
    return moved * glm::mat4_cast(engine::Maths::FromEuler({0, yawDegrees, 0}));
}

// Flat ground `size` across, its top at height `top`, centred on the origin.
inline void AddGround(engine::NavMeshInput& input, float size, float top = 0) {
    input.AddBox(Placed({0, top - 0.5f, 0}), {0, 0, 0}, {size / 2, 0.5f, size / 2});
}

// A block standing on the ground at height 0: `size` is its full width, height and depth.
inline void AddBlock(engine::NavMeshInput& input, const engine::Vector3& center, const engine::Vector3& size,
                     float yawDegrees = 0) {
    input.AddBox(Placed({center.x, size.y / 2, center.z}, yawDegrees), {0, 0, 0}, size / 2.0f);
}

// Ground `size` across with a wall `wallLength` long, 0.5 thick and 2 high across its middle along x.
inline engine::NavMeshInput WalledField(float size = 12, float wallLength = 6) {
    engine::NavMeshInput input;
    AddGround(input, size);
    AddBlock(input, {0, 0, 0}, {wallLength, 2, 0.5f});
    return input;
}

// A square pen with walls 0.5 thick and 2 high, `inside` across inside, centred on `center`.
inline void AddPen(engine::NavMeshInput& input, const engine::Vector3& center, float inside) {
    const float half = inside / 2 + 0.25f;
    const float length = inside + 1;
    AddBlock(input, center + engine::Vector3(0, 0, half), {length, 2, 0.5f});
    AddBlock(input, center + engine::Vector3(0, 0, -half), {length, 2, 0.5f});
    AddBlock(input, center + engine::Vector3(half, 0, 0), {0.5f, 2, length});
    AddBlock(input, center + engine::Vector3(-half, 0, 0), {0.5f, 2, length});
}

// The benchmark's level: 120 x 120 units of ground with a grid of crates and walls on it.
inline engine::NavMeshInput LargeLevel() {
    engine::NavMeshInput input;
    AddGround(input, 120);
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j) {
            const engine::Vector3 at{i * 10.0f + 3, 0, j * 10.0f - 2};
            if ((i + j) % 3 == 0)
                AddBlock(input, at, {6, 2, 0.5f}, static_cast<float>(15 * (i - j)));
            else
                AddBlock(input, at, {1.5f, 1.2f, 1.5f}, static_cast<float>(10 * i));
        }
    return input;
}

}  // namespace fields
}  // namespace testing_support
