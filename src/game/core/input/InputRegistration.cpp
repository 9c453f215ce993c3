/*
 * Connects the input classes to the engine by describing the fields that data can set, entering
 * the manager in the container and registering the classes by name. The descriptions are static
 * members, so they can reach private fields such as those of Interactable.
 */
#include "game/Registration.h"

#include "engine/content/Fields.h"

#include "game/core/input/InputData.h"
#include "game/core/input/InputManager.h"
#include "game/core/input/InputManagerInstaller.h"
#include "game/core/input/Interactable.h"
#include "game/core/input/Pointer.h"
#include "game/core/input/PointerComposite.h"
#include "game/core/input/Touch.h"
#include "game/core/input/TouchControls.h"

namespace game {

void Pointer::Describe(engine::Fields<Pointer>& fields) {
    fields.Field("Contact", &Pointer::Contact)
        .Field("Position", &Pointer::Position)
        .Field("Delta", &Pointer::Delta)
        .Field("Pressure", &Pointer::Pressure);
}

// Just the four settings are described. The press, hold, move and drag flags and the press time
// are running state and start from their defaults.
void Interactable::Describe(engine::Fields<Interactable>& fields) {
    fields.Field("_isInteractable", &Interactable::_isInteractable)
        .Field("_clickThresholdOffset", &Interactable::_clickThresholdOffset)
        .Field("_clickThresholdTime", &Interactable::_clickThresholdTime)
        .Field("_holdThresholdTime", &Interactable::_holdThresholdTime);
}

void InputManagerInstaller::Install(engine::ContainerBuilder& builder) { builder.RegisterEntryPoint<InputManager>(); }

// These names are plain strings that do not follow a rename of the C++ class or namespace.
// Anything that looks a class up by such a name depends on the exact spelling.
void RegisterInputClasses(engine::ClassRegistry& registry) {
    engine::Register<Pointer>(registry, "Implementations.Input.Pointer");
    registry.Add<Touch>("Implementations.Input.Touch");
    registry.Add<InputData>("Implementations.Input.InputData");
    registry.Add<PointerComposite>("Implementations.Input.PointerComposite");
    registry.Add<TouchControls>("Implementations.Input.TouchControls");
    engine::Register<Interactable, engine::Component>(registry, "Implementations.Input.Interactable");
    engine::Register<InputManager>(registry, "Implementations.Input.InputManager");
    engine::Register<InputManagerInstaller, engine::IInstaller>(registry,
                                                                "Implementations.Input.InputManagerInstaller");
}

}  // namespace game
