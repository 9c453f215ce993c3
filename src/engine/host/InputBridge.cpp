/*
 * Translates window events into the input system's own event types and queues them. The bridge
 * registers itself with the window when made and removes itself when destroyed, so both the window
 * and the input system must outlive it. Each event is handled alone: the bridge remembers nothing
 * between calls, and what it cannot map to a button or key is dropped.
 */
#include "engine/host/InputBridge.h"

#include <string>
#include <utility>

#include "engine/host/Window.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// The window's names that differ from the engine's.
constexpr std::pair<std::string_view, Key> Renamed[] = {
    {"Return", Key::Enter},
    {"Left Shift", Key::LeftShift},
    {"Right Shift", Key::RightShift},
    {"Left Ctrl", Key::LeftCtrl},
    {"Right Ctrl", Key::RightCtrl},
    {"Left Alt", Key::LeftAlt},
    {"Right Alt", Key::RightAlt},
    {"-", Key::Minus},
    {"=", Key::Equals},
    {"[", Key::LeftBracket},
    {"]", Key::RightBracket},
    {";", Key::Semicolon},
    {"'", Key::Quote},
    {",", Key::Comma},
    {".", Key::Period},
    {"/", Key::Slash},
    {"\\", Key::Backslash},
    {"`", Key::Backquote},
    {"Keypad 0", Key::Numpad0},
    {"Keypad 1", Key::Numpad1},
    {"Keypad 2", Key::Numpad2},
    {"Keypad 3", Key::Numpad3},
    {"Keypad 4", Key::Numpad4},
    {"Keypad 5", Key::Numpad5},
    {"Keypad 6", Key::Numpad6},
    {"Keypad 7", Key::Numpad7},
    {"Keypad 8", Key::Numpad8},
    {"Keypad 9", Key::Numpad9},
    {"Keypad Enter", Key::NumpadEnter},
};

// Buttons beyond the three known ones give nothing, so a press of a side button queues neither a
// move nor a click.
std::optional<MouseButton> ButtonOf(int button) {
    switch (button) {
        case 1: return MouseButton::Left;
        case 2: return MouseButton::Middle;
        case 3: return MouseButton::Right;
        default: return std::nullopt;
    }
}

}  // namespace

InputBridge::InputBridge(Window& window, InputSystem& input) : _window(window), _input(input) {
    _window.AddListener(*this);
}

InputBridge::~InputBridge() { _window.RemoveListener(*this); }

// The table of differing names is tried first, then the engine's own lookup: "Return" is found in
// the table as Enter, while "A" is not there and goes on to FindKey.
std::optional<Key> InputBridge::KeyOf(std::string_view name) {
    for (const auto& [windowName, key] : Renamed)
        if (windowName == name) return key;
    return FindKey(name);
}

void InputBridge::OnDeviceEvent(const DeviceEvent& event) {
    using T = DeviceEventType;
    switch (event.type) {
        case T::FingerDown:
        case T::FingerMove:
        case T::FingerUp: {
            const auto phase = event.type == T::FingerDown ? FingerEvent::Phase::Down
                               : event.type == T::FingerUp ? FingerEvent::Phase::Up
                                                           : FingerEvent::Phase::Move;
            _input.Queue(FingerEvent{phase, event.finger, event.position, event.pressure});
            break;
        }
        case T::MouseMove:
            if (!event.fromTouch) _input.Queue(MouseMoveEvent{event.position});
            break;
        case T::MouseDown:
        case T::MouseUp:
            // The finger events of the same touch are queued already, so passing this one on would
            // count the touch twice.
            if (event.fromTouch) break;
            if (const auto button = ButtonOf(event.button)) {
                // The move goes first so that the button changes at the place of the click, even
                // if no motion event came before it.
                _input.Queue(MouseMoveEvent{event.position});
                _input.Queue(MouseButtonEvent{*button, event.type == T::MouseDown});
            }
            break;
        case T::MouseWheel:
            if (!event.fromTouch) _input.Queue(MouseScrollEvent{event.delta});
            break;
        case T::KeyDown:
        case T::KeyUp:
            // Only real changes of a key count here; a held key would otherwise queue further
            // downs without an up between them.
            if (event.repeat) break;
            if (const auto key = KeyOf(event.keyName)) _input.Queue(KeyEvent{*key, event.type == T::KeyDown});
            break;
        // The event's text is a view valid during this call only, so the queued event gets a
        // string of its own.
        case T::TextInput: _input.Queue(TextEvent{std::string(event.text)}); break;
        case T::FocusGained:
        case T::FocusLost: _input.Queue(FocusEvent{event.type == T::FocusGained}); break;
    }
}

}  // namespace engine
