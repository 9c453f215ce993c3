#pragma once

#include <cstdint>
#include <memory>

#include "game/core/attributes/Equality.h"
#include "game/core/attributes/ValueAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// A 32-bit integer kept within its bounds by SetValue. Restoring authored or saved fields does not clamp.
class IntAttribute : public ValueAttribute<std::int32_t> {
    GAME_CLASS_EQUALITY(IntAttribute, IAttribute)
public:
    static void Describe(engine::Fields<IntAttribute>& fields);

    IntAttribute() = default;
    IntAttribute(std::int32_t value, std::int32_t minValue, std::int32_t maxValue)
        : ValueAttribute(value), _minValue(minValue), _maxValue(maxValue) {}

    std::int32_t MinValue() const { return _minValue; }
    std::int32_t MaxValue() const { return _maxValue; }

    // Nothing when `value` itself equals the stored value. Else stores it raised to the minimum, then lowered to
    // the maximum (so the maximum wins when the bounds cross), and raises both events even when the clamped result
    // is the old value.
    void SetValue(std::int32_t value);
    // The stored value plus or minus `delta`, wrapping around in two's complement, then SetValue.
    void IncreaseValue(std::int32_t delta);
    void DecreaseValue(std::int32_t delta);
    // Copies value and bounds as stored, without clamping or events, from an IntAttribute (or derived).
    void SetAllValues(const IAttribute* attribute);

    // SetValue with the argument's value, clamped into this attribute's bounds.
    void SetInstance(const IAttribute* attribute) override;
    // A new IntAttribute with this value and bounds 0.
    std::shared_ptr<IAttribute> CopyInstance() override;

protected:
    std::int32_t _minValue = 0;
    std::int32_t _maxValue = 0;
};

class LevelAttribute : public IntAttribute {
    GAME_CLASS_EQUALITY(LevelAttribute, IAttribute)
public:
    using IntAttribute::IntAttribute;
};

// A float with bounds that are data only: nothing clamps.
class FloatAttribute : public ValueAttribute<float> {
    GAME_CLASS_EQUALITY(FloatAttribute, IAttribute)
public:
    static void Describe(engine::Fields<FloatAttribute>& fields);

    FloatAttribute() = default;
    FloatAttribute(float value, float minValue, float maxValue)
        : ValueAttribute(value), _minValue(minValue), _maxValue(maxValue) {}

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }

    // Nothing when equal to the stored value; else stores it and raises both events.
    virtual void SetValue(float value);
    // Store the bound; no events, the value is untouched.
    virtual void SetMaxValue(float value) { _maxValue = value; }
    virtual void SetMinValue(float value) { _minValue = value; }
    virtual void IncreaseValue(float delta) { SetValue(_value + delta); }
    virtual void DecreaseValue(float delta) { SetValue(_value - delta); }
    // Copies value and bounds as stored, without events, from a FloatAttribute (or derived).
    void SetAllValues(const IAttribute* attribute);

    void SetInstance(const IAttribute* attribute) override;
    // A plain FloatAttribute, also for the subtypes, carrying the value; its bounds are 0.
    std::shared_ptr<IAttribute> CopyInstance() override;

protected:
    float _minValue = 0;
    float _maxValue = 0;
};

class HealthAttribute : public FloatAttribute {
    GAME_CLASS_EQUALITY(HealthAttribute, IAttribute)
public:
    using FloatAttribute::FloatAttribute;
};

class SpeedMotionAttribute : public FloatAttribute {
    GAME_CLASS_EQUALITY(SpeedMotionAttribute, IAttribute)
public:
    using FloatAttribute::FloatAttribute;
};

class SpeedRotationAttribute : public FloatAttribute {
    GAME_CLASS_EQUALITY(SpeedRotationAttribute, IAttribute)
public:
    using FloatAttribute::FloatAttribute;
};

}  // namespace game
