#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/core/attributes/Equality.h"
#include "game/core/attributes/ValueAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// A text that may be absent (none), which is not the same as empty.
using OptionalText = std::optional<std::string>;

class StringAttribute : public ValueAttribute<OptionalText> {
    GAME_CLASS_EQUALITY(StringAttribute, IAttribute)
public:
    static void Describe(engine::Fields<StringAttribute>& fields);

    StringAttribute() = default;
    explicit StringAttribute(OptionalText value) : ValueAttribute(std::move(value)) {}

    // Nothing when the stored text is present, not empty and equal to `value` (ordinal comparison); otherwise
    // stores `value` (none included) and raises both events. So a none or empty stored text always takes the call.
    virtual void SetValue(OptionalText value);
    void SetInstance(const IAttribute* attribute) override;
    // A plain StringAttribute carrying the text.
    std::shared_ptr<IAttribute> CopyInstance() override;
};

class IdAttribute : public StringAttribute {
    GAME_CLASS_EQUALITY(IdAttribute, IAttribute)
public:
    using StringAttribute::StringAttribute;
    // An IdAttribute carrying the text.
    std::shared_ptr<IAttribute> CopyInstance() override;
};

class NameAttribute : public StringAttribute {
    GAME_CLASS_EQUALITY(NameAttribute, IAttribute)
public:
    using StringAttribute::StringAttribute;
};

}  // namespace game
