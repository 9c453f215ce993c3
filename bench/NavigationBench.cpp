// Navigation at a level's scale: baking 120 x 120 units of ground with 121 crates and walls from the scene's static
// colliders, as a level's load does, and a frame of 30 agents crossing it.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Type.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "support/NavigationFields.h"

namespace {

using engine::Vector3;

struct Level {
    engine::ClassRegistry registry;
    engine::World world{registry};
    engine::Navigation navigation{world};
    engine::Scene& scene = world.CreateScene("level");

    // The navigation tests' large level, as box colliders.
    Level() {
        Box({0, -0.5f, 0}, {120, 1, 120}, 0);
        for (const testing_support::fields::Block& block : testing_support::fields::LargeLevelBlocks())
            Box(block.center + Vector3(0, block.size.y / 2, 0), block.size, block.yawDegrees);
    }
    void Box(const Vector3& at, const Vector3& size, float yaw) {
        engine::SceneObject& o = world.CreateObject("box", nullptr, &scene);
        o.GetTransform().SetPosition(at);
        o.GetTransform().SetEulerAngles({0, yaw, 0});
        o.AddComponent<engine::BoxCollider>().SetSize(size);
    }
};

void BakeA120By120LevelFromItsColliders(benchmark::State& state) {
    Level level;
    for (auto _ : state) benchmark::DoNotOptimize(level.navigation.BakeFromStaticColliders(level.scene));
    state.counters["polygons"] = level.navigation.PolygonCount();
}
BENCHMARK(BakeA120By120LevelFromItsColliders)->Unit(benchmark::kMillisecond);

void FrameOf30AgentsCrossingTheLevel(benchmark::State& state) {
    Level level;
    level.navigation.BakeFromStaticColliders(level.scene);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < 30; ++i) {
        engine::SceneObject& o = level.world.CreateObject("agent", nullptr, &level.scene);
        const int row = i / 6, column = i % 6;
        o.GetTransform().SetPosition(
            {-50.0f + static_cast<float>(column * 4), 0, -50.0f + static_cast<float>(row * 4)});
        agents.push_back(&o.AddComponent<engine::NavMeshAgent>());
    }
    int frame = 0;
    for (auto _ : state) {
        // Every agent heads across the level and back, each 20 seconds.
        if (frame++ % 1200 == 0)
            for (std::size_t i = 0; i < agents.size(); ++i) {
                const float side = (frame / 1200) % 2 ? -1.0f : 1.0f;
                agents[i]->SetDestination({side * 50.0f, 0, -50.0f + static_cast<float>(i) * 3.4f});
            }
        level.navigation.Update(1.0f / 60);
    }
}
BENCHMARK(FrameOf30AgentsCrossingTheLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
