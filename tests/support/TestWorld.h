#pragma once

#include <memory>

#include "engine/base/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace testing_support {

// A real world stepped at a fixed 1/60 s: the only thing a test replaces is the clock.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1) : world(registry, seed) { scene = &world.CreateScene("test"); }

    void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) world.Frame(dt);
    }
    // Steps until `milliseconds` of game time have passed.
    void Run(double milliseconds) {
        const double end = world.GetTime().Milliseconds() + milliseconds;
        while (world.GetTime().Milliseconds() + 1e-6 < end) Step();
    }
    engine::SceneObject& Make(std::string name = "object", engine::Transform* parent = nullptr) {
        return world.CreateObject(std::move(name), parent, scene);
    }

    engine::ClassRegistry registry;
    engine::World world;
    engine::Scene* scene = nullptr;
};

}  // namespace testing_support
