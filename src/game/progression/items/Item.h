#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/attributes/Attributable.h"
#include "game/core/attributes/AttributableAsset.h"
#include "game/core/attributes/Equality.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class AmountAttribute;
class UniqueIdAttribute;

// An authored catalogue record of one item kind. Everything it says is in its attributes: the id (StaticsTag
// IdAttribute), the display name (StaticsTag StringAttribute), the icon and the starting weapon or armour values
// (ParametersTag).
class ItemData : public AttributableAssetData {
public:
    // The id text, or nothing when the record has no id.
    std::optional<std::string> Id();

    // Item records compare by class: any two are equal, whatever their attributes.
    GAME_DATA_EQUALITY(ItemData)
};

// One owned stack of one item kind: a copy of its record's id (StaticsTag IdAttribute; absent when made without a
// record), its amount (DynamicsTag AmountAttribute, over the whole 32-bit range) and an id of this one instance
// (DynamicsTag UniqueIdAttribute). Saved as its attribute dictionary alone.
class Item : public Attributable {
public:
    // Amount 0 and no id: the form a saved item is read into, which then takes the saved dictionary whole.
    Item() : Item(nullptr, 0) {}
    explicit Item(std::int32_t amount) : Item(nullptr, amount) {}
    explicit Item(IAttributable* record) : Item(record, 0) {}
    Item(IAttributable* record, std::int32_t amount);

    std::optional<std::string> Id();
    // The stack's amount attribute, or null when the item has none.
    std::shared_ptr<AmountAttribute> Amount();
    // Its amount; 0 without an amount attribute.
    std::int32_t AmountValue();
    std::string UniqueId();
};

// An (item id, amount) pair, authored in quest rewards and saved with them.
class ItemParameters {
public:
    static void Describe(engine::Fields<ItemParameters>& fields);

    ItemParameters() = default;
    ItemParameters(std::string id, std::int32_t amount) : _id(std::move(id)), _amount(amount) {}

    const std::string& Id() const { return _id; }
    std::int32_t Amount() const { return _amount; }

private:
    std::string _id;
    std::int32_t _amount = 0;
};

}  // namespace game
