/*
 * Lists the authored fields of units and their controllers, and passes an enemy's activation on to
 * its controller.
 */
#include "game/combat/units/Unit.h"

#include "engine/content/Fields.h"

namespace game {

void units::Unit::Describe(engine::Fields<Unit>&) {}

void units::UnitController::Describe(engine::Fields<UnitController>& fields) {
    fields.Field("_attributable", &UnitController::_attributable);
}

void Enemy::Describe(engine::Fields<Enemy>& fields) { fields.Field("_unitController", &Enemy::_unitController); }

void Enemy::Activate() {
    // An enemy without a controller ignores the activation.
    if (_unitController) _unitController->Activate();
}

}  // namespace game
