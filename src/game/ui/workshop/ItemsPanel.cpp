#include "game/ui/workshop/ItemsPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/core/data/DatabaseManager.h"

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

}  // namespace game
