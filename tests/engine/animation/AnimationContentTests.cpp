/*
 * Checks that an animator written wholly as JSON, with its controller, states and clip keys
 * inline, loads and runs. The test writes the template to a scratch folder, instantiates it
 * through the catalogue, fires the trigger and steps the world until the clip has moved the door.
 * The transition also asks for Steps above 1, which the authored default of 2 meets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/AnimationClasses.h"
#include "engine/animation/AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentClasses.h"
#include "engine/scene/Transform.h"

namespace {

using namespace animation_test;

// A door whose animator is authored whole: parameters and conditions by name, a clip with keys inline.
constexpr const char* DoorTemplate = R"({
  "components": [{
    "$type": "Animator",
    "_controller": {
      "parameters": [{"name": "Open", "type": "Trigger"}, {"name": "Steps", "type": "Int", "default": 2}],
      "layers": [{"name": "Base", "states": [
        {"name": "Shut", "transitions": [{"destination": "Opening", "duration": 0,
          "conditions": [{"parameter": "Open", "mode": "If"}, {"parameter": "Steps", "mode": "Greater", "threshold": 1}]}]},
        {"name": "Opening", "clip": {"length": 1, "curves": [{"property": "localPosition.x",
          "curve": {"keys": [{"time": 0, "value": 0, "outTangent": 2}, {"time": 1, "value": 2, "inTangent": 2}]}}]}}]}]
    }
  }]
})";

TEST(AnimationContent, AnAnimatorAuthoredWholeInContentPlaysItsStateMachine) {
    AnimatedWorld w;
    engine::RegisterContentClasses(w.t.registry);
    engine::RegisterAnimationClasses(w.t.registry);
    const auto folder = std::filesystem::temp_directory_path() / "ironstride-animation-content";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Door.template.json") << DoorTemplate;
    {
        // The catalogue has a block of its own, so it is gone before its folder is removed.
        engine::AssetCatalogue catalogue(w.t.world, folder);
        engine::SceneObject& door = catalogue.InstantiateNow("Door");
        auto* animator = door.GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->GetInteger("Steps"), 2);
        w.t.Step();
        animator->SetTrigger("Open");
        w.t.Step(31);  // entered at the first of them, half a second played
        EXPECT_EQ(animator->CurrentState().name, "Opening");
        // Both tangents equal the slope between the keys, (2 - 0) / 1, so the curve is a straight
        // line: after 30 / 60 = 0.5 s, x is 2 * 0.5 = 1.
        EXPECT_NEAR(door.GetTransform().LocalPosition().x, 1, 1e-3f);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
