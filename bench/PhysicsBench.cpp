// The physics step of a busy level: 100 units (kinematic capsules that the game moves by their transforms) on a
// ground with walls, a trigger zone, and the three casts that the weapons make in a step.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/base/Type.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace {

using engine::Vector3;

// The members are built in the order written and destroyed in reverse, so the registry outlives
// the world made from it, and the world outlives the physics that refers to it. Keep that order.
struct Level {
    engine::ClassRegistry registry;
    engine::World world{registry};
    engine::PhysicsWorld physics{world};
    std::vector<engine::Transform*> units;
    std::vector<engine::RaycastHit> hits;

    explicit Level(bool kinematicBodies) {
        world.CreateScene("level");
        Box({0, -0.5f, 0}, {100, 1, 100});
        // Wall centres run from x = -40 to 30 in steps of 10, and each wall is 6 wide, which
        // leaves gaps of 4.
        for (int i = 0; i < 8; ++i) Box({-40.0f + i * 10, 1.5f, 30}, {6, 3, 0.5f});
        Box({0, 1, 0}, {6, 2, 6}).SetTrigger(true);
        for (int i = 0; i < 100; ++i) {
            engine::SceneObject& o = world.CreateObject("unit");
            const int row = i / 10, column = i % 10;
            o.GetTransform().SetPosition({-45.0f + float(column) * 10, 0, -45.0f + float(row) * 10});
            auto& capsule = o.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(0.4f);
            capsule.SetHeight(1.8f);
            // Half the height of 1.8 lifts the capsule so that its foot is at y = 0, the top of
            // the ground box.
            capsule.SetCenter({0, 0.9f, 0});
            if (kinematicBodies) o.AddComponent<engine::Rigidbody>().SetKinematic(true);
            units.push_back(&o.GetTransform());
        }
        // Ten steps, 0.2 s of game time, run here, outside the timed loops, so that the work of
        // the first steps is not measured.
        for (int i = 0; i < 10; ++i) physics.Update(0.02f);
    }
    // Returns the collider so that the caller can go on to change it, as the zone does with
    // SetTrigger.
    engine::BoxCollider& Box(const Vector3& at, const Vector3& size) {
        engine::SceneObject& o = world.CreateObject("box");
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    void Casts() {
        engine::RaycastHit hit;
        // DoNotOptimize keeps the compiler from dropping casts whose results nobody reads.
        benchmark::DoNotOptimize(physics.Raycast({0, 1.5f, -50}, {0, 0, 1}, hit, 100, engine::LayerMask::All()));
        benchmark::DoNotOptimize(
            physics.SphereCast({-20, 1, -50}, 0.1f, {0.2f, 0, 1}, hit, 500, engine::LayerMask::All()));
        benchmark::DoNotOptimize(
            physics.SphereCastAll({20, 1, -50}, 0.1f, {-0.2f, 0, 1}, hits, 10, engine::LayerMask::All()));
    }
};

void StepWith100MovingCapsulesAndThreeCasts(benchmark::State& state) {
    Level level(state.range(0) != 0);
    float t = 0;
    for (auto _ : state) {
        t += 0.02f;
        // The direction turns at each whole second of t: about 50 steps of -0.05 carry a unit 2.5
        // to the left, the next 50 bring it back, so the units stay near their places however long
        // the run.
        const float step = (static_cast<int>(t) % 2 ? 1.0f : -1.0f) * 0.05f;
        for (engine::Transform* unit : level.units) unit->Translate({step, 0, 0});
        level.physics.Update(0.02f);
        level.Casts();
    }
}
BENCHMARK(StepWith100MovingCapsulesAndThreeCasts)->ArgName("kinematic")->Arg(1)->Arg(0);

// No transform changes between steps here, so the gap to the kinematic case above is the cost of
// the movement.
void StepWith100RestingCapsulesAndThreeCasts(benchmark::State& state) {
    Level level(true);
    for (auto _ : state) {
        level.physics.Update(0.02f);
        level.Casts();
    }
}
BENCHMARK(StepWith100RestingCapsulesAndThreeCasts);

}  // namespace
