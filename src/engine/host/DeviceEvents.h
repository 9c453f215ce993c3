#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Maths.h"

namespace engine {

enum class DeviceEventType {
    FingerDown,
    FingerMove,
    FingerUp,
    MouseDown,
    MouseMove,
    MouseUp,
    MouseWheel,
    KeyDown,
    KeyUp,
    TextInput,
    FocusGained,
    FocusLost,
};

// One event of the player's devices, as the window received it, in the engine's terms: positions are drawable pixels
// from the bottom left (the world's Screen), movement is in pixels with y up.
struct DeviceEvent {
    DeviceEventType type = DeviceEventType::MouseMove;
    double seconds = 0;  // since the window opened
    // Fingers: the finger's id, stable from down to up.
    std::int64_t finger = 0;
    // Mouse buttons: 1 left, 2 middle, 3 right.
    int button = 0;
    // True for mouse events that the platform made from a touch (and so also arrive as finger events).
    bool fromTouch = false;
    Vector2 position{0};
    Vector2 delta{0};  // movement since the last event; wheel steps for MouseWheel
    float pressure = 0;
    // Keys: the key code (printable keys are their lower-case character) and its name ("A", "Space", "Escape"),
    // which is valid during the call only, as is `text`.
    int key = 0;
    std::string_view keyName;
    bool repeat = false;
    std::string_view text;
};

// Receives every device event the window reads, before the frame that follows it. The input module plugs in here.
class IDeviceEventListener {
public:
    virtual ~IDeviceEventListener() = default;
    virtual void OnDeviceEvent(const DeviceEvent& event) = 0;
};

}  // namespace engine
