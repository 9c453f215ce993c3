/*
 * Runs a car as a chain of coroutines that are started without being awaited. Drive follows the
 * navigation path, Fight latches _isFighting, and StartAttack aims and hands over to the base's
 * shoot loop, which calls back into Fire. OnLateFrame turns the turret for as long as _isAiming
 * holds, and death ends all of it through Died.
 */
#include "game/combat/units/CarController.h"

#include "engine/animation/Rigging.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/units/EnemyController.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"

namespace game {

namespace {
constexpr double AimBeforeFirstShotMs = 500;
}

void CarController::Describe(engine::Fields<CarController>& fields) {
    fields.Field("_haveWeapon", &CarController::_haveWeapon);
    fields.Field("_weapon", &CarController::_weapon);
    fields.Field("_rotateObject", &CarController::_rotateObject);
    fields.Field("_rigSwitch", &CarController::_rigSwitch);
    fields.Field("_navigationAgent", &CarController::_navigationAgent);
    fields.Field("_dustTrails", &CarController::_dustTrails);
    fields.Field("_movePoint", &CarController::_movePoint);
}

void CarController::Initialize() {
    if (_haveWeapon && _weapon) _speedAttribute = _weapon->GetAttribute<ParametersTag, SpeedAttribute>();
}

bool CarController::HasPath() const { return _navigationAgent && _navigationAgent->HasPath(); }

void CarController::OnActivate() {
    // _isMotion is never cleared, so only the first activation drives. A second one starts the
    // fight even while the car is still on its way.
    if (!_isMotion)
        Drive();
    else
        Fight();
}

void CarController::Fight() {
    if (_isFighting) return;
    // Set for an unarmed car too: it starts no attack, but later hits then return early in
    // HealthChanged.
    _isFighting = true;
    if (_haveWeapon) StartAttack();
}

void CarController::HealthChanged(float) {
    if (_isFighting) return;
    Fight();
    ActivatePartners();
}

engine::Task<> CarController::Drive() {
    _isMotion = true;
    AddEffect<MoveEffectAttribute>();
    if (_dustTrails) _dustTrails->SetActive(true);
    if (_movePoint && _navigationAgent) _navigationAgent->SetDestination(_movePoint->Position());
    // Gives the agent a frame to take up the destination; while HasPath() is still false, the wait
    // below would end at once.
    co_await engine::NextFrame{};
    co_await engine::WaitWhile([this] { return HasPath(); });
    RemoveEffect<MoveEffectAttribute>();
    if (_haveWeapon) co_return;
    // Riders attack from their seats (each unless he is dead himself); other partners are left to the hit.
    for (const engine::Ref<units::UnitController>& partner : Partners())
        if (auto rider = partner.As<EnemyController>()) rider->EnemyAgro();
}

engine::Task<> CarController::StartAttack() {
    // Checked before any state changes, so a dead car neither switches its rig on nor takes the
    // aiming effect.
    if (IsDead()) co_return;
    _isAiming = true;
    if (_rigSwitch) _rigSwitch->SetEnabled(true);
    // Dropping the path also ends the wait in Drive, which then removes the move effect.
    if (_navigationAgent) _navigationAgent->ResetPath();
    AddEffect<AimingEffectAttribute>();
    co_await engine::Delay(AimBeforeFirstShotMs);
    // The loop tests the aim and the death before its first shot, so a car destroyed during the
    // 500 ms fires nothing.
    co_await FireWhileAiming(_speedAttribute);
}

void CarController::Fire() {
    if (_weapon) _weapon->Shot();
}

void CarController::OnLateFrame() {
    if (_isAiming && _haveWeapon && _rotateObject) TurnTowardsPlayer(*_rotateObject);
}

void CarController::Died() {
    if (_dustTrails) _dustTrails->SetActive(false);
    // The riders go down with their car: the wreck sinks out of reach, and a rider left alive in it would keep his
    // encounter from ever ending.
    for (EnemyController* rider : Object().GetComponentsInChildren<EnemyController>(true)) {
        if (rider->IsDead() || !rider->Attributable()) continue;
        // Taking away the whole current value brings the health to zero: 40 minus 40, for example.
        if (auto health = rider->Attributable()->GetAttribute<ParametersTag, HealthAttribute>())
            health->DecreaseValue(health->Value());
    }
}

}  // namespace game
