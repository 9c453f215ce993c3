/*
 * Enters the UI framework's classes in the class registry under fixed string names, together with
 * their base classes, and adds the two operations that screen clips call. The names are separate
 * from the C++ identifiers, so renaming a class in code leaves its registered name unchanged.
 */
#include "engine/animation/Operations.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/Registration.h"
#include "game/core/input/Interactable.h"
#include "game/ui/framework/AbstractScreen.h"
#include "game/ui/framework/Button.h"
#include "game/ui/framework/InteractableEvents.h"
#include "game/ui/framework/PressedLook.h"
#include "game/ui/framework/UiContainer.h"
#include "game/ui/framework/UiElement.h"
#include "game/ui/framework/UiManager.h"

namespace game {

void RegisterUiFrameworkClasses(engine::ClassRegistry& registry) {
    engine::Register<UiElement, Interactable>(registry, "Implementations.UI.UiElement");
    // Each instantiation of the contract template is a class of its own, so this one is registered
    // separately, with the element type spelled out in its name.
    engine::Register<AddressableInstantiateContractOf<UiElement>, AddressableInstantiateContract>(
        registry, "Implementations.Assets.AddressableInstantiateContract<UiElement>");
    engine::Register<UiContainer, engine::Component>(registry, "Implementations.UI.UiContainer");
    engine::Register<UiConfig, engine::DataAsset>(registry, "Implementations.UI.UiConfig");
    engine::Register<UiManager>(registry, "Implementations.UI.UiManager");
    engine::Register<UiManagerInstaller, engine::IInstaller>(registry, "Implementations.UI.UiManagerInstaller");

    engine::Register<AbstractScreen, UiElement>(registry, "Implementations.UI.AbstractScreen");
    engine::Register<Button, UiElement>(registry, "Implementations.UI.Button");
    // The base given is Button, not UiElement, matching the C++ inheritance.
    engine::Register<ButtonLock, Button>(registry, "Implementations.UI.ButtonLock");
    engine::Register<PressedLook, engine::Component>(registry, "Implementations.UI.PressedLook");
    engine::Register<InteractableEvents, engine::Component>(registry, "Implementations.UI.InteractableEvents");

    // The events at the ends of the screens' display and hide clips.
    engine::AddOperation(registry, "OnDisplayAnimationEnded", &AbstractScreen::OnDisplayAnimationEnded);
    // Both operation names also appear in AbstractScreen::Describe and lead to the same methods,
    // so a rename has to cover both places.
    engine::AddOperation(registry, "OnHideAnimationEnded", &AbstractScreen::OnHideAnimationEnded);
}

}  // namespace game
