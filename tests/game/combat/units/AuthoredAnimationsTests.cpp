/*
 * Writes small JSON templates into a temporary folder, instantiates them through an asset
 * catalogue and checks that the animation drivers take their setup from the authored text. Both
 * tests follow the same order: the world, the folder with its file, the catalogue over that
 * folder, then the container's injection into the new object before its driver is exercised. One
 * then reads the events a driver reports after a parameter change; the other adds effect markers
 * to a unit and reads the animator's parameters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "UnitAnimator.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/Fields.h"
#include "game/combat/units/UnitAnimationsController.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/Tags.h"

namespace {

using namespace unit_animation_test;

// A temporary content folder, gone with the test.
struct ContentFolder {
    // Empties the folder first, so that nothing left by an aborted run is loaded. The name is
    // fixed, so two tests running at the same time must not share one.
    explicit ContentFolder(const char* name) : path(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(path);
        // An ofstream creates no directories, so Units has to exist before Write puts a template
        // in it.
        std::filesystem::create_directories(path / "Units");
    }
    ~ContentFolder() { std::filesystem::remove_all(path); }
    // The stream is a temporary: it closes at the end of the statement, so the text is on disk
    // before a catalogue reads it.
    void Write(const char* file, const char* text) const { std::ofstream(path / file) << text; }
    std::filesystem::path path;
};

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
    ContentFolder folder("ironstride-authored-animations");
    folder.Write("Units/Soldier.template.json", SoldierTemplate);
    engine::AssetCatalogue catalogue(w.t.world, folder.path);
    engine::SceneObject& soldier = catalogue.InstantiateNow("Units/Soldier");
    w.container->InjectSceneObject(soldier);
    auto* driver = soldier.GetComponent<game::AnimationsController>();
    ASSERT_NE(driver, nullptr);
    ASSERT_EQ(driver->Behaviours().size(), 1u);

    EventLog log(*driver);
    w.t.Step();
    driver->SetValue("IsMotion", true);
    // The steps have to outlast the 0.05 s blend from Idle to Walk, because the finish event is
    // expected as well as the start.
    w.t.Step(5);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"start-enter walking", "finish-enter walking"}));
}

struct Unit : game::AttributableComponent {};

// An enemy whose driver names its parameters otherwise; the unchanged ones keep their defaults.
constexpr const char* EnemyTemplate = R"({
  "components": [
    {"$type": "Tests.Unit"},
    {"$type": "UnitAnimationsController", "_animator": ":Animator", "_attributable": ":Tests.Unit", "_isMotion": "Running"},
    {"$type": "Animator", "_controller": {
      "parameters": [{"name": "Running", "type": "Bool"}, {"name": "IsAiming", "type": "Bool"}],
      "layers": [{"name": "Base", "states": [{"name": "Idle"}]}]}}
  ]
})";

TEST(AuthoredAnimations, AUnitDriverUsesTheParameterNamesAuthoredInPlaceOfItsDefaults) {
    AnimatedUnit w;
    // The registered name must match both the template's "$type" and the ":Tests.Unit" reference
    // of its driver.
    engine::Register<Unit, game::AttributableComponent>(w.t.registry, "Tests.Unit");
    ContentFolder folder("ironstride-authored-unit-animations");
    folder.Write("Units/Enemy.template.json", EnemyTemplate);
    engine::AssetCatalogue catalogue(w.t.world, folder.path);
    engine::SceneObject& enemy = catalogue.InstantiateNow("Units/Enemy");
    w.container->InjectSceneObject(enemy);
    auto* animator = enemy.GetComponent<engine::Animator>();
    auto* unit = enemy.GetComponent<Unit>();
    ASSERT_TRUE(animator && unit);

    unit->AddAttribute<game::EffectsTag, game::IAttribute>(nullptr, std::make_shared<game::MoveEffectAttribute>());
    unit->AddAttribute<game::EffectsTag, game::IAttribute>(nullptr, std::make_shared<game::AimingEffectAttribute>());
    // No step runs after the markers are added, so the driver has to set the parameters during the
    // add itself. "Running" is the authored name, while "IsAiming" is absent from the driver's
    // fields and so comes from its default.
    EXPECT_TRUE(animator->GetBool("Running"));
    EXPECT_TRUE(animator->GetBool("IsAiming"));
}

}  // namespace
