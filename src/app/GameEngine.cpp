#include "app/GameEngine.h"

#include "engine/EngineClasses.h"
#include "game/Registration.h"

namespace app {

GameEngine::GameEngine(const Options& options, Settings settings)
    : programSettings{.savesFolder = options.saves},
      world(registry, settings.seed),
      host(world, engine::HostOptions{.width = options.size.width, .height = options.size.height}),
      physics(world),
      tweens(world),
      navigation(world),
      animation(world),
      cameraRig(world),
      input(world),
      audio(world, settings.audio),
      graphics(world),
      ui(world, engine::ui::UiSettings{.contentFolder = options.content}),
      uiOverlay(ui, graphics),
      catalogue(world, options.content) {
    // The game finds the saves folder through the world (its root scope hands it to the container).
    world.SetService(&programSettings);
    world.GetScreen().width = options.size.width;
    world.GetScreen().height = options.size.height;
    if (settings.window) {
        window = std::make_unique<engine::Window>(
            world, engine::WindowOptions{.width = options.size.width, .height = options.size.height});
        graphics.StartDrawing();
        host.Attach(*window);
        // The window's fingers, mouse, keys, text and focus reach the input system and the interface.
        inputBridge = std::make_unique<engine::InputBridge>(*window, input);
        interfaceBridge = std::make_unique<engine::InterfaceBridge>(*window, ui);
    }
    engine::RegisterEngineClasses(registry);
    game::RegisterClasses(registry);
}

GameEngine::~GameEngine() {
    if (window) host.Detach(*window);
}

}  // namespace app
