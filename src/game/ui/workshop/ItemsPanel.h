#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
template <class T>
class Fields;
namespace ui {
class RectTransform;
}
}  // namespace engine

namespace game {

class DatabaseManager;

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

}  // namespace game
