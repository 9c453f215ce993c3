/*
 * Turns presses of the digit keys into values of the unit's ActiveDeviceAttribute. The constructor
 * builds the key table, OnWake fetches the attribute, and OnFrame checks the keyboard against the
 * table and the device list.
 */
#include "game/combat/devices/ActiveDeviceController.h"

#include "engine/content/Fields.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "game/combat/devices/Device.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/core/attributes/IAttributable.h"
#include "game/core/attributes/Tags.h"

namespace game {

void ActiveDeviceController::Describe(engine::Fields<ActiveDeviceController>& fields) {
    fields.Field("_devices", &ActiveDeviceController::_devices);
}

ActiveDeviceController::ActiveDeviceController() {
    constexpr engine::Key Digits[] = {engine::Key::Digit1, engine::Key::Digit2, engine::Key::Digit3,
                                      engine::Key::Digit4, engine::Key::Digit5, engine::Key::Digit6,
                                      engine::Key::Digit7, engine::Key::Digit8, engine::Key::Digit9};
    // The pairs go in from 1 to 9, and OnFrame stops at the first match, so this order is the
    // priority of the digits.
    for (int number = 1; number <= 9; ++number) _inputMap.emplace_back(Digits[number - 1], number);
}

void ActiveDeviceController::OnWake() {
    if (Attributable()) _activeDeviceAttribute = Attributable()->GetAttribute<ParametersTag, ActiveDeviceAttribute>();
}

void ActiveDeviceController::OnFrame() {
    auto* input = GetWorld().FindService<engine::InputSystem>();
    if (!input || !_activeDeviceAttribute) return;
    const engine::Keyboard& keyboard = input->GetKeyboard();
    for (const auto& [key, number] : _inputMap) {
        // This test comes before any digit of the pass, so the first pass already settles it.
        if (keyboard.WasPressedThisFrame(engine::Key::Digit0)) {
            _activeDeviceAttribute->SetValue({});
            return;
        }
        // With two devices, 2 passes (2 >= 2) and takes _devices[1], while 3 fails and the loop
        // goes on.
        if (keyboard.WasPressedThisFrame(key) && static_cast<int>(_devices.size()) >= number) {
            _activeDeviceAttribute->SetValue(_devices[number - 1]);
            return;
        }
    }
}

}  // namespace game
