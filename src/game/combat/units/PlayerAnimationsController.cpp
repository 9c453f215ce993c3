/*
 * Feeds an animator from the attributes of a unit. Markers that come and go change its parameters
 * at that moment, while the walking speed is read anew each frame from the move direction fetched
 * in OnEnable. Without an attributable at enabling there is no subscription.
 */
#include "game/combat/units/PlayerAnimationsController.h"

#include <glm/geometric.hpp>

#include "engine/content/Fields.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/VectorAttributes.h"

namespace game {

void PlayerAnimationsController::Describe(engine::Fields<PlayerAnimationsController>& fields) {
    fields.Field("_attributable", &PlayerAnimationsController::_attributable);
}

void PlayerAnimationsController::OnEnable() {
    if (!_attributable) return;
    // Fetched once per enabling; if the unit has no move direction at this point, OnFrame leaves
    // the speed parameter alone.
    _moveDirectionAttribute = _attributable->GetAttribute<DynamicsTag, MoveDirectionAttribute>();
    _attributable->OnAttributeAdded().Subscribe(this, &PlayerAnimationsController::AttributeAdd);
    _attributable->OnAttributeRemoved().Subscribe(this, &PlayerAnimationsController::AttributeRemove);
}

void PlayerAnimationsController::OnDisable() {
    if (!_attributable) return;
    _attributable->OnAttributeAdded().Unsubscribe(this, &PlayerAnimationsController::AttributeAdd);
    _attributable->OnAttributeRemoved().Unsubscribe(this, &PlayerAnimationsController::AttributeRemove);
}

void PlayerAnimationsController::AttributeAdd(const std::shared_ptr<ITag>&,
                                              const std::shared_ptr<IAttribute>& attribute) {
    if (dynamic_cast<const MoveEffectAttribute*>(attribute.get()))
        SetValue(IsMotion, true);
    else if (dynamic_cast<const DeathEffectAttribute*>(attribute.get()))
        SetTrigger(Death);
}

// Death has no counterpart here, because it is set as a trigger and not as a lasting value.
void PlayerAnimationsController::AttributeRemove(const std::shared_ptr<ITag>&,
                                                 const std::shared_ptr<IAttribute>& attribute) {
    if (dynamic_cast<const MoveEffectAttribute*>(attribute.get())) SetValue(IsMotion, false);
}

void PlayerAnimationsController::OnFrame() {
    // A direction of (0.3, 0, 0.4) gives 0.5, and a zero direction gives 0.
    if (_moveDirectionAttribute) SetValue(MotionSpeed, glm::length(_moveDirectionAttribute->Value()));
}

}  // namespace game
