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
#include "game/combat/units/Unit.h"
#include "game/core/assets/AssetsInstallers.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/AssetsService.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/DataManager.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector3;

// Counts its activations.
class CountingController : public game::units::UnitController {
public:
    void Activate() override { ++activations; }
    int activations = 0;
};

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
        container->Inject(assetsInstaller);
        player = &t.Make("Player").AddComponent<game::Player>();
        data->SetData<engine::Object>("Player", *player);
    }

    testing_support::TestWorld t;
    engine::PhysicsWorld physics{t.world};
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>();
    game::AssetsServiceInstaller assetsInstaller;
    std::unique_ptr<engine::Container> container;
    game::Player* player = nullptr;
};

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
    void Wake(game::Enemy& unit) {
        container->InjectSceneObject(unit.Object());
        unit.Object().SetActive(true);
    }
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
    EXPECT_NEAR(Health(unit), 100 - 10 - 8.5f - 7.225f, 1e-4);

    receiver.SetEnabled(false);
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
    EXPECT_FLOAT_EQ(Health(unit), 30);
    EXPECT_FLOAT_EQ(rigidbody.Velocity().x, 0);
    t.Step(3);
    EXPECT_GT(rigidbody.Velocity().x, 0);

    // The player's foot: a trigger contact on layer 8 takes the rest.
    engine::SceneObject& foot = t.Make("Foot");
    foot.SetLayer(8);
    foot.GetTransform().SetPosition({0, 0, -0.2f});
    foot.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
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
    game::Enemy& masked = Unit(500);  // on a layer the explosion spares
    masked.Object().GetTransform().SetPosition({-2, 0, 0});
    masked.Object().AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    masked.Object().AddComponent<game::DamageReceiver>().SetAttributable(masked);
    Wake(near);
    Wake(masked);
    barrel.Object().SetActive(true);
    t.Step();

    barrel.AddAttribute<game::EffectsTag, game::DeathEffectAttribute>();
    t.Step(3);
    EXPECT_LT(Health(near), 0);
    EXPECT_FLOAT_EQ(Health(masked), 500);
    EXPECT_TRUE(sphere.Enabled());
    EXPECT_FLOAT_EQ(sphere.Radius(), 4);
    t.Run(150);
    EXPECT_FALSE(sphere.Enabled());
    EXPECT_TRUE(blast.ActiveSelf());
    t.Run(1900);
    EXPECT_FALSE(blast.ActiveSelf());
}

}  // namespace
