/*
 * Takes over another sprite attribute's picture and borders, raising events only when the sprites
 * differ.
 */
#include "game/core/attributes/RenderAttributes.h"

namespace game {

void SpriteAttribute::SetInstance(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const SpriteAttribute*>(attribute);
    if (!other) return;
    if (other->_value != _value) Store(other->_value);
}

}  // namespace game
