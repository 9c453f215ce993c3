/*
 * Shrinks a control and swaps its sprite while its interactable is pressed. The pointer handlers,
 * and OnDisable too, go through Show, which acts only when the pressed state changes and keeps the
 * scale to return to.
 */
#include "game/ui/framework/PressedLook.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "game/core/input/Interactable.h"

namespace game {

void PressedLook::Describe(engine::Fields<PressedLook>& fields) {
    fields.Field("_interactable", &PressedLook::_interactable);
    fields.Field("_image", &PressedLook::_image);
    fields.Field("_pressedSprite", &PressedLook::_pressedSprite);
    fields.Field("_pressedScale", &PressedLook::_pressedScale);
}

void PressedLook::OnEnable() {
    if (!_interactable) return;
    _interactable->OnPointerDown.Subscribe(this, &PressedLook::OnPointerDownHandler);
    _interactable->OnPointerUp.Subscribe(this, &PressedLook::OnPointerUpHandler);
}

void PressedLook::OnDisable() {
    if (_interactable) {
        _interactable->OnPointerDown.Unsubscribe(this, &PressedLook::OnPointerDownHandler);
        _interactable->OnPointerUp.Unsubscribe(this, &PressedLook::OnPointerUpHandler);
    }
    // Runs even when the interactable is gone: once unsubscribed, no release would arrive to
    // restore the scale.
    Show(false);
}

void PressedLook::OnPointerDownHandler() { Show(true); }
void PressedLook::OnPointerUpHandler() { Show(false); }

void PressedLook::Show(bool pressed) {
    // Without this test a second press in a row would save the shrunken scale as the rest scale: 1
    // becomes 0.93, then 0.8649, and release would restore 0.93.
    if (pressed == _isPressed) return;
    _isPressed = pressed;
    engine::Transform& transform = Object().GetTransform();
    if (pressed) {
        _restScale = transform.LocalScale();
        transform.SetLocalScale(_restScale * _pressedScale);
    } else {
        transform.SetLocalScale(_restScale);
    }
    if (_image) _image->SetOverrideSprite(pressed ? _pressedSprite : engine::ui::Sprite{});
}

}  // namespace game
