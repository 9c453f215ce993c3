/*
 * Changes and copies integer and float attributes; increases and decreases go through SetValue,
 * which skips a number equal to the stored one.
 */
#include "game/core/attributes/NumberAttributes.h"

namespace game {

namespace {

// Keeps the low 32 bits: 2147483647 + 1 becomes -2147483648, which SetValue then clamps to the
// limits.
std::int32_t Wrapping(std::int64_t value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

}  // namespace

void IntAttribute::SetValue(std::int32_t value) {
    // Compared before clamping: with value and maximum both 100, SetValue(150) gets past this line
    // and stores 100 again.
    if (value == _value) return;
    if (value < _minValue) value = _minValue;
    if (value > _maxValue) value = _maxValue;
    Store(value);
}

void IntAttribute::IncreaseValue(std::int32_t delta) { SetValue(Wrapping(std::int64_t{_value} + delta)); }

void IntAttribute::DecreaseValue(std::int32_t delta) { SetValue(Wrapping(std::int64_t{_value} - delta)); }

void IntAttribute::SetAllValues(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const IntAttribute*>(attribute);
    if (!other) return;
    // Direct assignment bypasses Store and the clamp, so the old limits cannot alter the incoming
    // value.
    _value = other->_value;
    _minValue = other->_minValue;
    _maxValue = other->_maxValue;
}

void IntAttribute::SetInstance(const IAttribute* attribute) {
    if (const auto* other = dynamic_cast<const IntAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> IntAttribute::CopyInstance() {
    auto copy = std::make_shared<IntAttribute>();
    // Assigned directly so that the copy's own default limits do not clamp it; this object's
    // limits are not carried over.
    copy->_value = _value;
    return copy;
}

void FloatAttribute::SetValue(float value) {
    // NaN equals nothing, itself included, so it is stored every time.
    if (value == _value) return;
    Store(value);
}

void FloatAttribute::SetAllValues(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const FloatAttribute*>(attribute);
    if (!other) return;
    _value = other->_value;
    _minValue = other->_minValue;
    _maxValue = other->_maxValue;
}

void FloatAttribute::SetInstance(const IAttribute* attribute) {
    if (const auto* other = dynamic_cast<const FloatAttribute*>(attribute)) SetValue(other->_value);
}

std::shared_ptr<IAttribute> FloatAttribute::CopyInstance() {
    auto copy = std::make_shared<FloatAttribute>();
    copy->SetInstance(this);
    return copy;
}

}  // namespace game
