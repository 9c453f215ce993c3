#pragma once

// A world for the enemy controllers: real physics, navigation baked from open ground, the real container with the
// registry, the assets service over the shipped content's catalogue, and the player published under "Player".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/injection/Container.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/Registration.h"
#include "game/combat/units/Unit.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/assets/AddressableInstantiateProvider.h"
#include "game/core/assets/AddressableLoadProvider.h"
#include "game/core/assets/AssetsInstallers.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/AssetsService.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/DataManager.h"
#include "game/ui/framework/UiManager.h"
#include "support/NavigationFields.h"
#include "support/ShippedContent.h"
#include "support/TestWorld.h"

namespace enemy_scene {

using engine::Vector3;

// Records the game time of each shot.
class RecordingWeapon : public game::EnemyWeapon {
public:
    engine::Task<> Shot() override {
        shots.push_back(GetWorld().GetTime().Milliseconds());
        co_return;
    }
    std::vector<double> shots;
};

// Counts its activations.
class CountingController : public game::units::UnitController {
public:
    void Activate() override { ++activations; }
    int activations = 0;
};

class EnemyScene : public ::testing::Test {
public:
    EnemyScene() {
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        t.registry.Add<RecordingWeapon, game::EnemyWeapon>("Tests.RecordingWeapon");
        t.registry.Add<CountingController, game::units::UnitController>("Tests.CountingController");
        engine::NavMeshInput ground;
        testing_support::fields::AddGround(ground, 80);
        EXPECT_TRUE(navigation.Bake(ground));
        engine::ContainerBuilder builder(t.registry, &t.world);
        builder.RegisterInstance(data);
        builder.RegisterInstance(ui);
        builder.RegisterInstance(audio);
        builder.RegisterInstance(catalogue);
        assetsInstaller.Providers() = {std::make_shared<game::AddressableInstantiateProvider>(),
                                       std::make_shared<game::AddressableLoadProvider>()};
        assetsInstaller.Install(builder);
        game::AssetsManagerInstaller().Install(builder);
        container = builder.Build();
        container->Inject(assetsInstaller);
        engine::SceneObject& body = t.Make("Player");
        body.GetTransform().SetPosition({0, 0, -20});
        player = &body.AddComponent<game::Player>();
        data->SetData<engine::Object>("Player", *player);
    }

    // An enemy body, built inactive as a spot leaves it, with its health.
    game::Enemy& Body(std::string name, Vector3 at, float health = 100) {
        engine::SceneObject& body = t.Make(std::move(name));
        body.SetActive(false);
        body.GetTransform().SetPosition(at);
        auto& unit = body.AddComponent<game::Enemy>();
        unit.AddAttribute<game::ParametersTag, game::HealthAttribute>(
            std::make_shared<game::ParametersTag>(), std::make_shared<game::HealthAttribute>(health, 0.0f, health));
        return unit;
    }
    template <class C>
    C& Controller(game::Enemy& unit) {
        auto& controller = unit.Object().AddComponent<C>();
        controller.SetAttributable(unit);
        unit.SetUnitController(controller);
        return controller;
    }
    engine::NavMeshAgent& Agent(game::Enemy& unit, float speed = 3.5f) {
        auto& agent = unit.Object().AddComponent<engine::NavMeshAgent>();
        agent.SetSpeed(speed);
        return agent;
    }
    // A gun under `parent`, pausing between `min` and `max` seconds.
    RecordingWeapon& Gun(engine::Transform& parent, float min, float max, Vector3 at = {0, 1.2f, 0.5f}) {
        engine::SceneObject& object = t.Make("Gun", &parent);
        object.GetTransform().SetLocalPosition(at);
        auto& gun = object.AddComponent<RecordingWeapon>();
        gun.AddAttribute<game::ParametersTag, game::SpeedAttribute>(
            std::make_shared<game::ParametersTag>(), std::make_shared<game::SpeedAttribute>(0.0f, min, max));
        return gun;
    }
    engine::Transform& Point(Vector3 at) {
        engine::SceneObject& point = t.Make("Point");
        point.GetTransform().SetPosition(at);
        return point.GetTransform();
    }
    engine::Collider& Hull(game::Enemy& unit) { return unit.Object().AddComponent<engine::BoxCollider>(); }
    // What the spot does: the container injects the scene, then the spot shows the enemy.
    void Show(game::Enemy& unit) {
        container->InjectSceneObject(unit.Object());
        unit.Object().SetActive(true);
    }
    void Hit(game::Enemy& unit, float damage = 10) {
        unit.GetAttribute<game::ParametersTag, game::HealthAttribute>()->DecreaseValue(damage);
    }
    // What the death reaction does: the marker, and the agent stopped. The health is left alone, so that only
    // what happens after the death is seen.
    void Kill(game::Enemy& unit) {
        unit.AddAttribute<game::EffectsTag, game::DeathEffectAttribute>();
        if (auto* agent = unit.Object().GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(false);
    }
    static bool Moving(game::Enemy& unit) { return unit.CheckEffectsAttribute<game::MoveEffectAttribute>(); }
    static bool Aiming(game::Enemy& unit) { return unit.CheckEffectsAttribute<game::AimingEffectAttribute>(); }
    // Degrees between where `transform` faces and the flat way to the player.
    float OffPlayer(const engine::Transform& transform) const {
        Vector3 to = player->GetTransform().Position() - transform.Position();
        to.y = 0;
        Vector3 forward = transform.Forward();
        forward.y = 0;
        return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(to), glm::normalize(forward)), -1.0f, 1.0f)));
    }
    double Now() const { return t.world.GetTime().Milliseconds(); }
    // Steps until `done` holds, at most `seconds` of game time; false when it never did.
    template <class P>
    bool RunUntil(P done, double seconds = 30) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            t.Step();
        }
        return done();
    }

    testing_support::TestWorld t;
    engine::PhysicsWorld physics{t.world};
    engine::Navigation navigation{t.world};
    engine::AnimationSystem animation{t.world};
    game::AssetsServiceInstaller assetsInstaller;
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>();
    std::shared_ptr<game::UiManager> ui = std::make_shared<game::UiManager>();
    std::shared_ptr<game::AudioManager> audio = std::make_shared<game::AudioManager>();
    engine::AssetCatalogue catalogue{t.world, testing_support::ShippedContent()};
    std::unique_ptr<engine::Container> container;
    game::Player* player = nullptr;
};

}  // namespace enemy_scene
