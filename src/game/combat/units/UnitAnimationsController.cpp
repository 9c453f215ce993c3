/*
 * Translates a unit's attribute events into animator parameters. Enabling subscribes two handlers
 * to the unit, and each handler picks the parameter by the class of the marker that was added or
 * removed. GetDamage and SetMotionType bypass the events and are called directly. Disabling takes
 * the same two handlers off again.
 */
#include "game/combat/units/UnitAnimationsController.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/core/attributes/EffectMarkers.h"

namespace game {

// Besides the unit, the fields hold parameter names, so an animator with other names needs other
// authored values and no code change.
void UnitAnimationsController::Describe(engine::Fields<UnitAnimationsController>& fields) {
    fields.Field("_attributable", &UnitAnimationsController::_attributable);
    fields.Field("_isMotion", &UnitAnimationsController::_isMotion);
    fields.Field("_motionType", &UnitAnimationsController::_motionType);
    fields.Field("_isAiming", &UnitAnimationsController::_isAiming);
    fields.Field("_getDamage", &UnitAnimationsController::_getDamage);
    fields.Field("_death", &UnitAnimationsController::_death);
}

void UnitAnimationsController::GetDamage() { SetTrigger(_getDamage); }

void UnitAnimationsController::SetMotionType(int type) { SetValue(_motionType, type); }

void UnitAnimationsController::OnEnable() {
    // The unit has to be set before enabling. A missing one stops here with the object's name in
    // the error, since the subscriptions below would have nothing to attach to.
    if (!_attributable)
        throw std::logic_error("the unit animations controller on '" + Object().Name() + "' has no unit");
    _attributable->OnAttributeAdded().Subscribe(this, &UnitAnimationsController::AttributeAdded);
    _attributable->OnAttributeRemoved().Subscribe(this, &UnitAnimationsController::AttributeRemoved);
}

void UnitAnimationsController::OnDisable() {
    // A unit that is gone raises nothing more.
    if (!_attributable) return;
    _attributable->OnAttributeAdded().Unsubscribe(this, &UnitAnimationsController::AttributeAdded);
    _attributable->OnAttributeRemoved().Unsubscribe(this, &UnitAnimationsController::AttributeRemoved);
}

// The tag is ignored and the marker's class decides. Motion and aiming are lasting states and set
// bools, while death is a single event and sets a trigger.
void UnitAnimationsController::AttributeAdded(const std::shared_ptr<ITag>&,
                                              const std::shared_ptr<IAttribute>& attribute) {
    if (dynamic_cast<const MoveEffectAttribute*>(attribute.get()))
        SetValue(_isMotion, true);
    else if (dynamic_cast<const AimingEffectAttribute*>(attribute.get()))
        SetValue(_isAiming, true);
    else if (dynamic_cast<const DeathEffectAttribute*>(attribute.get()))
        SetTrigger(_death);
}

void UnitAnimationsController::AttributeRemoved(const std::shared_ptr<ITag>&,
                                                const std::shared_ptr<IAttribute>& attribute) {
    // Only motion has a way back: removing the aiming or death marker leaves the animator as it
    // is.
    if (dynamic_cast<const MoveEffectAttribute*>(attribute.get())) SetValue(_isMotion, false);
}

}  // namespace game
