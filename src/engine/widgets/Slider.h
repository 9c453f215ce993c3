#pragma once

#include <array>
#include <utility>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
constexpr auto EnumNames(SliderDirection) {
    return std::array{
        std::pair{SliderDirection::LeftToRight, "LeftToRight"}, std::pair{SliderDirection::RightToLeft, "RightToLeft"},
        std::pair{SliderDirection::BottomToTop, "BottomToTop"}, std::pair{SliderDirection::TopToBottom, "TopToBottom"}};
}

// A value between a minimum and a maximum, shown by a fill rectangle that spans its parent from the start up to
// the value, and a handle rectangle placed at the value. Dragging in the handle's (or fill's) parent rectangle sets
// the value while it is interactable. The value always stays inside the range, also when the range changes;
// OnValueChanged hears every change but those made without notice.
class Slider : public Selectable {
public:
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    // 0 at the minimum to 1 at the maximum (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);

    void OnUiPointerDown(const UiPointer& pointer) override;
    void OnUiPointerDrag(const UiPointer& pointer) override;

    static void Describe(Fields<Slider>& fields);

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float Clamped(float value) const;
    void UpdateVisuals();
    void DragTo(const Vector2& screenPoint);

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    Ref<RectTransform> _fillRect;
    Ref<RectTransform> _handleRect;
};

}  // namespace engine::ui
