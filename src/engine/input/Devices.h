#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "engine/base/Maths.h"
#include "engine/input/DeviceEvents.h"

namespace engine {

class InputSystem;

// The devices as the input system last sampled them. Only the input system changes them, one event at a time.

// One touch slot. A finger takes the lowest free slot when it lands and keeps it until it lifts; the slot keeps
// its last position afterwards.
struct TouchState {
    bool pressed = false;
    Vector2 position{0};
    // Movement since the previous sample of this slot; back to zero in the frame after the last movement.
    Vector2 delta{0};
    // 0 while lifted.
    float pressure = 0;
};

class Touchscreen {
public:
    static constexpr int MaxTouches = 10;

    const TouchState& Touch(int slot) const { return _slots.at(static_cast<std::size_t>(slot)).state; }
    int PressedCount() const;

private:
    friend class InputSystem;
    struct Slot {
        TouchState state;
        std::int64_t finger = 0;
        std::int64_t deltaFrame = 0;
    };

    // Returns whether a slot changed. An eleventh finger, and every event of a finger that has no slot, is ignored.
    bool Apply(const FingerEvent& event, std::int64_t frame);
    int SlotOf(std::int64_t finger) const;

    std::array<Slot, MaxTouches> _slots{};
};

class Mouse {
public:
    const Vector2& Position() const { return _position; }
    // Movement since the previous sample (none for the first position reported); back to zero in the frame after
    // the last movement.
    const Vector2& Delta() const { return _delta; }
    // The wheel steps of the last scroll; back to zero in the next frame.
    const Vector2& Scroll() const { return _scroll; }

    bool IsHeld(MouseButton button) const { return _held.test(Index(button)); }
    bool WasPressedThisFrame(MouseButton button) const { return _pressedThisFrame.test(Index(button)); }
    bool WasReleasedThisFrame(MouseButton button) const { return _releasedThisFrame.test(Index(button)); }

private:
    friend class InputSystem;
    static std::size_t Index(MouseButton button) { return static_cast<std::size_t>(button); }

    Vector2 _position{0};
    Vector2 _delta{0};
    Vector2 _scroll{0};
    std::int64_t _deltaFrame = 0;
    std::int64_t _scrollFrame = 0;
    bool _seen = false;
    std::bitset<MouseButtonCount> _held;
    std::bitset<MouseButtonCount> _pressedThisFrame;
    std::bitset<MouseButtonCount> _releasedThisFrame;
};

class Keyboard {
public:
    bool IsHeld(Key key) const { return _held.test(Index(key)); }
    // A press and a release inside one frame count for both, though the key is not held at the end of it.
    bool WasPressedThisFrame(Key key) const { return _pressedThisFrame.test(Index(key)); }
    bool WasReleasedThisFrame(Key key) const { return _releasedThisFrame.test(Index(key)); }
    bool AnyKeyHeld() const { return _held.any(); }
    // The text typed in this frame, UTF-8.
    const std::string& TextThisFrame() const { return _text; }

private:
    friend class InputSystem;
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    std::bitset<KeyCount> _held;
    std::bitset<KeyCount> _pressedThisFrame;
    std::bitset<KeyCount> _releasedThisFrame;
    std::string _text;
};

struct InputDevices {
    Touchscreen touchscreen;
    Mouse mouse;
    Keyboard keyboard;
};

}  // namespace engine
