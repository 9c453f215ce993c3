// Enemy weapons firing tracers, projectiles and bullets from content templates through the real assets service,
// physics and registry.
#include <gtest/gtest.h>

#include <vector>

#include "ShotsFixture.h"
#include "engine/content/Fields.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/Projectile.h"
#include "game/combat/weapons/Trail.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/assets/SpawnObject.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/level/GameplayController.h"
#include "support/LogCapture.h"

namespace {

using namespace shots_tests;
using SpawnContract = game::AddressableInstantiateContractOf<game::SpawnObject>;

// Keeps the directions of the hits it takes.
class RecordingReceiver : public game::DamageReceiver {
public:
    using DamageReceiver::ReceiveDamage;
    // Notes the direction, then passes the hit on to the base class so that health still drops. A
    // test can therefore check the number of hits, their direction and the damage together. The
    // vector is kept as it arrives, not normalised.
    void ReceiveDamage(float damage, Vector3 direction) override {
        directions.push_back(direction);
        DamageReceiver::ReceiveDamage(damage, direction);
    }
    std::vector<Vector3> directions;
};

// The Tail child sits 1 behind the tracer's origin and is named as its force direction point. The
// direction of a hit is measured from there, so the tests repeat the offset (0, 0, -1).
constexpr const char* TracerTemplate = R"({"layer": 11,
  "components": [{"$type": "SpawnObject"}, {"$type": "TrailRenderer"},
                 {"$type": "BulletTrail", "_forceDirectionPoint": "Tail"}],
  "children": [{"name": "Tail", "position": [0, 0, -1]}]})";
// Two colliders with different tasks: the capsule is the solid body, and the sphere is a trigger
// that starts with radius 0 and serves the blast. A name after a colon refers to a component on
// the same object, a bare name to a child. Gravity is off, so the rocket flies straight.
constexpr const char* RocketTemplate = R"({"layer": 11,
  "components": [{"$type": "SpawnObject"}, {"$type": "Rigidbody", "_useGravity": false},
                 {"$type": "CapsuleCollider", "_radius": 0.1, "_height": 0.8, "_direction": 2},
                 {"$type": "SphereCollider", "_isTrigger": true, "_radius": 0},
                 {"$type": "Projectile", "_sphereCollider": ":SphereCollider", "_collider": ":CapsuleCollider",
                  "_rigidbody": ":Rigidbody", "_mesh": "Mesh", "_radius": 2, "_checkLayerMask": {"bits": 256}}],
  "children": [{"name": "Mesh"}]})";
constexpr const char* BulletTemplate = R"({"layer": 11,
  "components": [{"$type": "SpawnObject"}, {"$type": "SphereCollider", "_isTrigger": true, "_radius": 0.05},
                 {"$type": "Bullet", "_obstacleLayerMask": {"bits": 8192}}]})";
// Switches itself off a tenth of a second after it appears, which is how a flash gets back to its
// pool without help from the weapon.
constexpr const char* FlashTemplate =
    R"({"components": [{"$type": "SpawnObject", "_autoDisable": true, "_delayDisableSeconds": 0.1}]})";

class EnemyWeapons : public Shots {
protected:
    EnemyWeapons() {
        // Registered under its base type, so that code which looks for a DamageReceiver also finds
        // this one.
        engine::Register<RecordingReceiver, game::DamageReceiver>(t.registry, "Tests.RecordingReceiver");
        // The templates are written before a weapon exists. A contract then refers to one by its
        // path without the ".template.json" ending.
        Write("Shots/Tracer.template.json", TracerTemplate);
        Write("Shots/Rocket.template.json", RocketTemplate);
        Write("Shots/Bullet.template.json", BulletTemplate);
        Write("Effects/Flash.template.json", FlashTemplate);
    }

    // Each call makes a new contract, so its reference count covers the shots of one weapon alone.
    static std::shared_ptr<SpawnContract> Contract(const char* name) {
        auto contract = std::make_shared<SpawnContract>();
        contract->SetReference(name);
        return contract;
    }

    // A unit at the origin with a gun whose muzzle stands at `muzzle`, looking along +z, aimed at the player's layer.
    game::EnemyWeapon& Gun(const char* shot, Vector3 muzzle = {0, 1, 0.5f}, float damage = 10, float force = 60) {
        engine::SceneObject& unit = t.Make("Gunner");
        // Kept inactive while it is put together. Attributes, templates and injection all have to
        // be in place before the weapon is switched on at the end.
        unit.SetActive(false);
        engine::SceneObject& muzzlePoint = t.Make("Muzzle", &unit.GetTransform());
        muzzlePoint.GetTransform().SetPosition(muzzle);
        auto& weapon = unit.AddComponent<game::EnemyWeapon>();
        weapon.AddAttribute<game::ParametersTag, game::DamageAttribute>(
            std::make_shared<game::ParametersTag>(), std::make_shared<game::DamageAttribute>(damage, 0.0f, damage));
        weapon.AddAttribute<game::ParametersTag, game::ForceAttribute>(
            std::make_shared<game::ParametersTag>(), std::make_shared<game::ForceAttribute>(force, 0.0f, force));
        // The fields keep only the contracts of the latest gun. A test that reads the reference
        // count after a second call sees the second gun's count.
        projectile = Contract(shot);
        flash = Contract("Effects/Flash");
        weapon.Set(unit.GetTransform(), muzzlePoint.GetTransform(), projectile, flash,
                   engine::LayerMask::Of(PlayerLayer));
        container->InjectSceneObject(unit);
        unit.SetActive(true);
        return weapon;
    }

    std::shared_ptr<SpawnContract> projectile;
    std::shared_ptr<SpawnContract> flash;
};

TEST_F(EnemyWeapons, ATracerFliesToItsTargetThenHitsItOnceAlongTheLineFromItsTailAndHides) {
    // The slow tracer steps 1 unit a frame; the fast one 10, from 4 short of the target to 6 past it.
    for (const float force : {60.0f, 600.0f}) {
        SCOPED_TRACE(force);
        // The force doubles as the x position, so the two passes run in separate lanes, at 60 and
        // at 600, and cannot hit each other's targets.
        game::Enemy* unit = &Target<RecordingReceiver>({force, 1, 30}, PlayerLayer);
        auto& receiver = *unit->Object().GetComponent<RecordingReceiver>();
        game::EnemyWeapon& weapon = Gun("Shots/Tracer", {force, 1, 5.5f}, 10, force);
        weapon.Shot();
        t.Step(3);
        auto* tracer = weapon.Object().GetComponentInChildren<game::BulletTrail>();
        ASSERT_NE(tracer, nullptr);
        // The target stands at z 30 and the tracer aims 0.5 in front of that, so it goes for the
        // near surface, not the centre. From 5.5 the fast tracer is at 25.5 and then 35.5, with no
        // frame at 29.5 itself.
        EXPECT_NEAR(tracer->Target().z, 29.5f, 1e-3f);

        t.Run(1000);
        EXPECT_FLOAT_EQ(Health(*unit), 90);
        ASSERT_EQ(receiver.directions.size(), 1u);
        // The tracer is hidden by now but still stands where it hit, so its tail can be worked out
        // afterwards. The expected direction is the full vector from there to the unit, not a unit
        // vector.
        const Vector3 tail = tracer->GetTransform().TransformPoint({0, 0, -1});
        EXPECT_NEAR(glm::distance(receiver.directions[0], unit->GetTransform().Position() - tail), 0, 1e-3f);
        EXPECT_FALSE(tracer->Object().ActiveSelf());
        EXPECT_EQ(weapon.GetTransform().Find("Muzzle")->ChildCount(), 1u);  // one muzzle flash, gone back to its pool
    }
}

TEST_F(EnemyWeapons, ATracerSetsOffAProjectileItMeetsAndDamagesNothing) {
    game::Enemy& behind = Target({0, 1, 26}, PlayerLayer);
    // Hangs between the muzzle and the target, on the layer the gun aims at, so the tracer's ray
    // meets it first.
    game::Projectile& rocket = MakeProjectile({0, 1, 20}, {0, 0, -1}, engine::LayerMask::None(), 0.5f, PlayerLayer);
    // With a force of 0 it stays in place, and its empty mask means that its own blast hurts
    // nobody. A loss of health behind it could only come from the tracer.
    rocket.Initialize(10, 0, 500, engine::LayerMask::None());
    game::EnemyWeapon& weapon = Gun("Shots/Tracer");
    weapon.Shot();
    t.Run(1000);
    EXPECT_TRUE(rocket.IsExploded());
    EXPECT_FLOAT_EQ(Health(behind), 100);
}

TEST_F(EnemyWeapons, AWeaponFiresAtItsPaceAndEveryPooledTracerHitsOnce) {
    game::Enemy& target = Target({0, 1, 30}, PlayerLayer);
    game::EnemyWeapon& weapon = Gun("Shots/Tracer");
    // Five shots of 10 take the health from 100 to 50. A pooled tracer that hit twice, or not at
    // all on its second flight, would change the sum.
    for (int shot = 0; shot < 5; ++shot) {
        weapon.Shot();
        t.Run(300);
    }
    t.Run(1000);
    EXPECT_FLOAT_EQ(Health(target), 50);
    EXPECT_LE(projectile->ReferencesCount(), 2);  // each flies about half a second: two at most are out at once
}

TEST_F(EnemyWeapons, APooledTracerFlyingAgainIsNotHiddenByTheWaitOfItsEarlierFlight) {
    game::EnemyWeapon& weapon = Gun("Shots/Tracer");
    weapon.Shot();  // at nothing: it arrives 90 ahead, finds nothing and lingers; its flown distance hides it first
    t.Step(2);
    // Added once the first tracer has already aimed at nothing. That tracer then flies past the
    // target without hurting it, so one hit in all is expected at the end.
    game::Enemy& target = Target({0, 1, 80}, PlayerLayer);
    t.Run(1800);
    // The argument includes inactive objects; without it the hidden tracer would not be found.
    auto* tracer = weapon.Object().GetComponentInChildren<game::BulletTrail>(true);
    ASSERT_NE(tracer, nullptr);
    EXPECT_FALSE(tracer->Object().ActiveSelf());

    weapon.Shot();  // the same tracer again, at the target 80 ahead; the earlier linger ends 0.7 s into this flight
    t.Run(1700);
    // Still one reference after two shots: the second flight reused the first tracer, without
    // which the test would prove nothing about pooling.
    EXPECT_EQ(projectile->ReferencesCount(), 1);
    EXPECT_FLOAT_EQ(Health(target), 90);
}

TEST_F(EnemyWeapons, ProjectilesAndBulletsAreFiredWithTheWeaponsDamageForceAndARangeOf100) {
    // A rocket that finds nothing explodes 100 from the muzzle.
    game::EnemyWeapon& launcher = Gun("Shots/Rocket", {0, 1, 0.5f}, 10, 50);
    launcher.Shot();
    t.Step(3);
    auto* rocket = launcher.Object().GetComponentInChildren<game::Projectile>();
    ASSERT_NE(rocket, nullptr);
    EXPECT_FLOAT_EQ(rocket->Damage(), 10);
    const Vector3 muzzle{0, 1, 0.5f};
    // At 50 a second the range of 100 takes 2 seconds. Three frames and 1900 ms come to about
    // 97.5, just short of it; the next 300 ms carry it past.
    t.Run(1900);
    EXPECT_FALSE(rocket->IsExploded());
    t.Run(300);
    ASSERT_TRUE(rocket->IsExploded());
    // The explosion comes in the first frame at or past the range, and one frame covers 50 / 60,
    // about 0.83, which the tolerance of 1.1 takes in.
    EXPECT_NEAR(glm::distance(rocket->GetTransform().Position(), muzzle), 100, 1.1f);

    // A bullet hits the receiver its ray found.
    game::Enemy& target = Target({20, 1, 30}, PlayerLayer);
    // Stands 20 to the side, clear of the rocket's lane. This call also replaces the contracts
    // held in the fixture.
    game::EnemyWeapon& rifle = Gun("Shots/Bullet", {20, 1, 0.5f}, 15, 60);
    rifle.Shot();
    t.Run(1000);
    EXPECT_FLOAT_EQ(Health(target), 85);
}

TEST_F(EnemyWeapons, AfterTheLevelEndsAWeaponFiresNothingAndGivesItsTemplatesBack) {
    game::EnemyWeapon& weapon = Gun("Shots/Tracer");
    weapon.Shot();
    t.Run(100);
    EXPECT_EQ(projectile->ReferencesCount(), 1);

    // The level's controller is published after the weapon was injected.
    auto& level = t.Make("Level").AddComponent<game::GameplayController>();
    data->SetData<engine::Object>(game::RegistryKeys::GameplayController, level);
    level.OnLevelEnded.Raise();
    // Checked with no frame run since the event, so the weapon has to stop accepting shots at
    // once.
    EXPECT_FALSE(weapon.IsCanShot());
    t.Run(2000);  // the shot in flight ends and goes back, and is then given up
    weapon.Shot();
    t.Run(200);
    // A tracer resting in its pool still counts as one reference, so 0 means that the pool itself
    // was given up.
    EXPECT_EQ(projectile->ReferencesCount(), 0);
    // Inactive objects are searched too, so the tracer is gone and not merely hidden.
    EXPECT_EQ(weapon.Object().GetComponentInChildren<game::BulletTrail>(true), nullptr);
}

TEST_F(EnemyWeapons, DisablingAWeaponBeforeItsWiringHasFinishedIsNoError) {
    testing_support::LogCapture log;
    // Authored with its templates, but never injected.
    engine::SceneObject& loose = t.Make("Loose");
    auto& unwired = loose.AddComponent<game::EnemyWeapon>();
    unwired.Set(loose.GetTransform(), loose.GetTransform(), Contract("Shots/Tracer"), Contract("Effects/Flash"),
                engine::LayerMask::Of(PlayerLayer));
    t.Step();
    unwired.SetEnabled(false);
    // Neither disabling nor firing may log an error on a weapon that was never injected.
    unwired.Shot();
    // Injected, but disabled before the level's controller was published; a later publication reaches it no more.
    game::EnemyWeapon& weapon = Gun("Shots/Tracer");
    t.Step();
    weapon.SetEnabled(false);
    auto& level = t.Make("Level").AddComponent<game::GameplayController>();
    data->SetData<engine::Object>(game::RegistryKeys::GameplayController, level);
    level.OnLevelEnded.Raise();
    // The level has ended, yet the flag stays true, which shows that a disabled weapon no longer
    // listens for the controller. It does not mean that the weapon would fire.
    EXPECT_TRUE(weapon.IsCanShot());
    t.Step();
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ShippedShots, AnEnemyGunFiresTheShippedTracerAndFlashAtThePlayerAndTheBulletToo) {
    struct Case {
        const char* shot;
        const char* flash;
    };
    const Case cases[] = {{"Shots/EnemyTracer", "Effects/MuzzleFlash"}, {"Shots/EnemyBullet", "Effects/MuzzleFlash"}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        // Each case gets its own lane, 20 apart, so a shot cannot reach the other case's target.
        x += 20;
        game::Enemy& player = Target({x, 1, 30}, PlayerLayer);
        engine::SceneObject& unit = t.Make("Gunner");
        unit.SetActive(false);
        engine::SceneObject& muzzle = t.Make("Muzzle", &unit.GetTransform());
        muzzle.GetTransform().SetPosition({x, 1, 0.5f});
        auto& gun = unit.AddComponent<game::EnemyWeapon>();
        gun.AddAttribute<game::ParametersTag, game::DamageAttribute>(
            std::make_shared<game::ParametersTag>(), std::make_shared<game::DamageAttribute>(12, 0.0f, 12.0f));
        gun.AddAttribute<game::ParametersTag, game::ForceAttribute>(
            std::make_shared<game::ParametersTag>(), std::make_shared<game::ForceAttribute>(70, 0.0f, 70.0f));
        auto shot = std::make_shared<SpawnContract>();
        shot->SetReference(c.shot);
        auto flash = std::make_shared<SpawnContract>();
        flash->SetReference(c.flash);
        gun.Set(unit.GetTransform(), muzzle.GetTransform(), shot, flash, engine::LayerMask::Of(PlayerLayer));
        container->InjectSceneObject(unit);
        unit.SetActive(true);

        gun.Shot();
        // The shot covers 29 or so units at 70 a second, about 0.4 seconds. The rest of the time
        // lets the shot and the flash return to their pools before they are counted.
        t.Run(1500);
        EXPECT_FLOAT_EQ(Health(player), 88);
        EXPECT_EQ(shot->ReferencesCount(), 1);
        EXPECT_EQ(muzzle.GetTransform().ChildCount(), 1u);  // its flash, back in the pool
    }
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
