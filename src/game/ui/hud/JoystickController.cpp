/*
 * Binds the content field "_directionProvider" to the reference that the element hands out as its
 * joystick.
 */
#include "game/ui/hud/JoystickController.h"

#include "engine/content/Fields.h"
#include "game/flow/joystick/IDirectionProvider.h"

namespace game {

void JoystickController::Describe(engine::Fields<JoystickController>& fields) {
    fields.Field("_directionProvider", &JoystickController::_directionProvider);
}

}  // namespace game
