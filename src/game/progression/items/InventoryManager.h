#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/content/DataAsset.h"
#include "engine/content/OrderedMap.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "game/core/data/RecordStore.h"
#include "game/progression/items/Item.h"

namespace game {

class ItemsManager;

// The inventory's configuration: its storage key and the items of a first start.
class InventoryConfig : public engine::DataAsset {
public:
    static void Describe(engine::Fields<InventoryConfig>& fields);

    const std::string& InventoryDatabaseKey() const { return _inventoryDatabaseKey; }
    // Each authored with a StaticsTag IdAttribute and a DynamicsTag AmountAttribute.
    const std::vector<std::shared_ptr<Item>>& InitialItems() const { return _initialItems; }

    // For configurations made in code.
    void SetInventoryDatabaseKey(std::string key) { _inventoryDatabaseKey = std::move(key); }
    std::vector<std::shared_ptr<Item>>& InitialItems() { return _initialItems; }

private:
    std::string _inventoryDatabaseKey;
    std::vector<std::shared_ptr<Item>> _initialItems;
};

// The player's owned items: one Item per item id, in the order the ids were first added; an entry is never taken
// out, also at amount 0. The whole map is saved under the configuration's key after every change, with type names
// on every object and list.
class InventoryManager : public engine::IInitializable {
public:
    static void Describe(engine::Fields<InventoryManager>& fields);

    // Loads the record; on the first start, seeds the configuration's items and saves once.
    void Initialize() override;

    // Adds to the stack of `id` (a sum stops at the bounds of the 32-bit range), or makes a new item from the
    // catalogue record (an id the catalogue lacks makes an item without an id attribute). Raises OnItemAdded with
    // the amount given, then saves.
    void AddItem(std::string_view id, std::int32_t amount);
    // When ContainsItem(id, amount): lowers the stack, raises OnItemRemoved and saves. Otherwise nothing.
    void RemoveItem(std::string_view id, std::int32_t amount);
    // The owned item of `id`, or null.
    std::shared_ptr<Item> GetItem(std::string_view id) const;
    // An entry for the id exists (also at amount 0).
    bool ContainsItem(std::string_view id) const { return GetItem(id) != nullptr; }
    // An entry exists and holds at least `amount`.
    bool ContainsItem(std::string_view id, std::int32_t amount) const;

    const engine::OrderedMap<std::shared_ptr<Item>>& Items() const { return _items; }
    // (item id, amount)
    engine::Event<const std::string&, std::int32_t>& OnItemAdded() { return _onItemAdded; }
    engine::Event<const std::string&, std::int32_t>& OnItemRemoved() { return _onItemRemoved; }

private:
    void Construct(std::shared_ptr<InventoryConfig> inventoryConfig, ItemsManager& itemsManager,
                   DatabaseManager& databaseManager, engine::Resolver& resolver);
    void Save() { _record.Save(_items); }

    std::shared_ptr<InventoryConfig> _inventoryConfig;
    ItemsManager* _itemsManager = nullptr;
    RecordStore _record;
    engine::OrderedMap<std::shared_ptr<Item>> _items;
    engine::Event<const std::string&, std::int32_t> _onItemAdded;
    engine::Event<const std::string&, std::int32_t> _onItemRemoved;
};

// Registers InventoryManager as an entry point with its configuration as "inventoryConfig".
class InventoryManagerInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<InventoryManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::shared_ptr<InventoryConfig> _inventoryConfig;
};

// A developer control for scenes: adds or removes an amount of one authored item.
class InventoryCheat : public engine::Component {
public:
    static void Describe(engine::Fields<InventoryCheat>& fields);

    void AddItem(int amount);
    void RemoveItem(int amount);

private:
    void Construct(InventoryManager& inventory) { _inventory = &inventory; }

    std::string _itemDataId;
    InventoryManager* _inventory = nullptr;
};

}  // namespace game
