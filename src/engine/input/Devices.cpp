/*
 * Keeps the touch slots in step with finger events. Apply finds the finger's slot through SlotOf,
 * or claims a free one when the finger lands, then writes its position, movement, pressure and the
 * frame of the change.
 */
#include "engine/input/Devices.h"

namespace engine {

int Touchscreen::PressedCount() const {
    int count = 0;
    for (const Slot& slot : _slots) count += slot.state.pressed ? 1 : 0;
    return count;
}

int Touchscreen::SlotOf(std::int64_t finger) const {
    // Only pressed slots count, since a lifted slot still holds the id of its last finger.
    for (int i = 0; i < MaxTouches; ++i)
        if (_slots[static_cast<std::size_t>(i)].state.pressed && _slots[static_cast<std::size_t>(i)].finger == finger)
            return i;
    return -1;
}

bool Touchscreen::Apply(const FingerEvent& event, std::int64_t frame) {
    int index = SlotOf(event.finger);
    if (index < 0 && event.phase == FingerEvent::Phase::Down) {
        for (int i = 0; i < MaxTouches && index < 0; ++i)
            if (!_slots[static_cast<std::size_t>(i)].state.pressed) index = i;
        if (index < 0) return false;
        Slot& slot = _slots[static_cast<std::size_t>(index)];
        slot.finger = event.finger;
        slot.state.pressed = true;
        slot.state.position = event.position;
        // The slot may still hold the place where an earlier finger lifted; measuring from there
        // would report a false jump.
        slot.state.delta = Vector2(0);
        slot.state.pressure = event.pressure;
        slot.deltaFrame = frame;
        return true;
    }
    if (index < 0) return false;
    // A second down of a finger that already touches is a move.
    Slot& slot = _slots[static_cast<std::size_t>(index)];
    // Must come before the position is overwritten: from (10, 10) to (13, 14) gives (3, 4). A lift
    // reports its last movement too.
    slot.state.delta = event.position - slot.state.position;
    slot.state.position = event.position;
    slot.deltaFrame = frame;
    if (event.phase == FingerEvent::Phase::Up) {
        slot.state.pressed = false;
        slot.state.pressure = 0;
    } else {
        slot.state.pressure = event.pressure;
    }
    return true;
}

}  // namespace engine
