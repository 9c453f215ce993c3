/*
 * Runs one entry of an item list. On enable, Refresh waits for the inventory and then decides the
 * lock, the button and whether the highlight belongs here. A tap hands the part name to the
 * workshop screen and moves the highlight to this entry.
 */
#include "game/ui/workshop/SetWeaponButton.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"
#include "game/progression/items/InventoryManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/workshop/ItemsPanel.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace game {

void SetWeaponButton::Describe(engine::Fields<SetWeaponButton>& fields) {
    fields.Field("_partName", &SetWeaponButton::_partName);
    fields.Field("_workshopScreen", &SetWeaponButton::_workshopScreen);
    fields.Field("_itemsPanel", &SetWeaponButton::_itemsPanel);
    fields.Field("_layoutRect", &SetWeaponButton::_layoutRect);
    fields.Field("_button", &SetWeaponButton::_button);
    fields.Field("_lock", &SetWeaponButton::_lock);
    fields.Inject(&SetWeaponButton::Construct);
    fields.Operation("SetWeapon", &SetWeaponButton::SetWeapon);
    fields.Operation("SetBody", &SetWeaponButton::SetBody);
}

void SetWeaponButton::Construct(InventoryManager& inventoryManager) {
    _inventoryManager = &inventoryManager;
    _isConstructed = true;
}

engine::Routine SetWeaponButton::Refresh() {
    while (!_isConstructed) co_await engine::NextFrame();
    const bool owned = _inventoryManager->ContainsItem(_partName);
    if (_button) _button->SetIsInteractable(owned);
    if (_lock) _lock->SetActive(!owned);
    // OpenItemsPanel stores the slot's item before it switches the list on, so the value is
    // current when the entry is enabled by that call.
    if (owned && _itemsPanel && _layoutRect && _itemsPanel->CurrentWeapon() == _partName)
        _itemsPanel->Selected(*_layoutRect);
}

void SetWeaponButton::SetWeapon() {
    if (_workshopScreen) _workshopScreen->SetWeapon(_partName);
    // Only the highlight moves: CurrentWeapon keeps the item from when the list was opened until
    // it is opened again.
    if (_itemsPanel && _layoutRect) _itemsPanel->Selected(*_layoutRect);
}

void SetWeaponButton::SetBody() {
    // The event carries just the part, since the body slot is implied; SetWeapon instead lets the
    // screen pick the hand from the slot it opened last.
    if (_workshopScreen) _workshopScreen->OnBodyChanged.Raise(_partName);
    if (_itemsPanel && _layoutRect) _itemsPanel->Selected(*_layoutRect);
}

}  // namespace game
