#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "game/combat/units/AnimationsController.h"
#include "game/core/attributes/IAttributable.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Drives an enemy unit's animator from the unit's effect markers and from the calls of its controller and health
// handler. Each field names an animator parameter; authored values replace the defaults.
//
// While enabled it follows the unit's attribute events, under any tag: the move effect's addition and removal set
// the motion bool; the aiming effect's addition sets the aiming bool (an enemy never stops aiming); the death
// effect's addition sets the death trigger. Anything else is ignored.
class UnitAnimationsController : public AnimationsController {
public:
    static void Describe(engine::Fields<UnitAnimationsController>& fields);

    // The hit reaction: sets the trigger named by `_getDamage`.
    void GetDamage();
    // Sets the integer named by `_motionType`.
    void SetMotionType(int type);

    const engine::Ref<IAttributable>& Attributable() const { return _attributable; }
    // For units put together in code rather than from authored data; takes effect at the next enabling.
    void SetAttributable(engine::Ref<IAttributable> attributable) { _attributable = std::move(attributable); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void AttributeAdded(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    void AttributeRemoved(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);

    engine::Ref<IAttributable> _attributable;
    std::string _isMotion = "IsMotion";
    std::string _motionType = "MotionType";
    std::string _isAiming = "IsAiming";
    std::string _getDamage = "GetDamage";
    std::string _death = "Death";
};

}  // namespace game
