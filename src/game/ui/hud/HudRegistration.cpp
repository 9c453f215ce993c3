#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/ui/hud/LevelScreens.h"
#include "game/ui/hud/UnitMarkers.h"

namespace game {

void RegisterHudClasses(engine::ClassRegistry& registry) {
    engine::Register<LoadingScreen, AbstractScreen>(registry, "Implementations.UI.LoadingScreen");
    engine::Register<WinScreen, AbstractScreen>(registry, "Implementations.UI.WinScreen");
    engine::Register<LoseScreen, WinScreen>(registry, "Implementations.UI.LoseScreen");
    engine::Register<HealthBar, engine::Component>(registry, "Implementations.UI.HealthBar");
    engine::Register<TargetPointer, engine::Component>(registry, "Implementations.UI.TargetPointer");
}

}  // namespace game
