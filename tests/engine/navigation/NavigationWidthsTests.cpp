// Agents of several widths, each on the mesh baked for its own: the walker and the cars stay out of walls, crates and
// barriers, only what fits goes through a gap, and the widths steer round one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "NavigationTestWorld.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshInput;
using engine::Vector3;
using testing_support::NavigationTestWorld;
namespace fields = testing_support::fields;

// How far a body of `radius` standing at `at` reaches into a block standing on the ground (0 when clear of it).
float Into(const Vector3& at, float radius, const fields::Block& block) {
    const float turn = glm::radians(block.yawDegrees);
    const Vector3 d = at - block.center;
    // Into the block's own axes: its x and z turned by its yaw about the vertical.
    const float x = d.x * std::cos(turn) - d.z * std::sin(turn);
    const float z = d.x * std::sin(turn) + d.z * std::cos(turn);
    const float outX = std::abs(x) - block.size.x / 2;
    const float outZ = std::abs(z) - block.size.z / 2;
    if (outX <= 0 && outZ <= 0) return radius - std::max(outX, outZ);
    return std::max(radius - std::hypot(std::max(outX, 0.0f), std::max(outZ, 0.0f)), 0.0f);
}

struct Body {
    const char* name;
    float radius;
    float speed;
};
// The walker and the armed car as authored.
const Body Walker{"walker", 0.6f, 2.6f};
const Body Car{"car", 1.2f, 7};

// A wall, a crate and a concrete barrier, straight and turned.
const std::vector<fields::Block> Obstacles = {
    {{0, 0, 0}, {8, 2, 0.5f}, 0},     {{0, 0, 0}, {1.2f, 1.2f, 1.2f}, 0}, {{0, 0, 0}, {1.2f, 1.2f, 1.2f}, 30},
    {{0, 0, 0}, {3, 1.1f, 0.9f}, 0},  {{0, 0, 0}, {3, 1.1f, 0.9f}, 20},   {{0, 0, 0}, {3, 1.1f, 0.9f}, 45},
    {{0, 0, 0}, {3, 1.1f, 0.9f}, 70},
};

TEST(NavigationWidths, TheWalkerAndACarPressedAgainstAWallACrateOrABarrierStopOutsideIt) {
    for (const Body& body : {Walker, Car})
        for (const fields::Block& block : Obstacles)
            for (const float across : {-1.0f, 0.0f, 0.7f}) {
                SCOPED_TRACE(testing::Message() << body.name << " at " << across << ", block " << block.size.x
                                                << " turned " << block.yawDegrees);
                NavMeshInput input;
                fields::AddGround(input, 24);
                fields::AddBlock(input, block.center, block.size, block.yawDegrees);
                NavigationTestWorld w(input);
                auto& agent = w.Agent(body.name, {across, 0, -6});
                agent.SetRadius(body.radius);
                agent.SetSpeed(body.speed);
                ASSERT_TRUE(agent.IsOnNavMesh());
                // Pushed straight at it for three seconds, as the stick walks the walker.
                float deepest = 0;
                for (int frame = 0; frame < 180; ++frame) {
                    agent.Move({0, 0, body.speed / 60});
                    w.t.Step();
                    deepest = std::max(deepest, Into(w.Where(agent), body.radius, block));
                }
                EXPECT_LT(deepest, 0.1f);
                EXPECT_GT(w.Where(agent).z, -6 + 2.0f) << "it came up to it";
                // Driven to the far side, it goes round.
                ASSERT_TRUE(agent.SetDestination({across, 0, 6}));
                for (int frame = 0; frame < 60 * 10 && agent.HasPath(); ++frame) {
                    w.t.Step();
                    deepest = std::max(deepest, Into(w.Where(agent), body.radius, block));
                }
                EXPECT_LT(deepest, 0.1f);
            }
}

TEST(NavigationWidths, OnlyWhatFitsGoesThroughAGapAndWideAndNarrowSteerRoundEachOther) {
    // A wall across the field with a gap 2.2 wide in its middle: room for a soldier, not for a car.
    NavMeshInput input;
    fields::AddGround(input, 30);
    fields::AddBlock(input, {-8.1f, 0, 0}, {14, 2, 0.5f});
    fields::AddBlock(input, {8.1f, 0, 0}, {14, 2, 0.5f});
    NavigationTestWorld w(input);
    auto& soldier = w.Agent("soldier", {0, 0, -5});
    soldier.SetRadius(0.35f);
    auto& car = w.Agent("car", {1, 0, -5});
    car.SetRadius(1.2f);
    ASSERT_TRUE(soldier.IsOnNavMesh());
    ASSERT_TRUE(car.IsOnNavMesh());
    ASSERT_TRUE(soldier.SetDestination({0, 0, 5}));
    w.t.Step(5);
    EXPECT_NEAR(soldier.RemainingDistance(), 10, 0.5f);
    w.RunWhileItHasAPath(soldier);
    EXPECT_LT(w.Across(w.Where(soldier), {0, 0, 5}), 0.1f);
    // The car finds no way through and stops as near as its mesh goes, on its own side.
    ASSERT_TRUE(car.SetDestination({0, 0, 5}));
    w.RunWhileItHasAPath(car);
    EXPECT_FALSE(car.HasPath());
    EXPECT_LT(w.Where(car).z, -1.2f);

    // Sent through one another on open ground, the car and the soldier keep apart.
    auto& other = w.Agent("other soldier", {0, 0, 10});
    other.SetRadius(0.35f);
    auto& truck = w.Agent("truck", {0, 0, 3});
    truck.SetRadius(1.2f);
    ASSERT_TRUE(other.SetDestination({0.2f, 0, 3}));
    ASSERT_TRUE(truck.SetDestination({0, 0, 10}));
    float closest = 100;
    for (int frame = 0; frame < 60 * 10 && (other.HasPath() || truck.HasPath()); ++frame) {
        w.t.Step();
        closest = std::min(closest, w.Across(w.Where(other), w.Where(truck)));
    }
    EXPECT_GT(closest, (0.35f + 1.2f) * 0.9f);
    EXPECT_LT(w.Across(w.Where(truck), {0, 0, 10}), 1.0f);
    EXPECT_LT(w.Across(w.Where(other), {0.2f, 0, 3}), 1.0f);
}

}  // namespace
