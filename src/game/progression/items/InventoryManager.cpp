/*
 * Keeps the player's items in one map by item id and saves that map whole. Initialize loads it or,
 * when there is no record, builds it from the configured items. AddItem and RemoveItem change the
 * stack first, then raise their event, then save, so subscribers already see the new amount.
 * Records for new items come from ItemsManager, and InventoryCheat forwards to the same two
 * methods. Construct has to run before Initialize, because it attaches the record.
 */
#include "game/progression/items/InventoryManager.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/progression/Saturating.h"
#include "game/progression/items/ItemAttributes.h"
#include "game/progression/items/ItemsManager.h"

namespace game {

namespace {

// A saved inventory whose items are missing cannot be played from.
void CheckItems(const engine::OrderedMap<std::shared_ptr<Item>>& items) {
    for (const auto& [id, item] : items)
        if (!item) throw std::invalid_argument("the item \"" + id + "\" is null");
}

}  // namespace

void InventoryConfig::Describe(engine::Fields<InventoryConfig>& fields) {
    fields.Field("_inventoryDatabaseKey", &InventoryConfig::_inventoryDatabaseKey);
    fields.Field("_initialItems", &InventoryConfig::_initialItems);
}

void InventoryManager::Describe(engine::Fields<InventoryManager>& fields) {
    fields.Inject(&InventoryManager::Construct, {"inventoryConfig"});
}

void InventoryManager::Construct(std::shared_ptr<InventoryConfig> inventoryConfig, ItemsManager& itemsManager,
                                 DatabaseManager& databaseManager, engine::Resolver& resolver) {
    if (!inventoryConfig) throw std::invalid_argument("InventoryManager is given no configuration (inventoryConfig)");
    _inventoryConfig = std::move(inventoryConfig);
    _itemsManager = &itemsManager;
    _record.Attach(databaseManager, resolver.Registry(), _inventoryConfig->InventoryDatabaseKey(),
                   RecordTypeNames::Everywhere);
}

void InventoryManager::Initialize() {
    // A result other than Absent keeps what was loaded, so the initial items are not given again
    // on later starts.
    if (_record.Load(_items, CheckItems) != RecordFound::Absent) return;

    // Built aside and moved in at the end, so a repeated id throws before the inventory is touched
    // or saved.
    engine::OrderedMap<std::shared_ptr<Item>> seeded;
    for (const auto& initial : _inventoryConfig->InitialItems()) {
        if (!initial) continue;
        const std::optional<std::string> id = initial->Id();
        if (!id) continue;
        if (seeded.Contains(*id))
            throw std::invalid_argument("the item \"" + *id + "\" is among the initial items twice");
        // A new item is made instead of sharing the authored one, so later stack changes do not
        // write into the configuration. The temporary pointer from GetItemData lives until the end
        // of this statement, long enough for the constructor to read the record.
        seeded.Set(*id, std::make_shared<Item>(_itemsManager->GetItemData(*id).get(), initial->AmountValue()));
    }
    _items = std::move(seeded);
    Save();
}

void InventoryManager::AddItem(std::string_view id, std::int32_t amount) {
    if (const std::shared_ptr<Item> item = GetItem(id)) {
        // A stack of 2147483640 given 10 stops at 2147483647. An item without an amount attribute
        // counts as 0, so the other branch stores the amount itself.
        if (const std::shared_ptr<AmountAttribute> stack = item->Amount())
            stack->SetValue(SaturatingAdd(stack->Value(), amount));
        else
            item->AddAttribute<DynamicsTag, AmountAttribute>(
                nullptr, std::make_shared<AmountAttribute>(amount, std::numeric_limits<std::int32_t>::min(),
                                                           std::numeric_limits<std::int32_t>::max()));
    } else {
        _items.Set(std::string(id), std::make_shared<Item>(_itemsManager->GetItemData(id).get(), amount));
    }
    // Carries the amount asked for, not the growth of the stack: in the case above it says 10
    // although the stack grew by 7.
    _onItemAdded.Raise(std::string(id), amount);
    Save();
}

void InventoryManager::RemoveItem(std::string_view id, std::int32_t amount) {
    // With 3 in the stack, removing 5 does nothing, while removing 3 leaves the entry at 0. Past
    // this check GetItem cannot return null, so the next line uses its result directly.
    if (!ContainsItem(id, amount)) return;
    if (const std::shared_ptr<AmountAttribute> stack = GetItem(id)->Amount())
        stack->SetValue(SaturatingSubtract(stack->Value(), amount));
    _onItemRemoved.Raise(std::string(id), amount);
    Save();
}

std::shared_ptr<Item> InventoryManager::GetItem(std::string_view id) const {
    const std::shared_ptr<Item>* item = _items.Find(id);
    return item ? *item : nullptr;
}

bool InventoryManager::ContainsItem(std::string_view id, std::int32_t amount) const {
    const std::shared_ptr<Item> item = GetItem(id);
    return item && item->AmountValue() >= amount;
}

void InventoryManagerInstaller::Describe(engine::Fields<InventoryManagerInstaller>& fields) {
    fields.Field("_inventoryConfig", &InventoryManagerInstaller::_inventoryConfig);
}

void InventoryManagerInstaller::Install(engine::ContainerBuilder& builder) {
    // The parameter name has to stay the same as the one in InventoryManager::Describe.
    builder.RegisterEntryPoint<InventoryManager>().WithParameter("inventoryConfig", _inventoryConfig);
}

void InventoryCheat::Describe(engine::Fields<InventoryCheat>& fields) {
    fields.Field("_itemDataId", &InventoryCheat::_itemDataId);
    fields.Inject(&InventoryCheat::Construct);
    fields.Operation("AddItem", &InventoryCheat::AddItem);
    fields.Operation("RemoveItem", &InventoryCheat::RemoveItem);
}

void InventoryCheat::AddItem(int amount) {
    // The pointer is null until Construct has run, and a call before that does nothing.
    if (_inventory) _inventory->AddItem(_itemDataId, amount);
}

void InventoryCheat::RemoveItem(int amount) {
    if (_inventory) _inventory->RemoveItem(_itemDataId, amount);
}

}  // namespace game
