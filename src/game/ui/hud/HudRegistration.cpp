/*
 * Adds the HUD's screens, panels and controls to the engine's class registry, each tied to a
 * string name and to the base class given as the second template argument. The names are plain
 * literals, independent of the C++ namespaces, so renaming or moving a class leaves its registered
 * name as it was. Besides the classes, one method of the blood overlay is registered as an
 * operation that is reached by its name.
 */
#include "engine/animation/Operations.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/Registration.h"
#include "game/ui/hud/BloodScreen.h"
#include "game/ui/hud/HealthBar.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/JoystickController.h"
#include "game/ui/hud/LevelScreens.h"
#include "game/ui/hud/MissionPanel.h"
#include "game/ui/hud/RestartButton.h"
#include "game/ui/hud/SwitchPanel.h"
#include "game/ui/hud/TargetPointer.h"
#include "game/ui/hud/TutorialScreen.h"

namespace game {

void RegisterHudClasses(engine::ClassRegistry& registry) {
    engine::Register<LoadingScreen, AbstractScreen>(registry, "Implementations.UI.LoadingScreen");
    engine::Register<WinScreen, AbstractScreen>(registry, "Implementations.UI.WinScreen");
    // The base is WinScreen, not AbstractScreen, as in the C++ class. LoseScreen's own Describe
    // adds no fields, since the button and the money text are described by WinScreen.
    engine::Register<LoseScreen, WinScreen>(registry, "Implementations.UI.LoseScreen");
    engine::Register<HealthBar, engine::Component>(registry, "Implementations.UI.HealthBar");
    engine::Register<TargetPointer, engine::Component>(registry, "Implementations.UI.TargetPointer");

    engine::Register<MissionPanel, engine::Component>(registry, "Implementations.UI.MissionPanel");
    engine::Register<SwitchPanel, engine::Component>(registry, "Implementations.UI.SwitchPanel");
    engine::Register<InGameScreen, AbstractScreen>(registry, "Implementations.UI.InGameScreen");
    engine::Register<BloodScreen, AbstractScreen>(registry, "Implementations.UI.BloodScreen");
    engine::Register<TutorialScreen, AbstractScreen>(registry, "Implementations.UI.TutorialScreen");
    // This one derives from UiElement directly and is not a screen, so its base differs from its
    // neighbours'.
    engine::Register<JoystickController, UiElement>(registry, "Implementations.UI.JoystickController");
    // The restart button of the developer scene, under the developer tools' name space "Developer".
    engine::Register<developer::RestartButton, engine::Component>(registry, "Developer.RestartButton");

    // The event at the end of the blood overlay's fade.
    engine::AddOperation(registry, "Disable", &BloodScreen::Disable);
}

}  // namespace game
