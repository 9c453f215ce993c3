/*
 * Builds the item catalogue once, in Construct, by indexing the configured records by id, and
 * answers lookups from that index. Later changes to the configuration's list do not reach the
 * index.
 */
#include "game/progression/items/ItemsManager.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"

namespace game {

void ItemsConfig::Describe(engine::Fields<ItemsConfig>& fields) {
    fields.Field("_itemsDatas", &ItemsConfig::_itemsDatas);
}

void ItemsManager::Describe(engine::Fields<ItemsManager>& fields) {
    fields.Inject(&ItemsManager::Construct, {"itemsConfig"});
}

void ItemsManager::Construct(std::shared_ptr<ItemsConfig> itemsConfig) {
    if (!itemsConfig) throw std::invalid_argument("ItemsManager is given no configuration (itemsConfig)");
    _itemsConfig = std::move(itemsConfig);
    for (const auto& record : _itemsConfig->ItemsDatas()) {
        if (!record) continue;
        const std::shared_ptr<IdAttribute> id = record->GetAttribute<StaticsTag, IdAttribute>();
        // A record without an id attribute is skipped, but one whose attribute has no text throws
        // below.
        if (!id) continue;
        const OptionalText text = id->Value();
        if (!text) throw std::invalid_argument("an item record has an id attribute without a text");
        if (_itemsDatas.Contains(*text))
            throw std::invalid_argument("the item id \"" + *text + "\" is in the catalogue twice");
        // The index shares the record with the configuration, so a change to the record's
        // attributes shows in both.
        _itemsDatas.Set(*text, record);
    }
}

std::shared_ptr<ItemData> ItemsManager::GetItemData(std::string_view id) const {
    // Returns before the lookup, so a record stored under an empty text is not found either.
    if (id.empty()) return nullptr;
    const std::shared_ptr<ItemData>* record = _itemsDatas.Find(id);
    return record ? *record : nullptr;
}

void ItemsManagerInstaller::Describe(engine::Fields<ItemsManagerInstaller>& fields) {
    fields.Field("_itemsConfig", &ItemsManagerInstaller::_itemsConfig);
}

void ItemsManagerInstaller::Install(engine::ContainerBuilder& builder) {
    // The parameter name has to stay the same as the one in ItemsManager::Describe.
    builder.RegisterEntryPoint<ItemsManager>().WithParameter("itemsConfig", _itemsConfig);
}

}  // namespace game
