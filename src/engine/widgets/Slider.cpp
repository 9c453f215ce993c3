/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Value, range and pointer changes end in Set, which clamps, stores, redraws and then raises the
 * event. Pointer input gets there through DragTo and SetNormalizedValue; direction and rectangle
 * changes only need UpdateVisuals.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace engine::ui {
namespace {

int AxisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

}  // namespace

float Slider::Clamped(float value) const {
    // The ends may be given in either order, but std::clamp needs lo <= hi.
    const float lo = std::min(_minValue, _maxValue);
    const float hi = std::max(_minValue, _maxValue);
    value = std::clamp(value, lo, hi);
    return _wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float clamped = Clamped(value);
    const bool changed = clamped != _value;
    _value = clamped;
    UpdateVisuals();
    // Raised last, so a listener reads the new value and finds the rectangles' anchors already
    // moved.
    if (changed && notify) OnValueChanged.Raise(_value);
}

void Slider::SetValue(float value) { Set(value, true); }

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Clamps the old value again: in a range of 0 to 10, a new minimum of 5 turns 3 into 5 and
    // raises the event, while 7 stays without one.
    Set(_value, true);
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

float Slider::NormalizedValue() const {
    if (_maxValue == _minValue) return 0;
    return std::clamp((_value - _minValue) / (_maxValue - _minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    Set(_minValue + (_maxValue - _minValue) * std::clamp(value, 0.0f, 1.0f), true);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(_value, false);
}

void Slider::UpdateVisuals() {
    const int axis = AxisOf(_direction);
    const bool reversed = Reversed(_direction);
    const float n = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get()) {
        // Across the slider's axis the anchors stay 0 and 1. At n = 0.3 a reversed fill spans 0.7
        // to 1 and the handle sits at 0.7.
        Vector2 lo(0), hi(1);
        if (reversed)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        Vector2 lo(0), hi(1);
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::DragTo(const Vector2& screenPoint) {
    RectTransform* moved = _handleRect ? _handleRect.Get() : _fillRect.Get();
    // Measured in the parent of the moved rectangle, because its anchors are fractions of that
    // parent.
    RectTransform* area = moved ? moved->ParentRect() : GetComponent<RectTransform>();
    if (!area) return;
    const std::optional<Vector2> local = UiSystem::ScreenPointToLocalPoint(*area, screenPoint);
    if (!local) return;
    const int axis = AxisOf(_direction);
    const Rect rect = area->GetRect();
    if (rect.size[axis] <= 0) return;
    // The origin is the pivot, so min is subtracted: an area 200 wide with a centred pivot has min
    // -100, and 50 gives 0.75, or 0.25 when reversed. SetNormalizedValue clamps points past the
    // ends.
    float n = ((*local)[axis] - rect.min[axis]) / rect.size[axis];
    if (Reversed(_direction)) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnUiPointerDown(const UiPointer& pointer) {
    Selectable::OnUiPointerDown(pointer);
    if (IsInteractable()) DragTo(pointer.position);
}

void Slider::OnUiPointerDrag(const UiPointer& pointer) {
    if (IsInteractable()) DragTo(pointer.position);
}

}  // namespace engine::ui
