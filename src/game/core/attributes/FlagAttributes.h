#pragma once

#include <memory>

#include "game/core/attributes/Equality.h"
#include "game/core/attributes/ValueAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class BoolAttribute : public ValueAttribute<bool> {
    GAME_CLASS_EQUALITY(BoolAttribute, IAttribute)
public:
    static void Describe(engine::Fields<BoolAttribute>& fields);

    BoolAttribute() = default;
    explicit BoolAttribute(bool value) : ValueAttribute(value) {}

    // Always stores and raises both events, also when the flag is unchanged.
    virtual void SetValue(bool value) { Store(value); }
    // SetValue with the argument's flag, only when it differs from the stored one.
    void SetInstance(const IAttribute* attribute) override;
    // A plain BoolAttribute carrying the flag.
    std::shared_ptr<IAttribute> CopyInstance() override;
};

// Compares as a BoolAttribute: it declares no equality of its own.
class RaycastAttribute : public BoolAttribute {
public:
    using BoolAttribute::BoolAttribute;
};

}  // namespace game
