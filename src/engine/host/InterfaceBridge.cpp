/*
 * Passes window events straight on to the interface as pointers, text and editing keys. It is
 * registered with the window from construction to destruction, so the window and the interface
 * must outlive it. The one state kept is whether the left button is down, which motion events do
 * not tell.
 */
#include "engine/host/InterfaceBridge.h"

#include "engine/host/Window.h"
#include "engine/widgets/UiSystem.h"

namespace engine {
namespace {

// The mouse is pointer 0; fingers follow from 1, whatever their platform id.
int FingerPointer(std::int64_t finger) { return static_cast<int>(finger & 0x3fffffff) + 1; }

}  // namespace

InterfaceBridge::InterfaceBridge(Window& window, ui::UiSystem& ui) : _window(window), _ui(ui) {
    _window.AddListener(*this);
}

InterfaceBridge::~InterfaceBridge() { _window.RemoveListener(*this); }

void InterfaceBridge::OnDeviceEvent(const DeviceEvent& event) {
    switch (event.type) {
        case DeviceEventType::FingerDown:
        // The pointer number is the low 30 bits of the finger id plus one: finger 0 becomes
        // pointer 1, and no finger can become the mouse's 0.
        case DeviceEventType::FingerMove: _ui.SendPointer(FingerPointer(event.finger), event.position, true); break;
        case DeviceEventType::FingerUp: _ui.SendPointer(FingerPointer(event.finger), event.position, false); break;
        case DeviceEventType::MouseDown:
        case DeviceEventType::MouseUp:
            if (event.fromTouch || event.button != 1) break;
            _mouseDown = event.type == DeviceEventType::MouseDown;
            _ui.SendPointer(0, event.position, _mouseDown);
            break;
        case DeviceEventType::MouseMove:
            // Moves are sent with the button up as well, carrying the state left by the last press
            // or release.
            if (!event.fromTouch) _ui.SendPointer(0, event.position, _mouseDown);
            break;
        case DeviceEventType::TextInput: _ui.SendText(event.text); break;
        case DeviceEventType::KeyDown:
            // Repeats are not filtered, so holding Backspace sends it again with each repeat.
            if (event.keyName == "Backspace") _ui.SendKey(ui::UiKey::Backspace);
            if (event.keyName == "Return") _ui.SendKey(ui::UiKey::Return);
            if (event.keyName == "Escape") _ui.SendKey(ui::UiKey::Escape);
            break;
        default: break;
    }
}

}  // namespace engine
