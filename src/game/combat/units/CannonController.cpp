/*
 * Drives a gun that turns a separate part towards the player and fires a single weapon.
 * StartAttack moves it through two stages, _isAiming and then _isFighting.
 */
#include "game/combat/units/CannonController.h"

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/Tags.h"

namespace game {

namespace {
constexpr double AimBeforeFirstShotMs = 1250;
}

void CannonController::Describe(engine::Fields<CannonController>& fields) {
    fields.Field("_rotateObject", &CannonController::_rotateObject);
    fields.Field("_weapon", &CannonController::_weapon);
}

void CannonController::Initialize() {
    if (_weapon) _speedAttribute = _weapon->GetAttribute<ParametersTag, SpeedAttribute>();
}

void CannonController::HealthChanged(float) {
    // Until the cannon fights, each hit advances StartAttack by one stage and calls the partners.
    if (_isFighting) return;
    StartAttack();
    ActivatePartners();
}

engine::Task<> CannonController::StartAttack() {
    if (IsDead()) co_return;
    // The first call only starts the turning; the second adds the aiming effect and, 1.25 s later,
    // begins the firing.
    if (!_isAiming) {
        _isAiming = true;
        co_return;
    }
    if (_isFighting) co_return;
    _isFighting = true;
    AddEffect<AimingEffectAttribute>();
    co_await engine::Delay(AimBeforeFirstShotMs);
    co_await FireWhileAiming(_speedAttribute);
}

void CannonController::Fire() {
    if (_weapon) _weapon->Shot();
}

void CannonController::OnLateFrame() {
    // Turns only the authored part, so the rest of the cannon keeps its pose.
    if (_isAiming && _rotateObject) TurnTowardsPlayer(*_rotateObject);
}

}  // namespace game
