/*
 * Translates device events into calls on the interface: pointers with a position and a held flag,
 * typed text, and three editing keys. The remembered button state links separate mouse events, as
 * a move is sent with whatever state the last accepted left press or release left behind.
 */
#include "app/InterfaceInput.h"

#include "engine/widgets/UiSystem.h"

namespace app {
namespace {

// The mouse is pointer 0; fingers follow from 1.
int FingerPointer(std::int64_t finger) { return static_cast<int>(finger % 1000000) + 1; }

}  // namespace

void InterfaceInput::OnDeviceEvent(const engine::DeviceEvent& event) {
    using engine::DeviceEventType;
    switch (event.type) {
        case DeviceEventType::FingerDown:
        case DeviceEventType::FingerMove: _ui.SendPointer(FingerPointer(event.finger), event.position, true); break;
        case DeviceEventType::FingerUp: _ui.SendPointer(FingerPointer(event.finger), event.position, false); break;
        case DeviceEventType::MouseDown:
        case DeviceEventType::MouseUp:
            // Leaving before the assignment keeps _mouseDown as it was, so a right click during a
            // left drag does not end the drag.
            if (event.fromTouch || event.button != 1) break;
            _mouseDown = event.type == DeviceEventType::MouseDown;
            _ui.SendPointer(0, event.position, _mouseDown);
            break;
        case DeviceEventType::MouseMove:
            if (!event.fromTouch) _ui.SendPointer(0, event.position, _mouseDown);
            break;
        case DeviceEventType::TextInput: _ui.SendText(event.text); break;
        case DeviceEventType::KeyDown:
            if (event.keyName == "Backspace") _ui.SendKey(engine::ui::UiKey::Backspace);
            if (event.keyName == "Return") _ui.SendKey(engine::ui::UiKey::Return);
            if (event.keyName == "Escape") _ui.SendKey(engine::ui::UiKey::Escape);
            break;
        default: break;
    }
}

}  // namespace app
