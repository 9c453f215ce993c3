/*
 * Moves flags between BoolAttributes: taking over an equal flag raises no event, and copying a
 * RaycastAttribute yields a plain BoolAttribute.
 */
#include "game/core/attributes/FlagAttributes.h"

namespace game {

void BoolAttribute::SetInstance(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const BoolAttribute*>(attribute);
    if (other && other->_value != _value) SetValue(other->_value);
}

std::shared_ptr<IAttribute> BoolAttribute::CopyInstance() {
    auto copy = std::make_shared<BoolAttribute>();
    copy->SetInstance(this);
    return copy;
}

}  // namespace game
