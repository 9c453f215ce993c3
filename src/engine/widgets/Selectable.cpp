/*
 * Combines pointer events, the widget's own flag and its canvas groups into one state and puts
 * that state's look on a graphic. The pointer handlers record hover and press and call ApplyState,
 * which asks State and sets a tint or a sprite. OnLateFrame compares State with the look last
 * shown, so a change in a group above also reaches the screen.
 */
#include "engine/widgets/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    ApplyState();
}

bool Selectable::IsInteractable() const { return _interactable && GroupStateOf(Object()).interactable; }

SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Pressed comes before hover, so a widget held down while the pointer leaves it stays Pressed
    // until the release.
    if (_pressed) return SelectionState::Pressed;
    if (_hovered) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = _targetGraphic.Get()) return graphic;
    return GetComponent<Graphic>();
}

void Selectable::OnUiPointerEnter(const UiPointer&) {
    _hovered = true;
    ApplyState();
}

void Selectable::OnUiPointerExit(const UiPointer&) {
    _hovered = false;
    ApplyState();
}

void Selectable::OnUiPointerDown(const UiPointer&) {
    if (!IsInteractable()) return;
    _pressed = true;
    ApplyState();
}

void Selectable::OnUiPointerUp(const UiPointer&) {
    // Cleared even while not interactable, so a widget locked during a press does not come back
    // pressed once unlocked.
    _pressed = false;
    ApplyState();
}

void Selectable::OnEnable() { ApplyState(); }

void Selectable::OnDisable() {
    _hovered = _pressed = false;
    ApplyState();
}

void Selectable::OnLateFrame() {
    // _applied stays false while there is no target, so this tries again until a graphic turns up.
    if (!_applied || State() != _shown) ApplyState();
}

void Selectable::ApplyState() {
    Graphic* target = TargetGraphic();
    if (!target) return;
    const SelectionState state = IsActiveAndEnabled() ? State() : SelectionState::Normal;
    _shown = state;
    _applied = true;
    if (_transition == Transition::ColorTint) {
        Color tint = _colors.normal;
        if (state == SelectionState::Highlighted) tint = _colors.highlighted;
        if (state == SelectionState::Pressed) tint = _colors.pressed;
        if (state == SelectionState::Disabled) tint = _colors.disabled;
        const float m = _colors.multiplier;
        target->SetStateTint({tint.r * m, tint.g * m, tint.b * m, tint.a * m});
    } else if (_transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(target)) {
            // Stays empty for Normal, which lifts the override of an earlier state.
            Sprite sprite;
            if (state == SelectionState::Highlighted) sprite = _spriteState.highlighted;
            if (state == SelectionState::Pressed) sprite = _spriteState.pressed;
            if (state == SelectionState::Disabled) sprite = _spriteState.disabled;
            image->SetOverrideSprite(std::move(sprite));
        }
    }
}

}  // namespace engine::ui
