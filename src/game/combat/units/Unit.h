#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/Tags.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class UnitsSpot;

namespace units {

// The attribute container of one fighting body. States and commands reach it as effect markers under EffectsTag;
// it is dead while it holds DeathEffectAttribute.
class Unit : public AttributableComponent {
public:
    static void Describe(engine::Fields<Unit>& fields);

    virtual void Activate() {}

    // Whether the unit holds an effect marker of class T.
    template <class T>
    bool CheckEffectsAttribute() {
        return ContainAttribute<EffectsTag, T>();
    }
};

// The component that drives one unit: its movement, aim or fire.
class UnitController : public engine::Component {
public:
    static void Describe(engine::Fields<UnitController>& fields);

    virtual void Activate() {}

    const engine::Ref<IAttributable>& Attributable() const { return _attributable; }
    void SetAttributable(engine::Ref<IAttributable> attributable) { _attributable = std::move(attributable); }

protected:
    UnitController() = default;

private:
    engine::Ref<IAttributable> _attributable;
};

}  // namespace units

// The player's body, published under "Player".
class Player : public units::Unit {
public:
    static void Describe(engine::Fields<Player>&) {}
};

// An enemy: its controller wakes at the first activation and turns aggressive at the second; its spot hears of its
// death.
class Enemy : public units::Unit {
public:
    static void Describe(engine::Fields<Enemy>& fields);

    void Activate() override;

    const engine::Ref<units::UnitController>& UnitController() const { return _unitController; }
    void SetUnitController(engine::Ref<units::UnitController> controller) { _unitController = std::move(controller); }
    const engine::Ref<game::UnitsSpot>& UnitsSpot() const { return _unitsSpot; }
    void SetUnitsSpot(engine::Ref<game::UnitsSpot> spot) { _unitsSpot = std::move(spot); }

private:
    engine::Ref<units::UnitController> _unitController;
    engine::Ref<game::UnitsSpot> _unitsSpot;
};

}  // namespace game
