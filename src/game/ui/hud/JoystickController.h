#pragma once

#include "engine/base/Ref.h"
#include "game/ui/framework/UiElement.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class IDirectionProvider;

// The element that carries the on-screen joystick, shown on layer 1 under the HUD for the length of a level. The
// gameplay controller reads the player's direction from its provider and stops the joystick through it at the end of
// the level; the tutorial follows its direction changes.
class JoystickController : public UiElement {
public:
    static void Describe(engine::Fields<JoystickController>& fields);

    // The joystick inside the element's template.
    const engine::Ref<IDirectionProvider>& DirectionProvider() const { return _directionProvider; }

private:
    engine::Ref<IDirectionProvider> _directionProvider;
};

}  // namespace game
