#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/cameras/CameraRig.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/ProgramSettings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiSystem.h"
#include "game/Registration.h"
#include "game/core/app/GameScope.h"
#include "game/flow/level/GameplayController.h"
#include "game/progression/levels/LoadingManager.h"
#include "support/ShippedContent.h"

namespace testing_support {

// The shipped game without a window: the engine's systems as the program makes them (the sound on the loopback
// device), the game's classes, the shipped content and a saves folder of the test's own, on the fixed 1/60 s clock.
// Fingers reach the input system as the host reports them, so a tap goes the whole way from the touch actions through
// the input manager's UI hit test to the element under it.
class ShippedGame {
public:
    explicit ShippedGame(int width = 1280, int height = 720, std::uint64_t seed = 1,
                         std::filesystem::path content = ShippedContent())
        : saves(SavesFolder()),
          world(registry, seed),
          settings{.savesFolder = saves.path},
          ui(world, engine::ui::UiSettings{.contentFolder = content}),
          catalogue(world, content) {
        world.GetScreen().width = width;
        world.GetScreen().height = height;
        world.SetService(&settings);
        engine::RegisterEngineClasses(registry);
        game::RegisterClasses(registry);
    }

    // Loads the boot scene without its loading manager, so that no scene loads by itself: the test loads the
    // scenes it needs. The root scope is built on the first frame.
    void Boot(const std::string& scene = "boot") {
        catalogue.LoadSceneNow(scene, engine::SceneLoadMode::Single);
        if (auto* scope = Find<game::GameScope>()) {
            auto& installers = scope->ManagersInstallers();
            std::erase_if(installers, [](const std::shared_ptr<engine::IInstaller>& installer) {
                return dynamic_cast<game::LoadingManagerInstaller*>(installer.get()) != nullptr;
            });
        }
    }
    // Starts the game as the program does: the boot scene whole, whose loading manager loads the always-present
    // scene and then the current level behind the loading screen.
    void Play(const std::string& scene = "boot") { catalogue.LoadSceneNow(scene, engine::SceneLoadMode::Single); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Frame(1.0f / 60.0f);
    }
    // Steps until `done` holds, for at most `seconds` of game time; answers whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    void Run(double seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
    // Starts the game (Play) and steps it until its level's workshop screen is up; answers whether it came within
    // the time.
    bool PlayToWorkshop(double seconds = 20) {
        Play();
        Step();
        return RunUntil(
            [&] {
                auto* controller = Find<game::GameplayController>();
                return controller && controller->IsConstructed() && controller->GetWorkshopScreen();
            },
            seconds);
    }

    // The first component of that class in the scene kept across loads or any loaded scene (active objects only
    // unless asked), or null.
    template <class T>
    T* Find(bool includeInactive = false) {
        std::vector<engine::Scene*> scenes = world.Scenes();
        scenes.insert(scenes.begin(), &world.PersistentScene());
        for (engine::Scene* scene : scenes)
            for (engine::SceneObject* root : scene->Roots())
                if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    // The centre of a rectangle on the screen (overlay canvases: world units are screen pixels).
    static engine::Vector2 Centre(const engine::ui::RectTransform& rect) {
        const auto corners = rect.WorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    template <class C>
    static engine::Vector2 Centre(const C& component) {
        return Centre(*component.Object().template GetComponent<engine::ui::RectTransform>());
    }

    // A finger that touches down, stays for a few frames and lifts: a click on what is under it.
    void Tap(engine::Vector2 at, int heldFrames = 3, std::int64_t finger = 1) {
        Down(at, finger);
        Step(heldFrames);
        Up(at, finger);
        Step();
    }
    void Down(engine::Vector2 at, std::int64_t finger = 1) {
        input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Down, finger, at, 1});
    }
    void Move(engine::Vector2 at, std::int64_t finger = 1) {
        input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Move, finger, at, 1});
    }
    void Up(engine::Vector2 at, std::int64_t finger = 1) {
        input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Up, finger, at, 0});
    }

    // Removed last, once the stores have written what they still had.
    struct Folder {
        std::filesystem::path path;
        ~Folder() { std::filesystem::remove_all(path); }
    } saves;
    engine::ClassRegistry registry;
    engine::World world;
    engine::ProgramSettings settings;
    engine::PhysicsWorld physics{world};
    engine::Tweens tweens{world};
    engine::Navigation navigation{world};
    engine::AnimationSystem animation{world};
    engine::CameraRig cameraRig{world};
    engine::InputSystem input{world};
    engine::AudioSystem audio{world, engine::AudioOptions{.output = engine::AudioOptions::Output::Loopback}};
    engine::ui::UiSystem ui;
    engine::AssetCatalogue catalogue;

private:
    // The test's own, and the process's own: two runs of one test at once (two test runs over one build) must not
    // empty each other's saves.
    static Folder SavesFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("ironstride-game-" + std::string(info->test_suite_name()) + "-" +
                                                      info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        return Folder{folder};
    }
};

}  // namespace testing_support
