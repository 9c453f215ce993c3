/*
 * Shows and hides a button's selected-state object and reports each change through events, while
 * ButtonLock filters clicks before they reach the base button.
 */
#include "game/ui/framework/Button.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace game {

void Button::Describe(engine::Fields<Button>& fields) {
    fields.Field("_selectedStateObject", &Button::_selectedStateObject);
    fields.Field("_isSelected", &Button::_isSelected);
    fields.Operation("Select", &Button::Select);
    fields.Operation("Deselect", &Button::Deselect);
}

// Keeps no record of the selection, so a repeated call raises the event again.
void Button::Select() {
    if (_selectedStateObject) _selectedStateObject->SetActive(true);
    _onSelected.Raise(*this);
}

void Button::Deselect() {
    if (_selectedStateObject) _selectedStateObject->SetActive(false);
    _onDeselected.Raise(*this);
}

void ButtonLock::Describe(engine::Fields<ButtonLock>& fields) {
    fields.Field("_locker", &ButtonLock::_locker);
    fields.Field("_animation", &ButtonLock::_animation);
}

void ButtonLock::PointerClick(const InputData& data) {
    // A button without a locker counts as unlocked. A dropped click plays no animation either.
    if (_locker && _locker->ActiveInHierarchy()) return;
    if (_animation) _animation->Play();
    Button::PointerClick(data);
}

}  // namespace game
