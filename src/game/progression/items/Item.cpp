/*
 * Builds owned items out of attributes and reads those attributes back. The id is copied from the
 * catalogue record, while the amount and the unique id are made for each item. The readers look
 * their attribute up again on each call and fall back to an empty or zero result when it is
 * missing.
 */
#include "game/progression/items/Item.h"

#include <limits>

#include "engine/content/Fields.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/progression/items/ItemAttributes.h"

namespace game {

namespace {

// Serves both ItemData and Item, which keep their id under the same tag.
std::optional<std::string> IdOf(IAttributable& container) {
    const std::shared_ptr<IdAttribute> id = container.GetAttribute<StaticsTag, IdAttribute>();
    return id ? id->Value() : std::nullopt;
}

}  // namespace

std::optional<std::string> ItemData::Id() { return IdOf(*this); }

Item::Item(IAttributable* record, std::int32_t amount) {
    // Without a record, or with one that has no id attribute, the item is still made but gets no
    // id.
    if (record)
        if (const std::shared_ptr<IdAttribute> id = record->GetAttribute<StaticsTag, IdAttribute>())
            AddAttribute<StaticsTag, IAttribute>(nullptr, id->CopyInstance());
    AddAttribute<DynamicsTag, AmountAttribute>(
        nullptr, std::make_shared<AmountAttribute>(amount, std::numeric_limits<std::int32_t>::min(),
                                                   std::numeric_limits<std::int32_t>::max()));
    // Two items built from the same record therefore differ in this id.
    AddAttribute<DynamicsTag, UniqueIdAttribute>(nullptr, std::make_shared<UniqueIdAttribute>());
}

std::optional<std::string> Item::Id() { return IdOf(*this); }

std::shared_ptr<AmountAttribute> Item::Amount() { return GetAttribute<DynamicsTag, AmountAttribute>(); }

std::int32_t Item::AmountValue() {
    const std::shared_ptr<AmountAttribute> amount = Amount();
    return amount ? amount->Value() : 0;
}

std::string Item::UniqueId() {
    const std::shared_ptr<UniqueIdAttribute> id = GetAttribute<DynamicsTag, UniqueIdAttribute>();
    return id ? id->Value().value_or("") : "";
}

void ItemParameters::Describe(engine::Fields<ItemParameters>& fields) {
    fields.Field("_id", &ItemParameters::_id);
    fields.Field("_amount", &ItemParameters::_amount);
}

}  // namespace game
