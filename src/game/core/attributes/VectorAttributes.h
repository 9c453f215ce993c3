#pragma once

#include <memory>

#include "engine/base/Maths.h"
#include "game/core/attributes/Equality.h"
#include "game/core/attributes/ValueAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Two vectors or colours closer than this, in squared distance, count as the same (the single-precision square
// of 1e-5).
inline constexpr float SameVectorSquaredDistance = 9.9999994e-11f;

// A colour; it has no setter of its own, only SetInstance.
class ColorAttribute : public ValueAttribute<engine::Color> {
    GAME_CLASS_EQUALITY(ColorAttribute, IAttribute)
public:
    static void Describe(engine::Fields<ColorAttribute>& fields);

    ColorAttribute() : ValueAttribute(engine::Color{0, 0, 0, 0}) {}
    explicit ColorAttribute(engine::Color value) : ValueAttribute(value) {}

    // Takes over the argument's colour unless it is the same within SameVectorSquaredDistance over the four
    // channels.
    void SetInstance(const IAttribute* attribute) override;
    std::shared_ptr<IAttribute> CopyInstance() override;
};

// A 3-vector with bounds that are data only: nothing clamps.
class MoveDirectionAttribute : public ValueAttribute<engine::Vector3> {
    GAME_CLASS_EQUALITY(MoveDirectionAttribute, IAttribute)
public:
    static void Describe(engine::Fields<MoveDirectionAttribute>& fields);

    MoveDirectionAttribute() = default;
    MoveDirectionAttribute(engine::Vector3 value, engine::Vector3 minValue, engine::Vector3 maxValue)
        : ValueAttribute(value), _minValue(minValue), _maxValue(maxValue) {}

    const engine::Vector3& MinValue() const { return _minValue; }
    const engine::Vector3& MaxValue() const { return _maxValue; }

    // Nothing when within SameVectorSquaredDistance of the stored vector; else stores it and raises both events.
    virtual void SetValue(const engine::Vector3& value);
    virtual void SetMaxValue(const engine::Vector3& value) { _maxValue = value; }
    virtual void SetMinValue(const engine::Vector3& value) { _minValue = value; }
    virtual void IncreaseValue(const engine::Vector3& delta) { SetValue(_value + delta); }
    virtual void DecreaseValue(const engine::Vector3& delta) { SetValue(_value - delta); }

    void SetInstance(const IAttribute* attribute) override;
    // A new MoveDirectionAttribute carrying the vector; its bounds are zero.
    std::shared_ptr<IAttribute> CopyInstance() override;

protected:
    engine::Vector3 _minValue{0};
    engine::Vector3 _maxValue{0};
};

}  // namespace game
