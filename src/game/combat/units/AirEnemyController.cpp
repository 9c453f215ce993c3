/*
 * Runs an aircraft as a chain of coroutines: Patrol loops over Rotate and Move, and Agro replaces
 * it with a turn to the player and then StartAttack. _isFighting ends the patrol for good, while
 * _isMotion and _isRotate are stop signals that the movement loops read once a frame. From
 * StartAttack on, _isAiming lets OnFrame keep the body on the player between volleys.
 */
#include "game/combat/units/AirEnemyController.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/weapons/EnemyWeapon.h"
#include "game/combat/weapons/TransformExtensions.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/Tags.h"

namespace game {

namespace {
constexpr double PatrolPauseMs = 1500;
constexpr double AimBeforeFirstVolleyMs = 500;
}  // namespace

void AirEnemyController::Describe(engine::Fields<AirEnemyController>& fields) {
    fields.Field("_weapons", &AirEnemyController::_weapons);
    fields.Field("_patrolPoints", &AirEnemyController::_patrolPoints);
}

void AirEnemyController::Initialize() {
    // The first weapon's speed attribute sets the firing pace for all weapons, since Fire shoots
    // them together.
    if (!_weapons.empty() && _weapons.front())
        _shotSpeedAttribute = _weapons.front()->GetAttribute<ParametersTag, SpeedAttribute>();
    if (_unit) _speedAttribute = _unit->GetAttribute<ParametersTag, SpeedAttribute>();
}

float AirEnemyController::FlightSpeed() const { return _speedAttribute ? _speedAttribute->Value() : 0.0f; }

void AirEnemyController::OnActivate() { Patrol(); }

void AirEnemyController::EnemyAgro() {
    if (!IsDead()) Agro();
}

void AirEnemyController::HealthChanged(float) {
    // Partners are called only by a hit that finds the aircraft not yet fighting; later hits do
    // nothing here.
    if (_isFighting) return;
    Agro();
    ActivatePartners();
}

engine::Task<> AirEnemyController::Patrol() {
    if (_isPatrol) {
        Agro();
        co_return;
    }
    _isPatrol = true;
    // With no points the loop is skipped, which also keeps the modulo below from dividing by zero.
    // _isPatrol stays set, so the next activation still leads to Agro.
    while (!_isFighting && !IsDead() && !_patrolPoints.empty()) {
        const engine::Ref<engine::Transform>& point = _patrolPoints[static_cast<std::size_t>(_nextPoint)];
        _nextPoint = (_nextPoint + 1) % static_cast<int>(_patrolPoints.size());
        const engine::Vector3 target = point ? point->Position() : GetTransform().Position();
        co_await Rotate(target);
        // The fight may have begun during the turn. Move would then set _isMotion again after Agro
        // had cleared it, and the aircraft would fly on.
        if (!_isFighting && !IsDead()) {
            AddEffect<MoveEffectAttribute>();
            co_await Move(target);
            RemoveEffect<MoveEffectAttribute>();
        }
        co_await engine::Delay(PatrolPauseMs);
    }
}

engine::Task<> AirEnemyController::Rotate(engine::Vector3 target) {
    if (!_unit) co_return;
    _isRotate = true;
    engine::Transform& body = _unit->GetTransform();
    const engine::Vector3 to = target - body.Position();
    // A target at the body's own position gives no direction to normalize, so the present rotation
    // becomes the goal and the loop ends at once.
    const engine::Quaternion goal =
        glm::length(to) > 1e-5f ? engine::Maths::LookRotation(glm::normalize(to)) : body.Rotation();
    while (_isRotate && _unit && engine::Maths::Angle(body.Rotation(), goal) > TurnedDegrees) {
        const float t = std::clamp(FlightSpeed() * GetWorld().GetTime().deltaTime, 0.0f, 1.0f);
        body.SetRotation(TransformExtensions::SmoothTowards(body.Rotation(), goal, t));
        co_await engine::NextFrame{};
    }
    _isRotate = false;
}

engine::Task<> AirEnemyController::Move(engine::Vector3 target) {
    if (!_unit) co_return;
    _isMotion = true;
    engine::Transform& body = _unit->GetTransform();
    const float factor = FlightSpeed() * 0.5f;
    while (_isMotion && _unit && glm::distance(body.Position(), target) > ArrivalDistance) {
        // Each frame covers a share of the remaining way: at speed 2 and 0.02 s the share is 0.02,
        // so 100 units become 98, then 96.04. Such steps never quite arrive, hence
        // ArrivalDistance; the clamp stops a long frame from overshooting.
        const float t = std::clamp(factor * GetWorld().GetTime().deltaTime, 0.0f, 1.0f);
        body.SetPosition(body.Position() + (target - body.Position()) * t);
        co_await engine::NextFrame{};
    }
}

engine::Task<> AirEnemyController::Agro() {
    if (_isFighting || IsDead()) co_return;
    _isFighting = true;
    _isMotion = false;
    _isRotate = false;
    // Gives the patrol's loops a frame to see the cleared flags before the Rotate below sets
    // _isRotate again.
    co_await engine::NextFrame{};
    if (_player) co_await Rotate(_player->GetTransform().Position());
    StartAttack();
}

engine::Task<> AirEnemyController::StartAttack() {
    // The turn takes several frames, in which the aircraft may have died.
    if (IsDead()) co_return;
    _isAiming = true;
    AddEffect<AimingEffectAttribute>();
    co_await engine::Delay(AimBeforeFirstVolleyMs);
    co_await FireWhileAiming(_shotSpeedAttribute);
}

void AirEnemyController::Fire() {
    if (!_player) return;
    const engine::Vector3 aim = _player->GetTransform().Position() + engine::Vector3(0, AimAbovePlayer, 0);
    for (const engine::Ref<EnemyWeapon>& weapon : _weapons) {
        if (!weapon) continue;
        // Each weapon is aimed from its own position, so the shots converge on one point.
        weapon->GetTransform().LookAt(aim);
        weapon->Shot();
    }
}

void AirEnemyController::OnFrame() {
    if (_isAiming && _unit) TurnTowardsPlayer(_unit->GetTransform());
}

}  // namespace game
