#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/Maths.h"
#include "engine/input/Key.h"

namespace engine {

// What the host reports of the devices, in the order it happened. Positions are pixels from the bottom left of the
// screen. The host reports a finger only as a finger, never also as the mouse.

// A finger on the touchscreen. `finger` is the device's id of the finger for as long as it touches.
struct FingerEvent {
    enum class Phase { Down, Move, Up };
    Phase phase = Phase::Move;
    std::int64_t finger = 0;
    Vector2 position{0};
    // 0 to 1; devices that cannot measure it report 1 while touching.
    float pressure = 1;
};

enum class MouseButton { Left, Right, Middle };
inline constexpr int MouseButtonCount = 3;

struct MouseMoveEvent {
    Vector2 position{0};
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool pressed = false;
};

// Wheel steps: y up (away from the user), x right.
struct MouseScrollEvent {
    Vector2 amount{0};
};

// A key going down or up; the host leaves out a held key's repeats.
struct KeyEvent {
    Key key = Key::A;
    bool pressed = false;
};

// Typed text, UTF-8, as the system composed it.
struct TextEvent {
    std::string text;
};

// The window gaining or losing the input focus.
struct FocusEvent {
    bool focused = true;
};

using InputEvent =
    std::variant<FingerEvent, MouseMoveEvent, MouseButtonEvent, MouseScrollEvent, KeyEvent, TextEvent, FocusEvent>;

}  // namespace engine
