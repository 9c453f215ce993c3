/*
 * Listens to the group's elements while enabled, and on each selection deselects the remembered
 * element before remembering the new one.
 */
#include "game/core/app/SelectablesHandler.h"

namespace game {

void SelectablesHandler::OnEnable() {
    for (const engine::Ref<ISelectable>& selectable : _selectables) {
        if (!selectable) continue;
        // The loop goes on because the remaining elements still need their subscriptions, so a
        // later selected element replaces an earlier one.
        if (selectable->IsSelected()) _currentSelectable = selectable;
        selectable->OnSelected().Subscribe(this, &SelectablesHandler::OnSelectableSelected);
    }
}

void SelectablesHandler::OnDisable() {
    for (const engine::Ref<ISelectable>& selectable : _selectables)
        if (selectable) selectable->OnSelected().Unsubscribe(this, &SelectablesHandler::OnSelectableSelected);
}

void SelectablesHandler::OnSelectableSelected(ISelectable& selectable) {
    if (_currentSelectable) _currentSelectable->Deselect();
    _currentSelectable = engine::Ref<ISelectable>(selectable);
}

}  // namespace game
