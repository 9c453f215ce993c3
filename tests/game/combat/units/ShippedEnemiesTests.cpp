// The enemy templates that the game ships, made through the catalogue and injected by the container as a level
// makes them: each one loads, is wired to its unit, and can be hurt through its receivers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "EnemyScene.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/physics/RagdollController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/Slider.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/EnemyController.h"
#include "game/combat/units/ExplosionObject.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/core/assets/SpawnObject.h"
#include "game/ui/hud/HealthBar.h"
#include "game/ui/hud/TargetPointer.h"
#include "support/ShippedContent.h"

namespace {

using engine::Vector3;

// Adds to the enemy scene a way to make a unit from its template by name and to read its health.
class ShippedEnemies : public enemy_scene::EnemyScene {
protected:
    // Instantiates the template, places it and only then injects it, so what runs on injection
    // finds the unit at `at` and not where the template left it.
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
};

// The folder is read at run time, so a template added to it is tested without a change here. Every
// unit goes through the same course: wiring, a light hit, a lethal hit and the removal of its
// body.
TEST_F(ShippedEnemies, EveryEnemyHasItsControllerHealthReceiverAndMarkers) {
    const std::filesystem::path folder = testing_support::ShippedContent() / "Units";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || !file.ends_with(".template.json")) continue;
        // The player's walker is no enemy; its own tests play it in the shipped level.
        if (file == "Player.template.json") continue;
        // The catalogue's name is the path without the ending: "Soldier.template.json" becomes
        // "Units/Soldier".
        const std::string name = "Units/" + file.substr(0, file.size() - std::string(".template.json").size());
        SCOPED_TRACE(name);
        ++count;
        // The count is raised first, so the units stand 8 apart from x = -22 on and do not start
        // inside one another.
        game::units::Unit& unit = Make(name, {static_cast<float>(count) * 8 - 30, 0, 10});
        // The cast sorts the templates: a unit that is no Enemy, such as a barrel, is checked for
        // its explosion in place of the controller, bar and pointer.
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
        // A carrier's riders are units with receivers of their own, and the search through the
        // children finds those too. Only receivers whose nearest unit is this one have to point to
        // it.
        for (auto* receiver : receivers)
            if (receiver->GetComponentInParent<game::units::Unit>() == &unit)  // a rider has his own
                EXPECT_EQ(receiver->Attributable(), engine::Ref<game::IAttributable>(unit));
        t.Step();
        // The unit's own bar (a rider has his own): hidden while unhurt, shown once hit.
        engine::ui::Slider* bar = nullptr;
        // Only direct children are looked at. A rider's bar hangs a level deeper, under the rider,
        // so it is not taken for the carrier's.
        for (engine::Transform* child : unit.GetTransform().Children())
            if (child->Object().GetComponent<game::HealthBar>())
                bar = child->Object().GetComponentInChildren<engine::ui::Slider>(true);
        // The bar is there exactly when the unit is an enemy; a barrel has to have none.
        ASSERT_EQ(bar != nullptr, enemy != nullptr);
        if (bar) EXPECT_FALSE(bar->Object().ActiveInHierarchy());
        const float before = Health(unit);
        receivers.front()->ReceiveDamage(1);
        // A damage of 1 costs exactly 1 health, so this receiver passes the hit on unscaled.
        EXPECT_FLOAT_EQ(Health(unit), before - 1);
        t.Step();
        if (bar) EXPECT_TRUE(bar->Object().ActiveInHierarchy());
        // A lethal hit marks it dead once, and its body goes below the ground and away.
        receivers.front()->ReceiveDamage(before * 2);
        // The second blow falls on a unit that is already dead and must not add a second death
        // marker.
        receivers.front()->ReceiveDamage(before * 2);
        EXPECT_EQ((unit.GetAttributes<game::EffectsTag, game::DeathEffectAttribute>().size()), 1u);
        t.Run(9000);
        // The object is switched off and not destroyed, so the unit can still be asked here.
        EXPECT_FALSE(unit.Object().ActiveSelf());
    }
    // Guards the loop itself: with an empty or wrongly filtered folder no check above would run
    // and the test would pass.
    EXPECT_GE(count, 7);
}

// Contact is the part of a hit that shows where it struck; no damage is dealt here. The effect is
// recognised by the asset name on the spawned object.
TEST_F(ShippedEnemies, AShotThatStrikesAnEnemyShowsFleshOnASoldierAndMetalOnAMachine) {
    const struct {
        const char* unit;
        const char* effect;
    } cases[] = {{"Units/Soldier", "Effects/HitFlesh"},      {"Units/ArmedCar", "Effects/HitMetal"},
                 {"Units/TroopCarrier", "Effects/HitMetal"}, {"Units/FieldCannon", "Effects/HitMetal"},
                 {"Units/Gunship", "Effects/HitMetal"},      {"Units/RadarDish", "Effects/HitMetal"},
                 {"Units/SupplyCrates", "Effects/HitMetal"}};
    // Raised by 9 before each use, so the seven units stand from x = -21 to x = 33.
    float x = -30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        game::units::Unit& unit = Make(c.unit, {x += 9, 0, 10});
        t.Step();
        // The unit's own receiver (a carrier's riders have theirs).
        game::DamageReceiver* receiver = unit.Object().GetComponent<game::DamageReceiver>();
        ASSERT_NE(receiver, nullptr);
        // One unit above the unit's origin, so an effect left at the origin would miss the point
        // by 1 and fail the distance check.
        const Vector3 point = unit.GetTransform().Position() + Vector3(0, 1, 0);
        receiver->Contact(point);
        t.Step(2);
        const game::SpawnObject* shown = nullptr;
        // The unit may carry other spawned objects, so the wanted effect is picked out by its
        // name.
        for (const game::SpawnObject* spawned : unit.Object().GetComponentsInChildren<game::SpawnObject>())
            if (spawned->AssetGUID() == c.effect) shown = spawned;
        ASSERT_NE(shown, nullptr);
        EXPECT_LT(glm::distance(shown->GetTransform().Position(), point), 1e-3f);
        unit.Object().SetActive(false);
    }
}

TEST_F(ShippedEnemies, TheSoldierTurnsAggressiveAimsAndHisBodyIsARagdollOfJointedParts) {
    engine::SceneObject& ground = t.Make("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, where the soldier
    // stands. The height of the hips below is measured from that level.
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
    // The ragdoll is set off directly, without a hit or a loss of health, so this part tests the
    // body's fall alone.
    ragdoll->Kill();
    t.Run(2000);
    const float hips = unit.Object().GetTransform().Find("Hips")->Position().y;
    EXPECT_LT(hips, 0.6f);  // fallen
    EXPECT_GT(hips, 0.0f);  // on the ground, not through it
}

// The riders are never hit: only the carrier's health is lowered, so their deaths have to come
// from its own.
TEST_F(ShippedEnemies, TheTroopCarriersRidersDieWithIt) {
    game::units::Unit& carrier = Make("Units/TroopCarrier");
    t.Step();
    const auto riders = carrier.Object().GetComponentsInChildren<game::EnemyController>(true);
    ASSERT_EQ(riders.size(), 2u);
    // They have to be alive beforehand, or the checks at the end would prove nothing.
    for (const game::EnemyController* rider : riders) ASSERT_FALSE(rider->IsDead());
    auto health = carrier.GetAttribute<game::ParametersTag, game::HealthAttribute>();
    // Taking away the current value brings the health to zero whatever the template sets.
    health->DecreaseValue(health->Value());
    t.Step(2);
    ASSERT_TRUE(carrier.CheckEffectsAttribute<game::DeathEffectAttribute>());
    for (const game::EnemyController* rider : riders) {
        EXPECT_TRUE(rider->IsDead()) << rider->Object().Name();
        // A rider has to lose his health as well; being marked dead is not enough.
        EXPECT_EQ(Health(*rider->Object().GetComponent<game::units::Unit>()), 0.0f) << rider->Object().Name();
    }
}

TEST_F(ShippedEnemies, EveryArmedEnemyFiresItsShotFromItsMuzzleWithAFlash) {
    for (const char* name : {"Units/Soldier", "Units/ArmedCar", "Units/FieldCannon", "Units/Gunship"}) {
        SCOPED_TRACE(name);
        // The gunship is placed at a height of 10, the others on the ground. The name is compared
        // as a std::string because == on two char pointers would compare addresses and not text.
        game::units::Unit& unit = Make(name, {0, name == std::string("Units/Gunship") ? 10.0f : 0.0f, 0});
        t.Step();
        auto* weapon = unit.Object().GetComponentInChildren<game::EnemyWeapon>();
        ASSERT_NE(weapon, nullptr);
        EXPECT_TRUE(weapon->IsCanShot());
        // Counted before the shot, so that objects already spawned under the unit do not pass for
        // the shot or its flash.
        const auto before = unit.Object().GetComponentsInChildren<game::SpawnObject>().size();
        weapon->Shot();
        t.Step(6);
        // The shot under the unit, setting out from the muzzle, and the flash under the muzzle.
        const Vector3 muzzle = weapon->GetTransform().Position();
        const auto spawned = unit.Object().GetComponentsInChildren<game::SpawnObject>();
        EXPECT_EQ(spawned.size(), before + 2);
        // The shot has been under way for up to six steps, so it is allowed a distance of 12 from
        // the muzzle and not expected right at it.
        for (game::SpawnObject* shot : spawned)
            EXPECT_LT(glm::distance(shot->GetTransform().Position(), muzzle), 12.0f);
        // The search starts at the weapon and not at the unit, so it asks for a spawned object
        // under the weapon itself.
        EXPECT_NE(weapon->GetComponentInChildren<game::SpawnObject>(), nullptr) << "no flash";
        // The next unit is made at the same x and z, so this one has to be out of the way first.
        unit.Object().SetActive(false);
    }
}

}  // namespace
