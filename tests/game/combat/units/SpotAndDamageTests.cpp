// Encounter spots, damage receivers and explosions on real scene objects, real physics and the real container.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/injection/Container.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollController.h"
#include "engine/physics/Rigidbody.h"
#include "game/Registration.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/ExplosionObject.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitsSpot.h"
#include "game/core/assets/AssetsInstallers.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/AssetsService.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/DataManager.h"
#include "game/flow/level/GameplayController.h"
#include "game/flow/level/LevelBehaviors.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// Counts its activations.
class CountingController : public game::units::UnitController {
public:
    void Activate() override { ++activations; }
    int activations = 0;
};

// Builds what a level gives its spots: the registered classes, a container that serves the data
// manager and the assets, a player and a gameplay controller. A test calls Spot for a group of
// enemies, moves the player or removes units, and steps the world. The tests hand no spot its
// player or controller; both are published by name in the data manager.
class Combat : public ::testing::Test {
protected:
    Combat() {
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        t.registry.Add<CountingController, game::units::UnitController>("Tests.CountingController");
        engine::ContainerBuilder builder(t.registry, &t.world);
        builder.RegisterInstance(data);
        assetsInstaller.Install(builder);
        game::AssetsManagerInstaller().Install(builder);
        container = builder.Build();
        // The installer takes part in the build and is also a client of its result: it registers
        // first, and can be injected only once the container exists.
        container->Inject(assetsInstaller);
        player = &t.Make("Player").AddComponent<game::Player>();
        data->SetData<engine::Object>("Player", *player);
        controller = &t.Make("Level").AddComponent<game::GameplayController>();
        data->SetData<engine::Object>("GameplayController", *controller);
    }

    // A spot at the origin with `count` enemies (each with a counting controller) and one inactive enemy.
    game::UnitsSpot& Spot(int count) {
        engine::SceneObject& spot = t.Make("Spot");
        for (int i = 0; i < count; ++i) {
            engine::SceneObject& body = t.Make("Enemy " + std::to_string(i), &spot.GetTransform());
            body.GetTransform().SetLocalPosition({float(i) * 2, 0, 0});
            auto& enemy = body.AddComponent<game::Enemy>();
            auto& counting = body.AddComponent<CountingController>();
            enemy.SetUnitController(counting);
            // Both lists share one index, so controllers[i] belongs to enemies[i]. They hold plain
            // pointers to components of the world's objects and only grow: a second call in one
            // test would go on at the next index.
            enemies.push_back(&enemy);
            controllers.push_back(&counting);
        }
        engine::SceneObject& asleep = t.Make("Asleep", &spot.GetTransform());
        asleep.AddComponent<game::Enemy>();
        asleep.SetActive(false);
        // The spot comes last because it is not told its units: it finds them among the objects
        // below it, so these must exist, and the spare one must be inactive, before it is added
        // and injected.
        auto& unitsSpot = spot.AddComponent<game::UnitsSpot>();
        container->InjectSceneObject(spot);
        return unitsSpot;
    }

    // The order of these members matters: physics is built on the world of t, and the container is
    // destroyed before the installer, the data manager and the world it was built with.
    testing_support::TestWorld t;
    engine::PhysicsWorld physics{t.world};
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>();
    game::AssetsServiceInstaller assetsInstaller;
    std::unique_ptr<engine::Container> container;
    game::Player* player = nullptr;
    game::GameplayController* controller = nullptr;
    std::vector<game::Enemy*> enemies;
    std::vector<CountingController*> controllers;
};

TEST_F(Combat, ASpotHidesItsEnemiesWakesThemAndMakesThemAggressiveWhenThePlayerComesNear) {
    player->Object().GetTransform().SetPosition({0, 0, 30.5f});
    game::UnitsSpot& spot = Spot(2);
    ASSERT_EQ(spot.Units().size(), 2u);  // the inactive one is not part of it
    for (game::Enemy* enemy : enemies) {
        EXPECT_FALSE(enemy->Object().ActiveSelf());
        EXPECT_EQ(enemy->UnitsSpot().Get(), &spot);
    }

    spot.SpotActivate();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        EXPECT_TRUE(enemies[i]->Object().ActiveSelf());
        // This first activation comes from SpotActivate itself, with the player still out of
        // range; the second one below needs the approach.
        EXPECT_EQ(controllers[i]->activations, 1);
    }
    t.Step(5);
    EXPECT_EQ(controllers[0]->activations, 1);  // 30.5 is farther than 30

    player->Object().GetTransform().SetPosition({0, 0, 30});  // exactly the distance
    t.Step(2);
    // The range is not tested enemy by enemy: the second one stands at x = 2, about 30.07 from the
    // player (the root of 4 + 900), and is activated all the same.
    for (CountingController* counting : controllers) EXPECT_EQ(counting->activations, 2);
    t.Step(5);
    EXPECT_EQ(controllers[0]->activations, 2);  // once per activation
}

TEST_F(Combat, EachRemovalReportsOneKillAndTheLastClearsTheSpot) {
    game::UnitsSpot& spot = Spot(2);
    spot.SpotActivate();
    spot.RemoveUnit(*enemies[0]);
    EXPECT_FALSE(spot.EnemiesKilled());
    EXPECT_EQ(controller->KilledEnemies(), 1);
    spot.RemoveUnit(*enemies[0]);  // not in the list any more: still a kill
    EXPECT_EQ(controller->KilledEnemies(), 2);
    // Kills and clearing are kept apart: the repeated removal has brought the count to 2, the size
    // of the group, while this enemy was still in the list.
    spot.RemoveUnit(*enemies[1]);
    EXPECT_TRUE(spot.EnemiesKilled());
    EXPECT_TRUE(spot.Units().empty());
}

TEST_F(Combat, TheSpotPointGlidesTowardsTheMiddleOfTheRemainingUnits) {
    game::UnitsSpot& spot = Spot(3);  // enemies at x = 0, 2, 4
    spot.SpotActivate();
    engine::SceneObject& point = t.Make("Point");
    auto& follower = point.AddComponent<game::DynamicSpotPointController>();
    t.Step();
    EXPECT_FLOAT_EQ(point.GetTransform().Position().x, 0);  // no spot yet
    follower.SetSpot(spot);
    t.Step();
    // The middle of 0, 2 and 4 is 2, and a frame lasts 1/60 s, so the point covers about 0.033 in
    // its first frame instead of jumping there.
    EXPECT_NEAR(point.GetTransform().Position().x, 2.0f / 60, 1e-4);
    spot.RemoveUnit(*enemies[0]);
    spot.RemoveUnit(*enemies[1]);
    // Only the unit at x = 4 is left, so the target moves from 2 to 4. 600 frames are ten seconds,
    // enough to come within 0.001 of it.
    t.Step(600);
    EXPECT_NEAR(point.GetTransform().Position().x, 4, 1e-3);
}

TEST_F(Combat, AFightPointsTheMarkerAtItsSpotWakesItAndEndsWithItsLastEnemy) {
    game::UnitsSpot& spot = Spot(1);
    auto& marker = t.Make("Marker").AddComponent<game::DynamicSpotPointController>();
    game::CombatBehavior fight;
    fight.Set(spot, marker);
    int done = 0;
    // Execute wakes the spot itself, so the test makes no call of SpotActivate. The callback is
    // due by the first step after the last removal, and must not come again in the frames that
    // follow.
    fight.Execute([&done] { ++done; });
    EXPECT_TRUE(enemies[0]->Object().ActiveSelf());
    t.Step(3);
    EXPECT_EQ(done, 0);
    spot.RemoveUnit(*enemies[0]);
    t.Step();
    EXPECT_EQ(done, 1);
    t.Step(3);
    EXPECT_EQ(done, 1);
}

class Damage : public Combat {
protected:
    game::Enemy& Unit(float health) {
        // Built inactive, so that receivers wake once they are wired (Wake).
        engine::SceneObject& body = t.Make("Unit");
        body.SetActive(false);
        auto& unit = body.AddComponent<game::Enemy>();
        unit.AddAttribute<game::ParametersTag, game::HealthAttribute>(
            std::make_shared<game::ParametersTag>(), std::make_shared<game::HealthAttribute>(health, 0.0f, health));
        return unit;
    }
    // Call it once the receivers are added and wired. Injection comes before activation, so that
    // they hold what the container gives them when they first become active.
    void Wake(game::Enemy& unit) {
        container->InjectSceneObject(unit.Object());
        unit.Object().SetActive(true);
    }
    // Reads the value under the same pair of tag and type that Unit adds it with, so it serves
    // only units made there.
    float Health(game::Enemy& unit) { return unit.GetAttribute<game::ParametersTag, game::HealthAttribute>()->Value(); }
};

TEST_F(Damage, ATutorialReceiverGivesLessAfterEachHitAndADisabledOneIgnoresHits) {
    game::Enemy& unit = Unit(100);
    auto& receiver = unit.Object().AddComponent<game::DamageReceiver>();
    receiver.SetAttributable(unit);
    receiver.SetDamageMultiplier(1, true);
    Wake(unit);
    t.Step();
    receiver.ReceiveDamage(10);
    receiver.ReceiveDamage(10, {1, 0, 0});
    receiver.ReceiveDamage(10);
    // Each hit leaves 0.85 of the multiplier: 1, 0.85, 0.7225. Three hits of 10 therefore take 10,
    // 8.5 and 7.225, and 74.275 remains. The direction given with the second hit does not change
    // its amount.
    EXPECT_NEAR(Health(unit), 100 - 10 - 8.5f - 7.225f, 1e-4);

    receiver.SetEnabled(false);
    // Read after the receiver is disabled: an ignored hit must neither take health nor wear the
    // multiplier down.
    const float multiplier = receiver.DamageMultiplier();
    receiver.ReceiveDamage(10);
    EXPECT_NEAR(Health(unit), 100 - 10 - 8.5f - 7.225f, 1e-4);
    EXPECT_FLOAT_EQ(receiver.DamageMultiplier(), multiplier);
}

TEST_F(Damage, AForceReceiverPushesItsBodyOneFrameAfterTheHitAndThePlayersTouchKillsIt) {
    game::Enemy& unit = Unit(50);
    engine::SceneObject& body = t.Make("Body", &unit.Object().GetTransform());
    auto& ragdoll = body.AddComponent<engine::RagdollController>();
    engine::SceneObject& part = t.Make("Part", &body.GetTransform());
    part.AddComponent<engine::BoxCollider>();
    auto& rigidbody = part.AddComponent<engine::Rigidbody>();
    rigidbody.SetMass(2);
    rigidbody.SetUseGravity(false);
    auto& receiver = unit.Object().AddComponent<game::ForceDamageReceiver>();
    receiver.SetAttributable(unit);
    receiver.SetBody(ragdoll, 3, engine::LayerMask::Of(8));
    Wake(unit);
    t.Step();

    ragdoll.Kill();  // a living body's parts follow its animation and take no force
    receiver.ReceiveDamage(20, {1, 0, 0});
    // Health drops at once, 50 - 20 = 30, while the push waits for a later step, so the part is
    // still at rest here.
    EXPECT_FLOAT_EQ(Health(unit), 30);
    EXPECT_FLOAT_EQ(rigidbody.Velocity().x, 0);
    t.Step(3);
    EXPECT_GT(rigidbody.Velocity().x, 0);

    // The player's foot: a trigger contact on layer 8 takes the rest.
    engine::SceneObject& foot = t.Make("Foot");
    foot.SetLayer(8);
    foot.GetTransform().SetPosition({0, 0, -0.2f});
    foot.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    // The foot's centre lies 0.2 from the unit's, well inside the trigger's radius of 1, so the
    // two overlap as soon as the world steps. The contact takes the remaining 30 without a call of
    // ReceiveDamage here.
    auto& trigger = unit.Object().AddComponent<engine::SphereCollider>();
    trigger.SetTrigger(true);
    trigger.SetRadius(1);
    t.Step(3);
    EXPECT_FLOAT_EQ(Health(unit), 0);
}

TEST_F(Damage, AnExplosionHitsWhatEntersItsSphereWithinATenthOfASecondAndHidesItselfAfterTwo) {
    game::Enemy& barrel = Unit(10);
    engine::SceneObject& blast = t.Make("Blast");
    auto& sphere = blast.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    // The sphere stays off until the barrel dies; the 4 passed to Set below is the radius it must
    // have once it is on.
    sphere.SetEnabled(false);
    blast.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& explosion = blast.AddComponent<game::ExplosionObject>();
    explosion.Set(barrel, sphere, engine::LayerMask::Of(9), 4);

    game::Enemy& near = Unit(500);
    near.Object().SetLayer(9);
    near.Object().GetTransform().SetPosition({2, 0, 0});
    near.Object().AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    auto& receiver = near.Object().AddComponent<game::DamageReceiver>();
    receiver.SetAttributable(near);
    // Both targets stand 2 from the blast, within its radius of 4, and carry the same collider and
    // receiver, so only the layer can make their results differ.
    game::Enemy& masked = Unit(500);  // on a layer the explosion spares
    masked.Object().GetTransform().SetPosition({-2, 0, 0});
    masked.Object().AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    masked.Object().AddComponent<game::DamageReceiver>().SetAttributable(masked);
    Wake(near);
    Wake(masked);
    barrel.Object().SetActive(true);
    t.Step();

    // The death marker alone sets the explosion off; the barrel's health is not touched.
    barrel.AddAttribute<game::EffectsTag, game::DeathEffectAttribute>();
    t.Step(3);
    EXPECT_LT(Health(near), 0);
    EXPECT_FLOAT_EQ(Health(masked), 500);
    EXPECT_TRUE(sphere.Enabled());
    EXPECT_FLOAT_EQ(sphere.Radius(), 4);
    // The three frames took 0.05 s, so the sphere was still on. Run counts milliseconds: 150 more
    // make 0.2 s, past the tenth of a second, and the 1900 below make 2.1 s, past the two seconds.
    t.Run(150);
    EXPECT_FALSE(sphere.Enabled());
    EXPECT_TRUE(blast.ActiveSelf());
    t.Run(1900);
    EXPECT_FALSE(blast.ActiveSelf());
}

}  // namespace
