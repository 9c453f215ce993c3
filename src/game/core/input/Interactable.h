#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "game/core/input/InputData.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Something the player can touch: every UI element, and the on-screen joystick. The input manager finds the target
// under each finger and calls its pointer handlers; the target turns them into eight events and derives holds and
// clicks from timing and movement. Subscribers read the sample that raised an event from GetInputData().
//
// A press lasts from PointerDown to PointerUp; drags pass while it lasts. The hold fires once per press, in the
// first frame at which the press has lasted the hold time (scaled game time, counted by the per-frame step while the
// component runs). The up is followed by a click when the press lasted at most the click time and the release lies
// at most the click offset (screen pixels) from the press. Hovering (PointerEnter to PointerExit, moves between)
// is independent of pressing. While not interactable every handler and the per-frame step do nothing.
class Interactable : public engine::Component {
public:
    static void Describe(engine::Fields<Interactable>& fields);

    bool IsInteractable() const { return _isInteractable; }
    // The sample of the last handler call that was accepted.
    const InputData& GetInputData() const { return _inputData; }

    float ClickThresholdOffset() const { return _clickThresholdOffset; }
    float ClickThresholdTime() const { return _clickThresholdTime; }
    float HoldThresholdTime() const { return _holdThresholdTime; }
    // For targets put together in code rather than from authored data.
    void SetThresholds(float clickOffset, float clickTime, float holdTime) {
        _clickThresholdOffset = clickOffset;
        _clickThresholdTime = clickTime;
        _holdThresholdTime = holdTime;
    }

    // Activates or deactivates this component's scene object.
    virtual void SetActive(bool active);
    // The press in progress, if any, stays as it is.
    virtual void SetIsInteractable(bool interactable) { _isInteractable = interactable; }

    // The pointer handlers, called by the input manager (and by the hold timing and the up, for hold and click).
    virtual void PointerEnter(const InputData& data);
    virtual void PointerMove(const InputData& data);
    virtual void PointerExit(const InputData& data);
    virtual void PointerDown(const InputData& data);
    virtual void PointerDrag(const InputData& data);
    virtual void PointerHold(const InputData& data);
    virtual void PointerUp(const InputData& data);
    virtual void PointerClick(const InputData& data);

    // Each drops every subscriber of one event.
    virtual void ClearOnPointerEnterEvent() { OnPointerEnter.Clear(); }
    virtual void ClearOnPointerMoveEvent() { OnPointerMove.Clear(); }
    virtual void ClearOnPointerExitEvent() { OnPointerExit.Clear(); }
    virtual void ClearOnPointerPressEvent() { OnPointerDown.Clear(); }
    virtual void ClearOnPointerDragEvent() { OnPointerDrag.Clear(); }
    virtual void ClearOnPointerHoldEvent() { OnPointerHold.Clear(); }
    virtual void ClearOnPointerReleaseEvent() { OnPointerUp.Clear(); }
    virtual void ClearOnPointerClickEvent() { OnPointerClick.Clear(); }
    virtual void ClearAllPointerEvent();

    engine::Event<> OnPointerEnter;
    engine::Event<> OnPointerMove;
    engine::Event<> OnPointerExit;
    engine::Event<> OnPointerDown;
    engine::Event<> OnPointerDrag;
    engine::Event<> OnPointerHold;
    engine::Event<> OnPointerUp;
    engine::Event<> OnPointerClick;

    // Thresholds are met within this many seconds, so that frame steps that add up to a threshold meet it despite
    // the rounding of their sum (thirty steps of 1/60 s in single precision come to slightly more than 0.5 s).
    static constexpr float TimeTolerance = 1e-5f;

protected:
    // The hold timing.
    void OnFrame() override;
    // Nothing here; subclasses that override them call these.
    void OnEnable() override {}
    void OnDisable() override {}

private:
    bool _isInteractable = true;
    float _clickThresholdOffset = 5;
    float _clickThresholdTime = 0.5f;
    float _holdThresholdTime = 1;
    bool _isPress = false;
    bool _isHold = false;
    bool _isMove = false;
    bool _isDrag = false;
    float _pressTime = 0;
    InputData _inputData;
};

}  // namespace game
