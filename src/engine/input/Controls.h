#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Maths.h"

namespace engine {

struct InputDevices;

enum class ControlKind { Button, Axis, Vector2 };

// One readable control of a device, named in bindings by a path:
//
//   <Touchscreen>/touch0/press ... touch9/press       button   the finger touches
//   <Touchscreen>/touchN/position, touchN/delta        2-vector pixels; movement since the previous sample
//   <Touchscreen>/touchN/pressure                      axis     0 to 1
//   <Mouse>/leftButton, rightButton, middleButton      button   (press is the left button)
//   <Mouse>/position, delta, scroll                    2-vector
//   <Mouse>/pressure                                   axis     always 0: the mouse measures none
//   <Keyboard>/<key name>, <Keyboard>/anyKey           button   key names as KeyName gives them: r, 1, escape
//
// Names compare in any letter case.
struct Control {
    enum class Source : std::uint8_t {
        TouchPress,
        TouchPosition,
        TouchDelta,
        TouchPressure,
        MouseButton,
        MousePosition,
        MouseDelta,
        MouseScroll,
        MousePressure,
        Key,
        AnyKey,
    };
    Source source = Source::AnyKey;
    // The touch slot, the mouse button or the key.
    int index = 0;

    ControlKind Kind() const;
    // Buttons read 0 or 1, 2-vectors their length.
    float ReadFloat(const InputDevices& devices) const;
    // Other kinds read as (value, 0).
    Vector2 ReadVector2(const InputDevices& devices) const;
    // At or past the press point of 0.5.
    bool IsPressed(const InputDevices& devices) const;

    bool operator==(const Control&) const = default;
};

// The control at a binding path. Nothing, with `problem` left empty, when the path names a kind of device that this
// engine does not have (a gamepad, a joystick): such a binding reads nothing. Nothing, with `problem` set, when the
// path is malformed or names no control of a known device.
std::optional<Control> ResolveControlPath(std::string_view path, std::string& problem);

}  // namespace engine
