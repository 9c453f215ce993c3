#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/ui/hud/LevelScreens.h"

namespace game {

void RegisterHudClasses(engine::ClassRegistry& registry) {
    engine::Register<LoadingScreen, AbstractScreen>(registry, "Implementations.UI.LoadingScreen");
    engine::Register<WinScreen, AbstractScreen>(registry, "Implementations.UI.WinScreen");
    engine::Register<LoseScreen, WinScreen>(registry, "Implementations.UI.LoseScreen");
}

}  // namespace game
