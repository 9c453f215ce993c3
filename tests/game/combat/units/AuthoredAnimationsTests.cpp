#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "UnitAnimator.h"
#include "engine/content/AssetCatalogue.h"

namespace {

using namespace unit_animation_test;

// A soldier template as authored: an animator with its state machines inline and a behaviour on its walk state,
// and a driver that names the animator by path.
constexpr const char* SoldierTemplate = R"({
  "components": [{"$type": "AnimationsController", "_animator": "Body:Animator"}],
  "children": [{"name": "Body", "components": [{
    "$type": "Animator",
    "_controller": {
      "parameters": [{"name": "IsMotion", "type": "Bool"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Idle", "transitions": [
          {"destination": "Walk", "conditions": [{"parameter": "IsMotion", "mode": "If"}], "duration": 0.05}]},
        {"name": "Walk"}]}]
    },
    "_behaviours": [{"state": "Walk", "behaviour": {"$type": "AnimationBehaviour", "_id": "walking"}}]
  }]}]
})";

TEST(AuthoredAnimations, ADriverMadeFromContentReportsItsAnimatorsBehavioursByTheirAuthoredIds) {
    AnimatedUnit w;
    const auto folder = std::filesystem::temp_directory_path() / "ironstride-authored-animations";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "Units");
    std::ofstream(folder / "Units/Soldier.template.json") << SoldierTemplate;
    {
        engine::AssetCatalogue catalogue(w.t.world, folder);
        engine::SceneObject& soldier = catalogue.InstantiateNow("Units/Soldier");
        w.container->InjectSceneObject(soldier);
        auto* driver = soldier.GetComponent<game::AnimationsController>();
        ASSERT_NE(driver, nullptr);
        ASSERT_EQ(driver->Behaviours().size(), 1u);

        EventLog log(*driver);
        w.t.Step();
        driver->SetValue("IsMotion", true);
        w.t.Step(5);
        EXPECT_EQ(log.Take(), (std::vector<std::string>{"start-enter walking", "finish-enter walking"}));
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
