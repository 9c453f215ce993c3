/*
 * Compares the stored contact with the sample's to choose the event, and raises it last so that
 * subscribers see the finished state.
 */
#include "game/core/input/Touch.h"

namespace game {

void Touch::Update(const Pointer& pointer) {
    engine::Event<Touch&>* event = nullptr;
    if (!_contact && pointer.Contact) {
        _contact = true;
        _currentPosition = _initPosition = _finalPosition = pointer.Position;
        event = &Press;
    } else if (pointer.Contact) {
        _currentPosition = pointer.Position;
        event = &Hold;
    } else {
        _contact = false;
        _currentPosition = _finalPosition = pointer.Position;
        event = &Release;
    }
    // Pressed at (100, 100) and now at (110, 95), this gives (10, -5).
    _absoluteDelta = _currentPosition - _initPosition;
    _delta = pointer.Delta;
    _pressure = pointer.Pressure;
    event->Raise(*this);
}

}  // namespace game
