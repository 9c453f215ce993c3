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
class InventoryManager;
class ItemsPanel;
class WorkshopScreen;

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
