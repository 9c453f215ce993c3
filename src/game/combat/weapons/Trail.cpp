#include "game/combat/weapons/Trail.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/weapons/Projectile.h"

namespace game {

namespace {
// Within this distance of its target a tracer has arrived.
constexpr float ArrivalDistance = 2;
// The final sweep: its radius, and how far past the arrival point it reaches.
constexpr float SweepRadius = 0.1f;
constexpr float SweepDistance = 10;
// A tracer that found nothing on arrival stays visible this long.
constexpr int LingerMilliseconds = 1000;
}  // namespace

void Trail::Describe(engine::Fields<Trail>& fields) {
    fields.Field("_maxDistance", &Trail::_maxDistance);
    fields.Field("_speed", &Trail::_speed);
}

void Trail::OnWake() { Wake(); }

void Trail::Wake() { _trailRenderer = GetComponent<engine::TrailRenderer>(); }

void Trail::OnEnable() { _travelled = 0; }

void Trail::OnFrame() { Step(GetWorld().GetTime().deltaTime); }

void Trail::Step(float deltaSeconds) {
    engine::Transform& transform = GetTransform();
    const float step = _speed * deltaSeconds;
    transform.Translate(transform.Forward() * step);
    _travelled += step < 0 ? -step : step;
}

void Trail::OnLateFrame() {
    if (_travelled >= _maxDistance) Object().SetActive(false);
}

void BulletTrail::Describe(engine::Fields<BulletTrail>& fields) {
    fields.Field("_forceDirectionPoint", &BulletTrail::_forceDirectionPoint);
}

void BulletTrail::Initialize(engine::Vector3 target, float damage, float maxDistance, float force,
                             engine::LayerMask layerMask) {
    const std::uint64_t flight = ++_flight;
    if (_trailRenderer) _trailRenderer->Clear();
    _damage = damage;
    _maxDistance = maxDistance;
    _speed = force;
    _layerMask = layerMask;
    _target = target;
    _travelled = 0;
    Object().SetActive(true);
    Fly(flight);
}

bool BulletTrail::HasArrived() const {
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 ahead = _target - transform.Position();
    // A fast tracer may step from more than the arrival distance before the target to more than it beyond.
    return glm::length(ahead) <= ArrivalDistance || glm::dot(ahead, transform.Forward()) < 0;
}

engine::Task<> BulletTrail::Fly(std::uint64_t flight) {
    while (!HasArrived()) {
        co_await engine::WaitForPhysicsStep{};
        // A newer flight, or a tracer hidden meanwhile (its distance flown, or switched off from outside).
        if (flight != _flight || !Object().ActiveInHierarchy()) co_return;
    }
    const engine::Transform& transform = GetTransform();
    const engine::Vector3 forward = transform.Forward();
    // The sweep starts no nearer than the arrival distance short of the target, along the tracer's line: a tracer
    // checked only on physics steps may already touch what it aims at, or have stepped past it, and a sweep that
    // starts inside a collider does not see it.
    const float ahead = glm::dot(_target - transform.Position(), forward);
    const engine::Vector3 origin =
        transform.Position() - forward * (ahead < ArrivalDistance ? ArrivalDistance - ahead : 0.0f);
    Hit(origin);
    if (!Object().ActiveSelf()) co_return;
    co_await engine::Delay(LingerMilliseconds);
    if (flight == _flight) Hide();
}

void BulletTrail::Hit(engine::Vector3 origin) {
    engine::RaycastHit hit;
    if (!engine::Physics::SphereCast(origin, SweepRadius, GetTransform().Forward(), hit, SweepDistance, _layerMask))
        return;
    engine::SceneObject& object = hit.collider->Object();
    if (auto* receiver = object.GetComponent<DamageReceiver>()) {
        const engine::Transform& from = _forceDirectionPoint ? *_forceDirectionPoint : GetTransform();
        receiver->Contact(hit.point);
        receiver->ReceiveDamage(_damage, receiver->GetTransform().Position() - from.Position());
        Hide();
        return;
    }
    if (auto* projectile = object.GetComponent<Projectile>()) {
        projectile->Explosion();
        Hide();
    }
}

void BulletTrail::Hide() { Object().SetActive(false); }

void Beam::Describe(engine::Fields<Beam>& fields) {
    fields.Field("_maxDistance", &Beam::_maxDistance);
    fields.Field("_stopLayers", &Beam::_stopLayers);
}

void Beam::OnWake() { _trailRenderer = GetComponent<engine::TrailRenderer>(); }

void Beam::OnEnable() {
    _shown = false;
    _length = 0;
}

void Beam::OnLateFrame() {
    // The first frame's end, once whoever fired it has placed it at the muzzle and turned it.
    if (_shown) return;
    _shown = true;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 origin = transform.Position();
    const engine::Vector3 forward = transform.Forward();
    engine::RaycastHit hit;
    _length = engine::Physics::Raycast(origin, forward, hit, _maxDistance, _stopLayers) ? hit.distance : _maxDistance;
    if (!_trailRenderer) return;
    // Both ends at once: the ribbon is the line between them, all of one age.
    const double now = GetWorld().GetTime().time;
    _trailRenderer->Clear();
    _trailRenderer->emitting = true;
    _trailRenderer->Record(now);
    transform.SetPosition(origin + forward * _length);
    _trailRenderer->Record(now);
    _trailRenderer->emitting = false;
}

}  // namespace game
