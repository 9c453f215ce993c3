#include "game/core/attributes/RenderAttributes.h"

namespace game {

void SpriteAttribute::SetInstance(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const SpriteAttribute*>(attribute);
    if (!other) return;
    const engine::Sprite& a = _value;
    const engine::Sprite& b = other->_value;
    const bool same = ReferencedObject(a.texture) == ReferencedObject(b.texture) && a.rect == b.rect &&
                      a.pivot == b.pivot && a.pixelsPerUnit == b.pixelsPerUnit;
    if (!same) Store(b);
}

}  // namespace game
