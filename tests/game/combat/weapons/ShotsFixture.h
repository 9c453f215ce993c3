#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/EngineClasses.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/injection/Container.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/Registration.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/Unit.h"
#include "game/combat/weapons/Projectile.h"
#include "game/core/assets/AddressableInstantiateProvider.h"
#include "game/core/assets/AddressableLoadProvider.h"
#include "game/core/assets/AssetsInstallers.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/ObjectInstantiateProvider.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/data/DataManager.h"
#include "support/LogCapture.h"
#include "support/ShippedContent.h"
#include "support/TestWorld.h"

namespace shots_tests {

using engine::Vector3;

// Layers of the fixture's scenes.
constexpr int PlayerLayer = 8;
constexpr int EnemyLayer = 9;
constexpr int ShotLayer = 11;
constexpr int ObstacleLayer = 13;

// A real world with physics, a catalogue over a content folder of shot templates, and a container with the
// registry and the assets service, as the root scope makes them.
class Shots : public ::testing::Test {
protected:
    // Over a temporary content folder of the test's own, or over `content` (the shipped one), with `install` adding
    // further services.
    explicit Shots(std::filesystem::path content = {}, void (*install)(Shots&, engine::ContainerBuilder&) = nullptr) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        if (content.empty()) {
            folder = std::filesystem::temp_directory_path() /
                     ("ironstride-shots-" + std::string(info->test_suite_name()) + "-" + info->name());
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            content = folder;
        }
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        catalogue = std::make_unique<engine::AssetCatalogue>(t.world, content);

        engine::ContainerBuilder builder(t.registry, &t.world);
        if (install) install(*this, builder);
        builder.RegisterInstance(*catalogue);
        builder.RegisterInstance(data);
        installer.Providers() = {std::make_shared<game::AddressableInstantiateProvider>(),
                                 std::make_shared<game::AddressableLoadProvider>(),
                                 std::make_shared<game::ObjectInstantiateProvider>()};
        installer.Install(builder);
        game::AssetsManagerInstaller().Install(builder);
        container = builder.Build();
        container->Inject(installer);
    }
    ~Shots() override {
        container.reset();
        catalogue.reset();
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    void Write(const std::string& file, const std::string& text) const {
        const auto path = folder / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A unit with the given health and a receiver R on a box of `size` about `position`, on `layer`.
    template <class R = game::DamageReceiver>
    game::Enemy& Target(Vector3 position, int layer = EnemyLayer, float health = 100, Vector3 size = Vector3{1}) {
        engine::SceneObject& object = t.Make("Target");
        object.SetActive(false);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& unit = object.AddComponent<game::Enemy>();
        unit.AddAttribute<game::ParametersTag, game::HealthAttribute>(
            std::make_shared<game::ParametersTag>(), std::make_shared<game::HealthAttribute>(health, -1e9f, health));
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        object.AddComponent<R>().SetAttributable(unit);
        container->InjectSceneObject(object);
        object.SetActive(true);
        return unit;
    }
    static float Health(game::Enemy& unit) {
        return unit.GetAttribute<game::ParametersTag, game::HealthAttribute>()->Value();
    }

    // A static wall of `size` about `position`, on `layer`.
    engine::SceneObject& Wall(Vector3 position, int layer, Vector3 size = {4, 4, 0.5f}) {
        engine::SceneObject& wall = t.Make("Wall");
        wall.SetLayer(layer);
        wall.GetTransform().SetPosition(position);
        wall.AddComponent<engine::BoxCollider>().SetSize(size);
        return wall;
    }

    // A projectile built as the shipped templates are: a dynamic body without gravity, a capsule as its body, a
    // closed trigger sphere for the blast and a mesh child; it looks for targets on `checkLayers`.
    game::Projectile& MakeProjectile(Vector3 position, Vector3 forward, engine::LayerMask checkLayers, float radius = 3,
                                     int layer = ShotLayer) {
        engine::SceneObject& object = t.Make("Projectile");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetForward(forward);
        auto& body = object.AddComponent<engine::Rigidbody>();
        body.SetUseGravity(false);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.1f);
        capsule.SetHeight(0.4f);
        capsule.SetDirection(2);
        auto& sphere = object.AddComponent<engine::SphereCollider>();
        sphere.SetTrigger(true);
        sphere.SetRadius(0);
        engine::SceneObject& mesh = t.Make("Mesh", &object.GetTransform());
        auto& projectile = object.AddComponent<game::Projectile>();
        projectile.Set(sphere, capsule, body, mesh.GetTransform(), radius, checkLayers);
        return projectile;
    }

public:
    testing_support::TestWorld t;
    engine::PhysicsWorld physics{t.world};
    std::filesystem::path folder;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>();
    game::AssetsServiceInstaller installer;
    std::unique_ptr<engine::Container> container;
};

using testing_support::ShippedContent;

// The shipped content, with the sound configuration that the templates' players ask for.
class ShippedShots : public Shots {
protected:
    ShippedShots() : Shots(ShippedContent(), &InstallSounds) {}

    static void InstallSounds(Shots& self, engine::ContainerBuilder& builder) {
        game::AudioManagerInstaller sounds;
        sounds.SetAudioConfig(self.catalogue->LoadAssetNowAs<game::AudioConfig>("Audio/AudioConfig"));
        sounds.Install(builder);
    }

    engine::SceneObject& Spawn(const char* name, Vector3 position, Vector3 forward) {
        engine::SceneObject& object = catalogue->InstantiateNow(name);
        container->InjectSceneObject(object);
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetForward(forward);
        return object;
    }

    testing_support::LogCapture log;
};

}  // namespace shots_tests
