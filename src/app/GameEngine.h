#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSystem.h"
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

namespace app {

// The engine as the game runs on it: one world with every system in the frame order, a window that draws (or none),
// the interface over it, the window's devices wired to input and interface, the catalogue over the content folder,
// and the engine's and the game's classes registered. The program, and the tools that play the shipped game, make
// one of these and boot it.
class GameEngine {
public:
    struct Settings {
        bool window = true;
        engine::AudioOptions audio;
        std::uint64_t seed = 1;
    };

    // Throws engine::WindowError or engine::GraphicsError when a window is asked for and cannot be made.
    GameEngine(const Options& options, Settings settings);
    ~GameEngine();
    GameEngine(const GameEngine&) = delete;
    GameEngine& operator=(const GameEngine&) = delete;

    engine::ClassRegistry registry;
    engine::ProgramSettings programSettings;
    engine::World world;
    // Made before anything that may start a thread: it blocks the quit signals for the threads after it.
    engine::Host host;
    engine::PhysicsWorld physics;
    engine::Tweens tweens;
    engine::Navigation navigation;
    engine::AnimationSystem animation;
    engine::CameraRig cameraRig;
    engine::InputSystem input;
    // The sound card's mixer runs on a thread of its own.
    engine::AudioSystem audio;
    std::unique_ptr<engine::Window> window;
    engine::Graphics graphics;
    // The interface lays out after the camera rig and draws over the 3D scene.
    engine::ui::UiSystem ui;
    engine::ui::UiOverlay uiOverlay;
    std::unique_ptr<engine::InputBridge> inputBridge;
    std::unique_ptr<engine::InterfaceBridge> interfaceBridge;
    engine::AssetCatalogue catalogue;
};

}  // namespace app
