#include "game/ui/workshop/ItemsPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/core/data/DatabaseManager.h"
#include "game/progression/items/InventoryManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace game {

void ItemsPanel::Describe(engine::Fields<ItemsPanel>& fields) {
    fields.Field("_weaponItemsPanel", &ItemsPanel::_weaponItemsPanel);
    fields.Field("_armorItemsPanel", &ItemsPanel::_armorItemsPanel);
    fields.Field("_selected", &ItemsPanel::_selected);
    fields.Inject(&ItemsPanel::Construct);
}

void ItemsPanel::OpenItemsPanel(bool isWeapon, const std::string& hand) {
    _currentWeapon = _databaseManager ? EquipmentRecords::Shown(*_databaseManager, hand) : "";
    Object().SetActive(true);
    // Until an entry holds the slot's item; an empty slot highlights none.
    if (_selected) _selected->Object().SetActive(false);
    // Each list is switched off first, so that the entries of the one shown decide their state anew.
    if (_weaponItemsPanel) _weaponItemsPanel->SetActive(false);
    if (_armorItemsPanel) _armorItemsPanel->SetActive(false);
    if (isWeapon && _weaponItemsPanel) _weaponItemsPanel->SetActive(true);
    if (!isWeapon && _armorItemsPanel) _armorItemsPanel->SetActive(true);
}

void ItemsPanel::Selected(const engine::ui::RectTransform& layoutRect) {
    if (!_selected) return;
    _selected->SetAnchoredPosition(layoutRect.AnchoredPosition());
    _selected->Object().SetActive(true);
}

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
    if (owned && _itemsPanel && _layoutRect && _itemsPanel->CurrentWeapon() == _partName)
        _itemsPanel->Selected(*_layoutRect);
}

void SetWeaponButton::SetWeapon() {
    if (_workshopScreen) _workshopScreen->SetWeapon(_partName);
    if (_itemsPanel && _layoutRect) _itemsPanel->Selected(*_layoutRect);
}

void SetWeaponButton::SetBody() {
    if (_workshopScreen) _workshopScreen->OnBodyChanged.Raise(_partName);
    if (_itemsPanel && _layoutRect) _itemsPanel->Selected(*_layoutRect);
}

}  // namespace game
