#pragma once

#include <optional>
#include <string_view>

#include "engine/host/DeviceEvents.h"
#include "engine/input/DeviceEvents.h"
#include "engine/input/Key.h"

namespace engine {

class InputSystem;
class Window;

// Hands the window's device events to the input system: fingers as fingers, and the mouse only when it is the
// mouse, never a finger that the platform also reports as one. Key repeats are left out; keys go by name.
class InputBridge final : public IDeviceEventListener {
public:
    InputBridge(Window& window, InputSystem& input);
    ~InputBridge() override;
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    void OnDeviceEvent(const DeviceEvent& event) override;

    // The key of a name as the window gives it ("A", "1", "Return", "Left Shift", "Keypad 1"), or nothing.
    static std::optional<Key> KeyOf(std::string_view name);

private:
    Window& _window;
    InputSystem& _input;
};

}  // namespace engine
