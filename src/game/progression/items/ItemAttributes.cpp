/*
 * Makes the random ids of item instances and implements the change and copy rules of
 * ItemAttribute.
 */
#include "game/progression/items/ItemAttributes.h"

#include <array>
#include <random>

#include "engine/content/Fields.h"

namespace game {

// Writes the field directly, because this class overrides SetValue to do nothing.
UniqueIdAttribute::UniqueIdAttribute() { _value = NewGuid(); }

std::string UniqueIdAttribute::NewGuid() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        // One draw fills four bytes, lowest first: 0x11223344 becomes 44, 33, 22, 11.
        const std::uint32_t bits = device();
        for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(bits >> (8 * j));
    }
    // Only the upper bits are replaced: 0xab becomes 0x4b here, and 0xff becomes 0xbf in the next
    // line.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant
    constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Gives groups of 8, 4, 4, 4 and 12 digits: 32 digits and 4 hyphens fill the 36 reserved
        // characters.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += Digits[bytes[i] >> 4];
        text += Digits[bytes[i] & 0x0f];
    }
    return text;
}

void ItemAttribute::Describe(engine::Fields<ItemAttribute>& fields) { fields.Field("_value", &ItemAttribute::_value); }

void ItemAttribute::SetValue(const std::string& value) {
    // Setting an empty text over an empty one still raises both events.
    if (!_value.empty() && _value == value) return;
    _value = value;
    OnChanged().Raise(*this);
    const std::string stored = _value;  // a subscriber may change it; later ones still see this text
    _onValueChanged.Raise(stored);
}

void ItemAttribute::SetInstance(const IAttribute* attribute) {
    if (const auto* other = dynamic_cast<const ItemAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> ItemAttribute::CopyInstance() {
    auto copy = std::make_shared<ItemAttribute>();
    // The copy has no subscribers yet, so the events raised by SetInstance reach nobody.
    copy->SetInstance(this);
    return copy;
}

}  // namespace game
