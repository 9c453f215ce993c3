/*
 * Turns handler calls into events, with flags that record what is in progress. The events carry no
 * argument, so an accepted call stores its sample before raising. PointerDown opens a press,
 * OnFrame adds up its duration and starts the hold, and PointerUp closes it and derives the click.
 */
#include "game/core/input/Interactable.h"

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace game {

void Interactable::SetActive(bool active) { Object().SetActive(active); }

void Interactable::PointerEnter(const InputData& data) {
    if (!_isInteractable) return;
    _isMove = true;
    _inputData = data;
    OnPointerEnter.Raise();
}

void Interactable::PointerMove(const InputData& data) {
    if (!_isInteractable || !_isMove) return;
    _inputData = data;
    OnPointerMove.Raise();
}

void Interactable::PointerExit(const InputData& data) {
    if (!_isInteractable) return;
    _isMove = false;
    _inputData = data;
    OnPointerExit.Raise();
}

void Interactable::PointerDown(const InputData& data) {
    if (!_isInteractable) return;
    _pressTime = 0;
    _isPress = true;
    _isDrag = true;
    _inputData = data;
    OnPointerDown.Raise();
}

void Interactable::PointerDrag(const InputData& data) {
    if (!_isInteractable || !_isDrag) return;
    _inputData = data;
    OnPointerDrag.Raise();
}

void Interactable::PointerHold(const InputData& data) {
    if (!_isInteractable) return;
    // Set before the event is raised, and cleared by PointerUp, so OnFrame cannot start a second
    // hold in the same press.
    _isHold = true;
    _inputData = data;
    OnPointerHold.Raise();
}

void Interactable::PointerUp(const InputData& data) {
    if (!_isInteractable || !_isPress) return;
    // Kept aside for the click check, because the press state is reset before subscribers hear of
    // the release.
    const float pressTime = _pressTime;
    _isPress = false;
    _isHold = false;
    _isDrag = false;
    _pressTime = 0;
    _inputData = data;
    OnPointerUp.Raise();
    // A sample without a touch (one made in code) has no known movement.
    const float offset = data.GetTouch() ? glm::length(data.GetTouch()->AbsoluteDelta()) : 0.0f;
    // With the default thresholds, a press at (100, 100) released at (103, 104) after 0.3 s has an
    // offset of 5 and clicks; released at (106, 100) it has 6 and does not.
    if (pressTime <= _clickThresholdTime + TimeTolerance && offset <= _clickThresholdOffset) PointerClick(data);
}

void Interactable::PointerClick(const InputData& data) {
    if (!_isInteractable) return;
    _inputData = data;
    OnPointerClick.Raise();
}

void Interactable::ClearAllPointerEvent() {
    ClearOnPointerEnterEvent();
    ClearOnPointerMoveEvent();
    ClearOnPointerExitEvent();
    ClearOnPointerPressEvent();
    ClearOnPointerReleaseEvent();
    ClearOnPointerDragEvent();
    ClearOnPointerHoldEvent();
    ClearOnPointerClickEvent();
}

// No new sample arrives with a frame, so the hold passes on the last one stored.
void Interactable::OnFrame() {
    if (!_isInteractable) return;
    if (_isPress) _pressTime += GetWorld().GetTime().deltaTime;
    // Only a press can be held: an idle target's press time is 0, which an authored hold time of 0 would meet.
    if (_isPress && !_isHold && _pressTime + TimeTolerance >= _holdThresholdTime) PointerHold(_inputData);
}

}  // namespace game
