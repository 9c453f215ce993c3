/*
 * Hides an icon's lock once the inventory holds its item, checking on each enable after waiting,
 * frame by frame, for Construct to supply the inventory.
 */
#include "game/ui/workshop/IconRoadmap.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/progression/items/InventoryManager.h"

namespace game {

void IconRoadmap::Describe(engine::Fields<IconRoadmap>& fields) {
    fields.Field("_itemName", &IconRoadmap::_itemName);
    fields.Field("_lock", &IconRoadmap::_lock);
    fields.Inject(&IconRoadmap::Construct);
}

void IconRoadmap::Construct(InventoryManager& inventoryManager) {
    _inventoryManager = &inventoryManager;
    // Set after the pointer, because Refresh uses the inventory once it sees this flag.
    _isConstructed = true;
}

engine::Routine IconRoadmap::Refresh() {
    while (!_isConstructed) co_await engine::NextFrame();
    if (_lock && _inventoryManager->ContainsItem(_itemName)) _lock->SetActive(false);
}

}  // namespace game
