#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"

namespace engine {
class SceneObject;
template <class T>
class Fields;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game {

class Button;
class DatabaseManager;
class InventoryManager;
class WorkshopScreen;

// The item list of one slot: the weapon entries or the armour entries, with a highlight over the entry of the item
// the slot holds. The highlight and the entries' locks are decided each time the list is opened.
class ItemsPanel : public engine::Component {
public:
    static void Describe(engine::Fields<ItemsPanel>& fields);

    // Shows the list with the weapon entries (or the armour entries) for `hand`, whose stored item is highlighted.
    // Opening it again while it is shown decides the entries anew.
    void OpenItemsPanel(bool isWeapon, const std::string& hand);
    // Moves the highlight over an entry.
    void Selected(const engine::ui::RectTransform& layoutRect);

    // The item id the slot opened last holds (its default when none is stored); empty for an empty slot.
    const std::string& CurrentWeapon() const { return _currentWeapon; }

private:
    void Construct(DatabaseManager& databaseManager) { _databaseManager = &databaseManager; }

    engine::Ref<engine::SceneObject> _weaponItemsPanel;
    engine::Ref<engine::SceneObject> _armorItemsPanel;
    engine::Ref<engine::ui::RectTransform> _selected;
    DatabaseManager* _databaseManager = nullptr;
    std::string _currentWeapon;
};

// One entry of an item list. An entry whose item is not owned shows its lock and takes no taps; an item owned once
// and spent down to nothing still counts as owned.
class SetWeaponButton : public engine::Component {
public:
    static void Describe(engine::Fields<SetWeaponButton>& fields);

    // A weapon entry's tap: the part goes into the slot opened last (with the hands' swap rule).
    void SetWeapon();
    // An armour entry's tap.
    void SetBody();

    const std::string& PartName() const { return _partName; }

protected:
    void OnEnable() override { Refresh(); }

private:
    void Construct(InventoryManager& inventoryManager);
    engine::Routine Refresh();

    std::string _partName;
    engine::Ref<WorkshopScreen> _workshopScreen;
    engine::Ref<ItemsPanel> _itemsPanel;
    engine::Ref<engine::ui::RectTransform> _layoutRect;
    engine::Ref<game::Button> _button;
    engine::Ref<engine::SceneObject> _lock;
    InventoryManager* _inventoryManager = nullptr;
    bool _isConstructed = false;
};

}  // namespace game
