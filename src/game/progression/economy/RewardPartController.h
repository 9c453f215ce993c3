#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/combat/weapons/EquipmentRecords.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class DatabaseManager;
class InventoryManager;
class ItemData;
class ItemsManager;
class LevelsManager;

// The level part reward of the workshop: the item authored for the current level number ("1", "2", ...) is granted
// once, and unlocks the left-hand slot.
class RewardPartController : public engine::Component {
public:
    static void Describe(engine::Fields<RewardPartController>& fields);

    // The storage key of the left-hand weapon choice, which a granted part unlocks.
    static constexpr std::string_view LeftHand = EquipmentRecords::LeftHand;

    // Once injected: when the current level names an item the inventory does not hold yet (also at amount 0),
    // unlocks the left hand (a left hand that is unlocked already keeps its weapon), adds 1 of the item and yields
    // its record; otherwise null. An item that the catalogue lacks is an error of the task.
    engine::Task<std::shared_ptr<ItemData>> TryReward();

    bool IsConstructed() const { return _isConstructed; }
    // The item id for each level number; for controllers made in code.
    engine::OrderedMap<std::string>& RewardParts() { return _rewardParts; }

private:
    void Construct(LevelsManager& levelsManager, ItemsManager& itemsManager, DatabaseManager& databaseManager,
                   InventoryManager& inventoryManager);

    engine::OrderedMap<std::string> _rewardParts;
    LevelsManager* _levelsManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    InventoryManager* _inventoryManager = nullptr;
    bool _isConstructed = false;
};

}  // namespace game
