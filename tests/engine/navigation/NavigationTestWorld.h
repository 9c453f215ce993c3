#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "support/NavigationFields.h"
#include "support/TestWorld.h"

namespace testing_support {

// A real world with its navigation baked from a small field, stepped at 1/60 s.
class NavigationTestWorld {
public:
    explicit NavigationTestWorld(const engine::NavMeshInput& input, std::uint64_t seed = 1,
                                 const engine::NavMeshSettings& settings = {})
        : t(seed), navigation(t.world, settings) {
        EXPECT_TRUE(navigation.Bake(input));
    }

    engine::NavMeshAgent& Agent(std::string name, const engine::Vector3& at) {
        engine::SceneObject& object = t.Make(std::move(name));
        object.GetTransform().SetPosition(at);
        return object.AddComponent<engine::NavMeshAgent>();
    }
    static engine::Vector3 Where(const engine::NavMeshAgent& agent) { return agent.GetTransform().Position(); }
    static float Across(const engine::Vector3& a, const engine::Vector3& b) {
        return glm::distance(engine::Vector2(a.x, a.z), engine::Vector2(b.x, b.z));
    }

    // Steps until the agent has no path, at most `seconds`; returns the seconds it took.
    float RunWhileItHasAPath(const engine::NavMeshAgent& agent, float seconds = 30) {
        int frames = 0;
        while (agent.HasPath() && frames < seconds * 60) {
            t.Step();
            ++frames;
        }
        return frames / 60.0f;
    }

    TestWorld t;
    engine::Navigation navigation;
};

}  // namespace testing_support
