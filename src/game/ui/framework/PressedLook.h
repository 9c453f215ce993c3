#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Sprite.h"

namespace engine {
class Transform;
template <class T>
class Fields;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class Interactable;

// The look of a pressed control: while its interactable is held down, its target shrinks a little and its image
// may show a pressed sprite. The look ends with the press, and when the component is disabled.
class PressedLook : public engine::Component {
public:
    static void Describe(engine::Fields<PressedLook>& fields);

    bool IsPressed() const { return _isPressed; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDownHandler();
    void OnPointerUpHandler();
    void Show(bool pressed);

    engine::Ref<Interactable> _interactable;
    engine::Ref<engine::ui::Image> _image;
    engine::ui::Sprite _pressedSprite;
    float _pressedScale = 0.93f;
    bool _isPressed = false;
    engine::Vector3 _restScale{1};
};

}  // namespace game
