/*
 * Sets up a content folder, a world and an injection container for tests that request assets
 * through the assets manager. The constructor registers the classes, writes the templates, opens a
 * catalogue over them and then builds and injects the container, in that order because each stage
 * uses the one before. The fixture keeps its own pointers to the three providers, so a test can
 * ask through the manager and then look into the pools and loads behind it. Contract and Await
 * shorten the two recurring steps: describing what is wanted, and stepping the world until it has
 * arrived.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/EngineClasses.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentClasses.h"
#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "engine/injection/LifetimeScope.h"
#include "game/Registration.h"
#include "game/core/assets/AddressableInstantiateProvider.h"
#include "game/core/assets/AddressableLoadProvider.h"
#include "game/core/assets/AssetsInstallers.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/ObjectInstantiateProvider.h"
#include "game/core/assets/SpawnObject.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace assets_tests {

using engine::Fields;
using engine::Ref;
using engine::SceneObject;
using game::SpawnObject;

// Counts the injections of its object.
struct Injected : engine::Component {
    // Stays at 1 when a pooled instance is handed out again, which is how tests tell reuse from a
    // newly made object.
    int injections = 0;
    static void Describe(Fields<Injected>& f) { f.Inject(&Injected::Construct); }
    // Taking the manager as a parameter means that injection succeeds only with a container that
    // can resolve it.
    void Construct(game::AssetsManager&) { ++injections; }
};

// A component that cannot go back to a pool.
struct Marker : engine::Component {};

// Releases its spawn object as soon as it is enabled, once armed.
struct Flicker : engine::Component {
    // Off at first, so that an instance's first activation passes undisturbed; a test arms it on
    // one that is already pooled.
    bool armed = false;
    void OnEnable() override {
        if (armed) GetComponent<SpawnObject>()->Release();
    }
};

struct Clip : engine::DataAsset {
    float _length = 0;
    static void Describe(Fields<Clip>& f) { f.Field("_length", &Clip::_length); }
};

using SpawnContract = game::AddressableInstantiateContractOf<SpawnObject>;
using MarkerContract = game::AddressableInstantiateContractOf<Marker>;
using ClipContract = game::AddressableLoadContractOf<Clip>;
using CopyContract = game::ObjectInstantiateContractOf<SpawnObject>;

// A real world, a catalogue over a content folder of spawnable templates, and a container with the assets
// service (its three providers) and the assets manager, built and injected as the root scope does it.
class AssetsTest : public ::testing::Test {
protected:
    AssetsTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("ironstride-assets-" + std::string(info->test_suite_name()) + "-" + info->name());
        // Clears what an interrupted run of the same test may have left, since the folder name is
        // the same on each run.
        std::filesystem::remove_all(folder);
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        // The templates below name these classes without the "Tests." prefix.
        engine::Register<Injected, engine::Component>(t.registry, "Tests.Injected");
        engine::Register<Marker, engine::Component>(t.registry, "Tests.Marker");
        engine::Register<Flicker, engine::Component>(t.registry, "Tests.Flicker");
        engine::Register<Clip, engine::DataAsset>(t.registry, "Tests.Clip");
        engine::Register<MarkerContract, game::AddressableInstantiateContract>(
            t.registry, "Tests.AddressableInstantiateContract<Marker>");
        engine::Register<ClipContract, game::AddressableLoadContract>(t.registry,
                                                                      "Tests.AddressableLoadContract<Clip>");

        // Glow carries its own Injected, so a test can see whether injection reaches the children
        // and not just the root.
        Write("Effects/Spark.template.json", R"(
{"components": [{"$type": "SpawnObject"}, {"$type": "Injected"}, {"$type": "Flicker"}],
 "children": [{"name": "Glow", "components": [{"$type": "Injected"}]}]})");
        Write("Effects/Ember.template.json",
              R"({"components": [{"$type": "SpawnObject", "_autoDisable": true, "_delayDisableSeconds": 0.5}]})");
        // Has no SpawnObject, so its instances have nothing through which to be released to a
        // pool.
        Write("Effects/Plain.template.json", R"({"components": [{"$type": "Marker"}, {"$type": "Injected"}]})");
        Write("Sounds/Shot.asset.json", R"({"$type": "Clip", "_length": 0.25})");
        catalogue = std::make_unique<engine::AssetCatalogue>(t.world, folder);

        engine::ContainerBuilder builder(t.registry, &t.world);
        // Registered by reference while the fixture stays the owner, so the catalogue has to
        // outlive the container.
        builder.RegisterInstance(*catalogue);
        addressables = std::make_shared<game::AddressableInstantiateProvider>();
        loads = std::make_shared<game::AddressableLoadProvider>();
        copies = std::make_shared<game::ObjectInstantiateProvider>();
        // Handed over before Install; the same provider objects stay reachable through the
        // fixture's members.
        installer.Providers() = {addressables, loads, copies};
        installer.Install(builder);
        game::AssetsManagerInstaller().Install(builder);
        container = builder.Build();
        // Needs the finished container, so it can only follow Build.
        container->Inject(installer);
        assets = &container->Resolve<game::AssetsManager>();
    }
    ~AssetsTest() override {
        // The container goes first because it refers to the catalogue, and both go before the
        // folder that the catalogue reads from. The world, declared as the first member, is
        // destroyed after them.
        container.reset();
        catalogue.reset();
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& file, const std::string& text) {
        const auto path = folder / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    template <class C>
    static std::shared_ptr<C> Contract(std::string name, engine::Transform* container = nullptr) {
        auto contract = std::make_shared<C>();
        contract->SetReference(std::move(name));
        // The requires test is made at compile time: a contract type without SetAssetContainer
        // still compiles here, and the container argument is then ignored.
        if constexpr (requires { contract->SetAssetContainer(Ref<engine::Transform>()); })
            contract->SetAssetContainer(Ref<engine::Transform>(container));
        return contract;
    }

    // Steps until the request is done.
    template <class T>
    Ref<T> Await(const engine::Task<Ref<T>>& task, int frames = 10) {
        // Returns without stepping when the task is already done, and gives up after ten frames by
        // default so that a stuck request cannot hang the run.
        for (int i = 0; i < frames && !task.IsDone(); ++i) t.Step();
        EXPECT_TRUE(task.IsDone());
        // On a timeout the failure is recorded and an empty reference returned, because an
        // unfinished task has no result to read.
        return task.IsDone() ? task.Result() : Ref<T>();
    }

public:
    testing_support::TestWorld t;
    std::filesystem::path folder;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
    std::shared_ptr<game::AddressableInstantiateProvider> addressables;
    std::shared_ptr<game::AddressableLoadProvider> loads;
    std::shared_ptr<game::ObjectInstantiateProvider> copies;
    game::AssetsServiceInstaller installer;
    std::unique_ptr<engine::Container> container;
    game::AssetsManager* assets = nullptr;
};

}  // namespace assets_tests
