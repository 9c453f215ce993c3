/*
 * Stores colours and vectors only when they differ from the stored value by more than a tiny
 * distance, so rounding noise raises no events.
 */
#include "game/core/attributes/VectorAttributes.h"

namespace game {

void ColorAttribute::SetInstance(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const ColorAttribute*>(attribute);
    if (!other) return;
    const engine::Color& a = _value;
    const engine::Color& b = other->_value;
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // A red channel differing by 0.001 gives about 1e-6, well above the limit, and is stored.
    if (dr * dr + dg * dg + db * db + da * da < SameVectorSquaredDistance) return;
    Store(b);
}

std::shared_ptr<IAttribute> ColorAttribute::CopyInstance() {
    auto copy = std::make_shared<ColorAttribute>();
    copy->SetInstance(this);
    return copy;
}

void MoveDirectionAttribute::SetValue(const engine::Vector3& value) {
    const engine::Vector3 d = _value - value;
    // Dropped steps do not add up: increasing a zero vector by 0.000001 along one axis gives 1e-12
    // each time, so it stays zero.
    if (glm::dot(d, d) < SameVectorSquaredDistance) return;
    Store(value);
}

void MoveDirectionAttribute::SetInstance(const IAttribute* attribute) {
    if (const auto* other = dynamic_cast<const MoveDirectionAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> MoveDirectionAttribute::CopyInstance() {
    auto copy = std::make_shared<MoveDirectionAttribute>();
    copy->SetInstance(this);
    return copy;
}

}  // namespace game
