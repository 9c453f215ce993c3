#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/OrderedMap.h"
#include "engine/injection/Container.h"
#include "game/progression/items/Item.h"

namespace game {

// The item catalogue's configuration: every item record of the game.
class ItemsConfig : public engine::DataAsset {
public:
    static void Describe(engine::Fields<ItemsConfig>& fields);

    const std::vector<std::shared_ptr<ItemData>>& ItemsDatas() const { return _itemsDatas; }
    std::vector<std::shared_ptr<ItemData>>& ItemsDatas() { return _itemsDatas; }

private:
    std::vector<std::shared_ptr<ItemData>> _itemsDatas;
};

// The item catalogue: the record of each item id. Records without an id are left out; a repeated id, or an id
// that is null, stops the catalogue from being made.
class ItemsManager : public engine::IInitializable {
public:
    static void Describe(engine::Fields<ItemsManager>& fields);

    // The record whose id is exactly `id`, or null (also for an empty id).
    std::shared_ptr<ItemData> GetItemData(std::string_view id) const;
    void Initialize() override {}

private:
    void Construct(std::shared_ptr<ItemsConfig> itemsConfig);

    std::shared_ptr<ItemsConfig> _itemsConfig;
    engine::OrderedMap<std::shared_ptr<ItemData>> _itemsDatas;
};

// Registers ItemsManager as an entry point with its configuration as "itemsConfig".
class ItemsManagerInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<ItemsManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::shared_ptr<ItemsConfig> _itemsConfig;
};

}  // namespace game
