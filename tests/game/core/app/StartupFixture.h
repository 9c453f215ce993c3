#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/base/Log.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentClasses.h"
#include "engine/content/Fields.h"
#include "engine/injection/Container.h"
#include "engine/injection/LifetimeScope.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/ProgramSettings.h"
#include "engine/scene/World.h"
#include "game/Registration.h"
#include "game/core/app/GameScope.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace startup_tests {

using engine::Fields;

// An entry point that logs its initialise step under its given name; the one named "broken" fails there.
template <int N>
class Step final : public engine::IInitializable {
public:
    static void Describe(Fields<Step>& fields) { fields.Inject(&Step::Construct, {"stepName"}); }
    void Initialize() override {
        if (_name == "broken") throw std::runtime_error("the broken step fails");
        engine::Log::Info("initialise " + _name);
    }

private:
    void Construct(std::string stepName) { _name = std::move(stepName); }
    std::string _name;
};

// Registers Step<_slot> named _name, and logs when it installs and when it is injected.
class StepInstaller final : public engine::IInstaller {
public:
    static void Describe(Fields<StepInstaller>& fields) {
        fields.Field("_name", &StepInstaller::_name);
        fields.Field("_slot", &StepInstaller::_slot);
        fields.Inject(&StepInstaller::Construct);
    }
    void Install(engine::ContainerBuilder& builder) override {
        engine::Log::Info("install " + _name);
        switch (_slot) {
            case 0: builder.RegisterEntryPoint<Step<0>>().WithParameter("stepName", _name); break;
            case 1: builder.RegisterEntryPoint<Step<1>>().WithParameter("stepName", _name); break;
            case 2: builder.RegisterEntryPoint<Step<2>>().WithParameter("stepName", _name); break;
            default: builder.RegisterEntryPoint<Step<3>>().WithParameter("stepName", _name); break;
        }
    }

private:
    void Construct(engine::Resolver&) { engine::Log::Info("inject " + _name); }
    std::string _name;
    int _slot = 0;
};

// A real world with the program's settings, a catalogue over a content folder that each test writes, and every
// class of the engine's content and container and of the game registered.
class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process's own too, so that two runs of one test at once keep apart.
        root = std::filesystem::temp_directory_path() / ("ironstride-startup-" + std::string(info->test_suite_name()) +
                                                         "-" + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        folder = root / "content";
        settings.savesFolder = root / "saves";
        t.world.SetService(&settings);
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        engine::Register<Step<0>>(t.registry, "Tests.Step0");
        engine::Register<Step<1>>(t.registry, "Tests.Step1");
        engine::Register<Step<2>>(t.registry, "Tests.Step2");
        engine::Register<Step<3>>(t.registry, "Tests.Step3");
        engine::Register<StepInstaller, engine::IInstaller>(t.registry, "Tests.StepInstaller");
        Write("Prefabs/Events.template.json", R"({"components": [{"$type": "ApplicationEventsProvider"}]})");
    }
    ~StartupTest() override {
        // The scopes end with the world's objects; what they hold may write into the saves folder until then.
        const std::vector<engine::SceneObject*> kept = t.world.PersistentScene().Roots();
        for (engine::SceneObject* object : kept) t.world.Destroy(*object);
        t.Step();
        catalogue.reset();
        std::filesystem::remove_all(root);
    }

    void Write(const std::string& file, const std::string& text) {
        const auto path = folder / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    // A catalogue over the test's folder, or over another one (the shipped content).
    engine::AssetCatalogue& Catalogue(const std::filesystem::path& over = {}) {
        catalogue = std::make_unique<engine::AssetCatalogue>(t.world, over.empty() ? folder : over);
        return *catalogue;
    }
    // The root scope of the loaded scenes (in the persistent scene once it has woken).
    game::GameScope* Scope() {
        for (engine::SceneObject* object : t.world.PersistentScene().Roots())
            if (auto* scope = object->GetComponent<game::GameScope>()) return scope;
        return nullptr;
    }

public:
    testing_support::TestWorld t;
    // The program's input system, which the input manager's touch actions read.
    engine::InputSystem input{t.world};
    engine::ProgramSettings settings;
    std::filesystem::path root;
    std::filesystem::path folder;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
};

}  // namespace startup_tests
