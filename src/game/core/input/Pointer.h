#pragma once

#include <optional>

#include "engine/base/Maths.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// One sample of a finger (for the first finger, also of the mouse), as the touch actions deliver it.
struct Pointer {
    // The finger touches the screen, or the left mouse button is down.
    bool Contact = false;
    // Pixels from the bottom left of the screen.
    engine::Vector2 Position{0};
    // Movement since the previous sample, in pixels.
    engine::Vector2 Delta{0};
    // Present only when the device reports a pressure above 0.
    std::optional<float> Pressure;

    bool operator==(const Pointer&) const = default;
    static void Describe(engine::Fields<Pointer>& fields);
};

}  // namespace game
