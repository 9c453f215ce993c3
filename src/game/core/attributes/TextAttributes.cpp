/*
 * Stores optional texts; copies are filled through SetInstance, which leads to SetValue and its
 * equality rule.
 */
#include "game/core/attributes/TextAttributes.h"

namespace game {

void StringAttribute::SetValue(OptionalText value) {
    // Storing "a" over "a" stops here, while an empty text over an empty one is stored and raises
    // events again.
    if (_value && !_value->empty() && value == _value) return;
    Store(std::move(value));
}

void StringAttribute::SetInstance(const IAttribute* attribute) {
    if (const auto* other = dynamic_cast<const StringAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> StringAttribute::CopyInstance() {
    auto copy = std::make_shared<StringAttribute>();
    copy->SetInstance(this);
    return copy;
}

std::shared_ptr<IAttribute> IdAttribute::CopyInstance() {
    auto copy = std::make_shared<IdAttribute>();
    copy->SetInstance(this);
    return copy;
}

}  // namespace game
