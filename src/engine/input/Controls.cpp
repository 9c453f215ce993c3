/*
 * Turns control paths into Control values and reads those from the devices. ResolveControlPath
 * splits a path into device and control name, and the function for that device picks a source and
 * an index. ReadFloat and ReadVector2 switch on the source and fall back on each other for those
 * they do not list, so each source needs its own case in at least one of them, or the two would
 * call each other without end.
 */
#include "engine/input/Controls.h"

#include <cctype>

#include "engine/input/Devices.h"
#include "engine/input/Key.h"

namespace engine {
namespace {

bool Same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Ignores case. The casts matter because tolower is undefined for negative char values.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// The index is a touch slot, a mouse button or a key, depending on the source; sources without one
// leave it 0.
std::optional<Control> Make(Control::Source source, int index = 0) { return Control{source, index}; }

std::optional<Control> TouchControl(std::string_view rest) {
    using S = Control::Source;
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view touch = rest.substr(0, slash);
    const std::string_view name = rest.substr(slash + 1);
    // Exactly one digit is taken: "touch3/press" gives slot 3, while "touch10/press" is refused
    // because "touch10" has seven characters.
    if (touch.size() != 6 || !Same(touch.substr(0, 5), "touch") || !std::isdigit(static_cast<unsigned char>(touch[5])))
        return std::nullopt;
    const int slot = touch[5] - '0';
    if (Same(name, "press")) return Make(S::TouchPress, slot);
    if (Same(name, "position")) return Make(S::TouchPosition, slot);
    if (Same(name, "delta")) return Make(S::TouchDelta, slot);
    if (Same(name, "pressure")) return Make(S::TouchPressure, slot);
    return std::nullopt;
}

std::optional<Control> MouseControl(std::string_view name) {
    using S = Control::Source;
    if (Same(name, "leftButton") || Same(name, "press")) return Make(S::MouseButton, 0);
    if (Same(name, "rightButton")) return Make(S::MouseButton, 1);
    if (Same(name, "middleButton")) return Make(S::MouseButton, 2);
    if (Same(name, "position")) return Make(S::MousePosition);
    if (Same(name, "delta")) return Make(S::MouseDelta);
    if (Same(name, "scroll")) return Make(S::MouseScroll);
    if (Same(name, "pressure")) return Make(S::MousePressure);
    return std::nullopt;
}

std::optional<Control> KeyboardControl(std::string_view name) {
    if (Same(name, "anyKey")) return Make(Control::Source::AnyKey);
    // The key is stored as an int and cast back when ReadFloat asks the keyboard.
    if (const std::optional<Key> key = FindKey(name)) return Make(Control::Source::Key, static_cast<int>(*key));
    return std::nullopt;
}

}  // namespace

ControlKind Control::Kind() const {
    switch (source) {
        case Source::TouchPosition:
        case Source::TouchDelta:
        case Source::MousePosition:
        case Source::MouseDelta:
        case Source::MouseScroll: return ControlKind::Vector2;
        case Source::TouchPressure:
        case Source::MousePressure: return ControlKind::Axis;
        // Presses and keys land here, and so would a new source that is not listed above.
        default: return ControlKind::Button;
    }
}

Vector2 Control::ReadVector2(const InputDevices& devices) const {
    switch (source) {
        case Source::TouchPosition: return devices.touchscreen.Touch(index).position;
        case Source::TouchDelta: return devices.touchscreen.Touch(index).delta;
        case Source::MousePosition: return devices.mouse.Position();
        case Source::MouseDelta: return devices.mouse.Delta();
        case Source::MouseScroll: return devices.mouse.Scroll();
        // A one-dimensional source fills x only, so a held key reads as (1, 0).
        default: return Vector2(ReadFloat(devices), 0);
    }
}

float Control::ReadFloat(const InputDevices& devices) const {
    switch (source) {
        case Source::TouchPress: return devices.touchscreen.Touch(index).pressed ? 1.0f : 0.0f;
        case Source::TouchPressure: return devices.touchscreen.Touch(index).pressure;
        case Source::MouseButton: return devices.mouse.IsHeld(static_cast<MouseButton>(index)) ? 1.0f : 0.0f;
        case Source::MousePressure: return 0;
        case Source::Key: return devices.keyboard.IsHeld(static_cast<Key>(index)) ? 1.0f : 0.0f;
        case Source::AnyKey: return devices.keyboard.AnyKeyHeld() ? 1.0f : 0.0f;
        // A two-dimensional source reads as its length, which is never negative: a delta of (3, 4)
        // gives 5.
        default: return glm::length(ReadVector2(devices));
    }
}

// Works for any source through ReadFloat, so a touch pressure of exactly 0.5 counts as pressed,
// and a position or delta is judged by its length.
bool Control::IsPressed(const InputDevices& devices) const { return ReadFloat(devices) >= 0.5f; }

std::optional<Control> ResolveControlPath(std::string_view path, std::string& problem) {
    problem.clear();
    const std::size_t close = path.find('>');
    // The length test comes before the character after '>' is read, so a path that ends in '>' is
    // refused without reading past its end.
    if (path.empty() || path[0] != '<' || close == std::string_view::npos || close + 1 >= path.size() ||
        path[close + 1] != '/') {
        problem = "expected a control path such as <Touchscreen>/touch0/press, found \"" + std::string(path) + "\"";
        return std::nullopt;
    }
    // For "<Mouse>/leftButton" the '>' is at 6, so the device is the 5 characters from 1 and the
    // rest starts at 8.
    const std::string_view device = path.substr(1, close - 1);
    const std::string_view rest = path.substr(close + 2);
    std::optional<Control> control;
    if (Same(device, "Touchscreen"))
        control = TouchControl(rest);
    else if (Same(device, "Mouse"))
        control = MouseControl(rest);
    else if (Same(device, "Keyboard"))
        control = KeyboardControl(rest);
    else
        return std::nullopt;
    // An unknown device has already returned with `problem` empty, so callers can tell it from a
    // known device that lacks the control, which gets a message here.
    if (!control) problem = "the " + std::string(device) + " has no control \"" + std::string(rest) + "\"";
    return control;
}

}  // namespace engine
