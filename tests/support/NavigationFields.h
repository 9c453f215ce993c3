#pragma once

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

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

// A block standing on the ground: the middle of its foot, its size and its turn about the vertical.
struct Block {
    engine::Vector3 center;
    engine::Vector3 size;
    float yawDegrees = 0;
};

// A level's worth of crates and walls, 10 units apart, on 120 x 120 units of ground.
inline std::vector<Block> LargeLevelBlocks() {
    std::vector<Block> blocks;
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j) {
            const engine::Vector3 at{static_cast<float>(i) * 10 + 3, 0, static_cast<float>(j) * 10 - 2};
            if ((i + j) % 3 == 0)
                blocks.push_back({at, {6, 2, 0.5f}, static_cast<float>(15 * (i - j))});
            else
                blocks.push_back({at, {1.5f, 1.2f, 1.5f}, static_cast<float>(10 * i)});
        }
    return blocks;
}

inline engine::NavMeshInput LargeLevel() {
    engine::NavMeshInput input;
    AddGround(input, 120);
    for (const Block& block : LargeLevelBlocks()) AddBlock(input, block.center, block.size, block.yawDegrees);
    return input;
}

}  // namespace fields
}  // namespace testing_support
