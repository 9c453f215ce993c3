// The enemy templates that the game ships, made through the catalogue and injected by the container as a level
// makes them: each one loads, is wired to its unit, and can be hurt through its receivers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/content/AssetCatalogue.h"
#include "engine/physics/RagdollController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/Slider.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/EnemyController.h"
#include "game/ui/hud/UnitMarkers.h"
#include "EnemyScene.h"

namespace {

using engine::Vector3;

class ShippedEnemies : public enemy_scene::EnemyScene {
protected:
    game::units::Unit& Make(const std::string& name, Vector3 at = {0, 0, 0}) {
        engine::SceneObject& object = catalogue.InstantiateNow(name);
        object.GetTransform().SetPosition(at);
        container->InjectSceneObject(object);
        auto* unit = object.GetComponent<game::units::Unit>();
        EXPECT_NE(unit, nullptr) << name;
        return *unit;
    }
    static float Health(game::units::Unit& unit) {
        return unit.GetAttribute<game::ParametersTag, game::HealthAttribute>()->Value();
    }

    engine::AssetCatalogue catalogue{t.world, std::getenv("IRONSTRIDE_CONTENT")};
};

TEST_F(ShippedEnemies, EveryEnemyHasItsControllerHealthReceiverAndMarkers) {
    const std::filesystem::path folder = std::filesystem::path(std::getenv("IRONSTRIDE_CONTENT")) / "Units";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || !file.ends_with(".template.json")) continue;
        const std::string name = "Units/" + file.substr(0, file.size() - std::string(".template.json").size());
        SCOPED_TRACE(name);
        ++count;
        game::units::Unit& unit = Make(name, {static_cast<float>(count) * 8 - 30, 0, 10});
        auto* enemy = dynamic_cast<game::Enemy*>(&unit);
        // An enemy has its controller and its markers; a barrel only its explosion.
        if (enemy) {
            auto* controller = unit.Object().GetComponent<game::units::UnitController>();
            ASSERT_NE(controller, nullptr);
            EXPECT_EQ(controller->Attributable(), engine::Ref<game::IAttributable>(unit));
            EXPECT_NE(unit.Object().GetComponentInChildren<game::HealthBar>(true), nullptr);
            EXPECT_NE(unit.Object().GetComponentInChildren<game::TargetPointer>(true), nullptr);
        } else {
            EXPECT_NE(unit.Object().GetComponentInChildren<game::ExplosionObject>(true), nullptr);
        }
        EXPECT_GT(Health(unit), 0);
        auto receivers = unit.Object().GetComponentsInChildren<game::DamageReceiver>(true);
        ASSERT_FALSE(receivers.empty());
        for (auto* receiver : receivers)
            if (receiver->GetComponentInParent<game::units::Unit>() == &unit)  // a rider has his own
                EXPECT_EQ(receiver->Attributable(), engine::Ref<game::IAttributable>(unit));
        t.Step();
        // The unit's own bar (a rider has his own): hidden while unhurt, shown once hit.
        engine::ui::Slider* bar = nullptr;
        for (engine::Transform* child : unit.GetTransform().Children())
            if (child->Object().GetComponent<game::HealthBar>())
                bar = child->Object().GetComponentInChildren<engine::ui::Slider>(true);
        ASSERT_EQ(bar != nullptr, enemy != nullptr);
        if (bar) EXPECT_FALSE(bar->Object().ActiveInHierarchy());
        const float before = Health(unit);
        receivers.front()->ReceiveDamage(1);
        EXPECT_FLOAT_EQ(Health(unit), before - 1);
        t.Step();
        if (bar) EXPECT_TRUE(bar->Object().ActiveInHierarchy());
    }
    EXPECT_GE(count, 7);
}

TEST_F(ShippedEnemies, TheSoldierTurnsAggressiveAimsAndHisBodyIsARagdollOfJointedParts) {
    engine::SceneObject& ground = t.Make("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({80, 1, 80});
    game::units::Unit& unit = Make("Units/Soldier", {0, 0, 0});
    auto* soldier = unit.Object().GetComponent<game::EnemyController>();
    ASSERT_NE(soldier, nullptr);
    t.Step();
    soldier->Activate();
    soldier->Activate();
    t.Run(500);
    EXPECT_TRUE(soldier->IsAiming());
    auto* ragdoll = unit.Object().GetComponent<engine::RagdollController>();
    ASSERT_NE(ragdoll, nullptr);
    EXPECT_EQ(ragdoll->Parts().size(), 11u);
    ragdoll->Kill();
    t.Run(2000);
    const float hips = unit.Object().GetTransform().Find("Hips")->Position().y;
    EXPECT_LT(hips, 0.6f);  // fallen
    EXPECT_GT(hips, 0.0f);  // on the ground, not through it
}

}  // namespace
