#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "game/core/attributes/Equality.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/TextAttributes.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The stack size of an owned item. Items give it the whole 32-bit range, so SetValue never clamps an amount.
class AmountAttribute : public IntAttribute {
    GAME_CLASS_EQUALITY(AmountAttribute, IAttribute)
public:
    AmountAttribute() = default;
    // Stored as given: no clamping, no events.
    AmountAttribute(std::int32_t value, std::int32_t minValue, std::int32_t maxValue)
        : IntAttribute(value, minValue, maxValue) {}
};

// The id of one owned item instance: a new random version-4 GUID ("xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx", lowercase)
// when made. Setters leave it as it is; only reading a saved record restores a stored id.
class UniqueIdAttribute : public StringAttribute {
    GAME_CLASS_EQUALITY(UniqueIdAttribute, IAttribute)
public:
    UniqueIdAttribute();
    void SetValue(OptionalText value) override {}

    // A new GUID; every call draws fresh bits from the system's random device, so ids stay unique across runs.
    static std::string NewGuid();
};

// An item id for authored data; no part of the game makes one. It declares no equality: two are equal only when
// they are the same attribute.
class ItemAttribute : public Attribute {
public:
    static void Describe(engine::Fields<ItemAttribute>& fields);

    const std::string& Value() const { return _value; }
    // Raised with the text now stored, after OnChanged.
    engine::Event<const std::string&>& OnValueChanged() { return _onValueChanged; }

    // Nothing when the stored text is not empty and equals `value`; otherwise stores it and raises both events.
    void SetValue(const std::string& value);
    void SetInstance(const IAttribute* attribute) override;
    std::shared_ptr<IAttribute> CopyInstance() override;

private:
    std::string _value;
    engine::Event<const std::string&> _onValueChanged;
};

}  // namespace game
