/*
 * Publishes the joystick's authored settings, its injection step and its stop operation by name,
 * and registers the class along with the interface it implements.
 */
#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/flow/joystick/IDirectionProvider.h"
#include "game/flow/joystick/Joystick.h"

namespace game {

void Joystick::Describe(engine::Fields<Joystick>& fields) {
    // Scale factor, camera and layout rectangle are absent because waking and enabling work them
    // out.
    fields.Field("_stickTransform", &Joystick::_stickTransform)
        .Field("_joystick", &Joystick::_joystick)
        .Field("_radius", &Joystick::_radius)
        .Field("_referenceResolution", &Joystick::_referenceResolution)
        .Field("_cameraId", &Joystick::_cameraId)
        .Field("_smoothingCurve", &Joystick::_smoothingCurve)
        .Inject(&Joystick::Construct);
    fields.Operation("DisableJoystick", &Joystick::DisableJoystick);
}

void RegisterJoystickClasses(engine::ClassRegistry& registry) {
    registry.Add<IDirectionProvider>("Implementations.Input.IDirectionProvider");
    engine::Register<Joystick, Interactable>(registry, "Implementations.Game.Joystick");
}

}  // namespace game
