#pragma once

#include <utility>

#include "engine/base/Event.h"
#include "game/core/attributes/IAttribute.h"

namespace game {

// Common shape of an attribute with one value: the field `_value`, the read-only Value and the typed
// OnValueChanged. Each class states its own rule for when a setter stores.
template <class V>
class ValueAttribute : public Attribute {
public:
    const V& Value() const { return _value; }
    // Raised with the value now stored, after OnChanged.
    engine::Event<const V&>& OnValueChanged() { return _onValueChanged; }

protected:
    ValueAttribute() = default;
    explicit ValueAttribute(V value) : _value(std::move(value)) {}

    // Stores `value`, then raises OnChanged with this attribute and OnValueChanged with the value now stored.
    void Store(V value) {
        _value = std::move(value);
        OnChanged().Raise(*this);
        const V stored = _value;  // a subscriber may change the attribute; later ones still see this value
        _onValueChanged.Raise(stored);
    }

    V _value{};

private:
    engine::Event<const V&> _onValueChanged;
};

}  // namespace game
