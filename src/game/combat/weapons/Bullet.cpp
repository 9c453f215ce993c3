/*
 * Flies a reusable bullet and decides how its flight ends. Initialize resets the state and starts
 * SearchTarget, which casts the aiming ray a frame later. OnFrame then moves the bullet while
 * OnLateFrame keeps the target up to date and checks for arrival. Arrival and trigger contact both
 * end in Damaged, where _isDamaged lets only one of them count.
 */
#include "game/combat/weapons/Bullet.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/combat/units/DamageReceivers.h"

namespace game {

namespace {
// Closer than this to the target point, the bullet has arrived.
constexpr float ArrivalDistance = 1;
}  // namespace

void Bullet::Describe(engine::Fields<Bullet>& fields) {
    fields.Field("_trailRenderer", &Bullet::_trailRenderer);
    fields.Field("_obstacleLayerMask", &Bullet::_obstacleLayerMask);
}

void Bullet::Initialize(float damage, float force, float maxDistance, engine::LayerMask layerMask) {
    const std::uint64_t flight = ++_flight;
    // The object is reused, so the trail of the previous flight has to go before it shows again.
    if (_trailRenderer) _trailRenderer->Clear();
    _damageReceiver = nullptr;
    _layerMask = layerMask;
    _damage = damage;
    _force = force;
    _maxDistance = maxDistance;
    _isDamaged = false;
    Object().SetActive(true);
    SearchTarget(flight);
}

engine::Task<> Bullet::SearchTarget(std::uint64_t flight) {
    // The zero vector stands for "no target point". While it holds, OnLateFrame does nothing and
    // the ending is left to the trigger contact.
    _targetPoint = engine::Vector3{0};
    co_await engine::NextFrame{};
    // The bullet may have been fired again during the wait; only the newest flight may write the
    // target.
    if (flight != _flight) co_return;
    const engine::Transform& transform = GetTransform();
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(transform.Position(), transform.Forward(), hit, _maxDistance, _layerMask)) co_return;
    _targetPoint = hit.point;
    // A hit without a receiver still sets the point, but arriving there then ends nothing.
    if (auto* receiver = hit.collider->Object().GetComponent<DamageReceiver>()) _damageReceiver = *receiver;
}

void Bullet::OnFrame() {
    if (_isDamaged) return;
    engine::Transform& transform = GetTransform();
    transform.Translate(transform.Forward() * (_force * GetWorld().GetTime().deltaTime));
}

void Bullet::OnLateFrame() {
    if (_isDamaged || _targetPoint == engine::Vector3{0}) return;
    const engine::Transform& transform = GetTransform();
    engine::RaycastHit hit;
    // Cast without a layer mask, unlike the search ray, so that walls in front of the target are
    // seen. A hit on a layer in neither mask changes nothing.
    if (engine::Physics::Raycast(transform.Position(), transform.Forward(), hit, _maxDistance)) {
        const int layer = hit.collider->Object().Layer();
        if (_layerMask.Contains(layer))
            _targetPoint = hit.point;
        else if (_obstacleLayerMask.Contains(layer))
            _damageReceiver = nullptr;  // a wall now stands between the bullet and its target
    }
    if (_damageReceiver && glm::distance(transform.Position(), _targetPoint) < ArrivalDistance)
        Damaged(_damageReceiver.Get());
}

void Bullet::OnTriggerEnter(engine::Collider& other) {
    if (_isDamaged) return;
    const int layer = other.Object().Layer();
    // Obstacles are tested first, so a layer in both masks counts as a wall.
    if (_obstacleLayerMask.Contains(layer)) {
        Damaged(nullptr);
        return;
    }
    if (!_layerMask.Contains(layer)) return;
    // A collider on a target layer but without a receiver lets the bullet fly on.
    if (auto* receiver = other.Object().GetComponent<DamageReceiver>()) Damaged(receiver);
}

void Bullet::Damaged(DamageReceiver* receiver) {
    if (_isDamaged) return;
    // Set before the switch-off and the damage, so that a call arriving from within either returns
    // at the check above.
    _isDamaged = true;
    // Held by checked reference: what the switch-off sets off may take the receiver with it.
    const engine::Ref<DamageReceiver> target(receiver);
    Object().SetActive(false);
    if (!target) return;
    target->Contact(_targetPoint);
    target->ReceiveDamage(_damage);
}

}  // namespace game
