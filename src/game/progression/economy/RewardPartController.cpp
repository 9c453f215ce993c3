/*
 * Grants the part authored for the current level, using the inventory itself as the memory of what
 * was already given.
 */
#include "game/progression/economy/RewardPartController.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/levels/LevelsManager.h"

namespace game {

void RewardPartController::Describe(engine::Fields<RewardPartController>& fields) {
    fields.Field("_rewardParts", &RewardPartController::_rewardParts);
    fields.Inject(&RewardPartController::Construct);
}

void RewardPartController::Construct(LevelsManager& levelsManager, ItemsManager& itemsManager,
                                     DatabaseManager& databaseManager, InventoryManager& inventoryManager) {
    _levelsManager = &levelsManager;
    _itemsManager = &itemsManager;
    _databaseManager = &databaseManager;
    _inventoryManager = &inventoryManager;
    // Set last, since TryReward takes this flag to mean that the four pointers are usable.
    _isConstructed = true;
}

// Suspends frame by frame until Construct has run, so a call made before injection waits instead
// of failing.
engine::Task<std::shared_ptr<ItemData>> RewardPartController::TryReward() {
    while (!_isConstructed) co_await engine::NextFrame{};

    // Level 3 looks up the key "3"; a level without an entry yields null.
    const std::string* part = _rewardParts.Find(std::to_string(_levelsManager->CurrentLevel()));
    if (!part) co_return nullptr;
    std::shared_ptr<ItemData> record = _itemsManager->GetItemData(*part);
    if (!record) throw std::invalid_argument("the part reward \"" + *part + "\" is not in the item catalogue");
    const std::string id = record->Id().value_or("");
    if (_inventoryManager->ContainsItem(id)) co_return nullptr;

    // Unlocking comes before adding: if it throws, the item is still not held and a later call can
    // grant it.
    EquipmentRecords::UnlockLeftHand(*_databaseManager);
    _inventoryManager->AddItem(id, 1);
    co_return record;
}

}  // namespace game
