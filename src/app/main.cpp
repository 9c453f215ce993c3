// The program: reads the options, makes the engine, registers the engine's and the game's classes, boots and runs the
// frame loop.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "app/Boot.h"
#include "app/Options.h"
#include "engine/EngineClasses.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/cameras/CameraRig.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/host/Host.h"
#include "engine/host/InputBridge.h"
#include "engine/host/InterfaceBridge.h"
#include "engine/host/Window.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ProgramSettings.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiOverlay.h"
#include "engine/widgets/UiSystem.h"
#include "game/Registration.h"

namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

app::Surroundings GetSurroundings(const char* argv0) {
    app::Surroundings surroundings;
    std::error_code error;
    surroundings.executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) surroundings.executable = std::filesystem::absolute(argv0, error);
    surroundings.currentFolder = std::filesystem::current_path(error);
    surroundings.xdgDataHome = Environment("XDG_DATA_HOME");
    surroundings.home = Environment("HOME");
    return surroundings;
}

}  // namespace

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(argc, argv, GetSurroundings(argv[0]));
    if (!parsed.options) {
        if (parsed.exitCode == 0) {
            std::fputs(parsed.help.c_str(), stdout);
        } else {
            engine::Log::Error(parsed.error);
        }
        return parsed.exitCode;
    }
    const app::Options& options = *parsed.options;

    std::error_code error;
    std::filesystem::create_directories(options.saves, error);
    if (error) {
        engine::Log::Error("cannot make the saves folder {}: {}", options.saves.string(), error.message());
        return 1;
    }

    // The game finds the saves folder through the world (its root scope hands it to the container).
    engine::ProgramSettings settings{.savesFolder = options.saves};
    // The host is made before anything that may start a thread: it blocks the quit signals for the threads after it.
    engine::ClassRegistry registry;
    engine::World world(registry);
    world.SetService(&settings);
    engine::Host host(world, engine::HostOptions{.width = options.size.width, .height = options.size.height});
    // The world's frame phases: physics steps, tweens, agents, animators and constraints, the camera rig.
    engine::PhysicsWorld physics(world);
    engine::Tweens tweens(world);
    engine::Navigation navigation(world);
    engine::AnimationSystem animation(world);
    engine::CameraRig cameraRig(world);
    // The sound card's mixer runs on a thread of its own, so the sound comes after the host.
    engine::InputSystem input(world);
    engine::AudioSystem audio(world);
    // The window and its drawing come next; without a display or OpenGL ES 3.0 the program says so and stops.
    std::unique_ptr<engine::Window> window;
    engine::Graphics graphics(world);
    try {
        window = std::make_unique<engine::Window>(
            world, engine::WindowOptions{.width = options.size.width, .height = options.size.height});
        graphics.StartDrawing();
    } catch (const std::exception& e) {
        engine::Log::Error("{}", e.what());
        return 1;
    }
    // The interface lays out after the camera rig and draws over the 3D scene.
    engine::ui::UiSystem ui(world, engine::ui::UiSettings{.contentFolder = options.content});
    engine::ui::UiOverlay uiOverlay(ui, graphics);
    host.Attach(*window);
    // The window's fingers, mouse, keys, text and focus reach the input system and the interface.
    engine::InputBridge inputBridge(*window, input);
    engine::InterfaceBridge interfaceBridge(*window, ui);
    engine::AssetCatalogue catalogue(world, options.content);
    engine::RegisterEngineClasses(registry);
    game::RegisterClasses(registry);
    if (!app::Boot(catalogue, options)) return 1;
    host.Run();
    host.Detach(*window);
    // A start that could not go on (the root scope failed to build) asks to quit with a failure.
    return world.ExitCode();
}
