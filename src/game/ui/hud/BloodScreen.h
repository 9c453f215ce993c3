#pragma once

#include "game/ui/framework/AbstractScreen.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The red overlay of a hit on the player, shown on layer 5. The player's health handler finds it (or shows it the
// first time), activates it and starts its fade; the fade's last frame switches the overlay off. Switched off, it
// is back in its pool but still listed by its layer, so the next hit finds it again.
class BloodScreen : public AbstractScreen {
public:
    static constexpr const char* HideTrigger = "hide";

    static void Describe(engine::Fields<BloodScreen>& fields);

    // Starts the fade.
    void HideAnimation();
    // Switches the overlay's own object off; called by the event at the end of the fade.
    void Disable();
};

}  // namespace game
