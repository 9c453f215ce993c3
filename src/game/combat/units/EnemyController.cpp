/*
 * Moves a foot soldier through Patrol, Agro and StartAttack, each a coroutine, and ends in the
 * base's shoot loop. _isPatrol and _isFighting are the latches between the stages: a second Patrol
 * call turns into Agro, and Agro setting _isFighting is what makes the patrol loop stop. Riders
 * skip the walking and go straight from Agro to the attack.
 */
#include "game/combat/units/EnemyController.h"

#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Transform.h"
#include "game/combat/units/UnitAnimationsController.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/Tags.h"

namespace game {

namespace {
// A share of the agent's own speed: an agent set to 4 patrols at 1.4.
constexpr float PatrolPace = 0.35f;
constexpr double PatrolPauseMs = 1500;
constexpr double AimBeforeFirstShotMs = 1250;
}  // namespace

void EnemyController::Describe(engine::Fields<EnemyController>& fields) {
    fields.Field("_enemyInCar", &EnemyController::_enemyInCar);
    fields.Field("_navigationAgent", &EnemyController::_navigationAgent);
    fields.Field("_weapon", &EnemyController::_weapon);
    fields.Field("_patrolPoints", &EnemyController::_patrolPoints);
    fields.Field("_attackPoint", &EnemyController::_attackPoint);
    fields.Field("_unitAnimationsController", &EnemyController::_unitAnimationsController);
}

void EnemyController::Initialize() {
    if (_weapon) _speedAttribute = _weapon->GetAttribute<ParametersTag, SpeedAttribute>();
    // Remembered before Patrol slows the agent, so that Agro can restore the full speed. A rider's
    // value stays 0 and is not used.
    if (!_enemyInCar && _navigationAgent) _motionSpeed = _navigationAgent->Speed();
}

void EnemyController::OnActivate() {
    if (!_enemyInCar) Patrol();
}

void EnemyController::EnemyAgro() {
    if (!IsDead()) Agro();
}

void EnemyController::HealthChanged(float) {
    if (_isFighting) return;
    // Agro sets _isFighting before it first suspends, so another hit arriving while the partners
    // wake returns at the guard above.
    Agro();
    ActivatePartners();
}

bool EnemyController::HasPath() const { return _navigationAgent && _navigationAgent->HasPath(); }

void EnemyController::SetMotionType(int type) {
    if (_unitAnimationsController) _unitAnimationsController->SetMotionType(type);
}

engine::Task<> EnemyController::Patrol() {
    if (_isPatrol) {
        Agro();
        co_return;
    }
    SetMotionType(0);
    if (_navigationAgent) _navigationAgent->SetSpeed(_motionSpeed * PatrolPace);
    _isPatrol = true;
    while (!_isFighting && !IsDead()) {
        // Without points the soldier keeps the patrol's pace where he stands.
        if (_patrolPoints.empty()) co_return;
        const engine::Ref<engine::Transform>& point = _patrolPoints[static_cast<std::size_t>(_nextPoint)];
        // Advanced before the walk, so _nextPoint already names the point after the current one;
        // with three points the order is 0, 1, 2, 0.
        _nextPoint = (_nextPoint + 1) % static_cast<int>(_patrolPoints.size());
        AddEffect<MoveEffectAttribute>();
        if (point && _navigationAgent) _navigationAgent->SetDestination(point->Position());
        co_await engine::WaitWhile([this] { return HasPath(); });
        // Once the soldier fights, the move effect belongs to Agro, and removing it here could cut
        // it off during his run.
        if (!_isFighting) RemoveEffect<MoveEffectAttribute>();
        co_await engine::Delay(PatrolPauseMs);
    }
}

engine::Task<> EnemyController::Agro() {
    // Death clears _isFighting, so the IsDead() test is needed as well to keep a body from turning
    // aggressive again.
    if (_isFighting || IsDead()) co_return;
    _isFighting = true;
    if (_enemyInCar) {
        StartAttack();
        co_return;
    }
    SetMotionType(1);
    if (_navigationAgent) _navigationAgent->SetSpeed(_motionSpeed);
    AddEffect<MoveEffectAttribute>();
    // Without an attack point no new destination is set: he finishes the path he is on, if there
    // is one, and fights from there.
    if (_attackPoint && _navigationAgent) _navigationAgent->SetDestination(_attackPoint->Position());
    co_await engine::WaitWhile([this] { return HasPath(); });
    RemoveEffect<MoveEffectAttribute>();
    StartAttack();
}

engine::Task<> EnemyController::StartAttack() {
    // The run may have taken a while, and he can have died on the way.
    if (IsDead()) co_return;
    // With the agent off, navigation no longer steers him while OnFrame turns him towards the
    // player.
    if (!_enemyInCar && _navigationAgent) _navigationAgent->SetEnabled(false);
    _isAiming = true;
    AddEffect<AimingEffectAttribute>();
    co_await engine::Delay(AimBeforeFirstShotMs);
    co_await FireWhileAiming(_speedAttribute);
}

void EnemyController::Fire() {
    if (_weapon) _weapon->Shot();
}

void EnemyController::OnFrame() {
    if (_isAiming && _unit) TurnTowardsPlayer(_unit->GetTransform());
}

void EnemyController::OnDisable() {
    // Ends the shoot loop at its next check; the base call then withdraws the subscriptions.
    _isAiming = false;
    EnemyControllerBase::OnDisable();
}

}  // namespace game
