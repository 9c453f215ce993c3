/*
 * Runs a pooled shot from launch to blast. Initialize stores the shot's values and starts the
 * timed flows; OnFrame then moves the object and OnLateFrame decides whether the flight ends. Each
 * way of ending goes through Explosion, which opens the sphere and leaves OnTriggerEnter to deal
 * out the damage while CloseExplosion shuts things down in two steps. The flight number ties the
 * flows to their launch, and the two flags tell the callbacks which phase the projectile is in.
 */
#include "game/combat/weapons/Projectile.h"

#include "engine/content/Fields.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/core/audio/SingleAudioPlayer.h"

namespace game {

namespace {
// Closer than this to the target point, the projectile has arrived.
constexpr float ArrivalDistance = 1;
// The sphere stays open this long after the explosion, and the projectile is switched off this much later.
constexpr int OpenMilliseconds = 100;
// Counted from the closing of the sphere, so the object goes off 100 + 1900 = 2000 ms after the
// explosion.
constexpr int ShowMilliseconds = 1900;
}  // namespace

void Projectile::Describe(engine::Fields<Projectile>& fields) {
    fields.Field("_sphereCollider", &Projectile::_sphereCollider);
    fields.Field("_collider", &Projectile::_collider);
    fields.Field("_rigidbody", &Projectile::_rigidbody);
    fields.Field("_mesh", &Projectile::_mesh);
    fields.Field("_explosionParticle", &Projectile::_explosionParticle);
    fields.Field("_explosionSound", &Projectile::_explosionSound);
    fields.Field("_radius", &Projectile::_radius);
    fields.Field("_checkLayerMask", &Projectile::_checkLayerMask);
    fields.Operation("Explosion", &Projectile::Explosion);
}

void Projectile::Initialize(float damage, float force, float maxDistance, engine::LayerMask layerMask) {
    const std::uint64_t flight = ++_flight;
    if (_rigidbody) {
        _rigidbody->SetVelocity(engine::Vector3{0});
        _rigidbody->SetAngularVelocity(engine::Vector3{0});
    }
    _isExplosion = false;
    _isFlying = true;
    if (_sphereCollider) _sphereCollider->SetRadius(0);

    _layerMask = layerMask;
    _damage = damage;
    _force = force;
    _maxDistance = maxDistance;

    if (_sphereCollider) _sphereCollider->SetEnabled(true);
    if (_collider) _collider->SetEnabled(true);
    // Range is measured from here, so the caller must place the projectile before it calls
    // Initialize.
    _startPosition = GetTransform().Position();
    if (_mesh) _mesh->Object().SetActive(true);
    Object().SetActive(true);

    SearchTarget(flight);
    if (_rigidbody && _rigidbody->UseGravity()) Tumble(flight);
}

engine::Task<> Projectile::SearchTarget(std::uint64_t flight) {
    // Cleared before the wait, so that the point left by the previous flight cannot end this one
    // early.
    _targetPoint = engine::Vector3{0};
    co_await engine::NextFrame{};
    if (!IsCurrent(flight)) co_return;
    engine::RaycastHit hit;
    const engine::Transform& transform = GetTransform();
    // A miss leaves the zero vector, and OnLateFrame then ends the flight by distance flown.
    if (engine::Physics::Raycast(transform.Position(), transform.Forward(), hit, _maxDistance, _checkLayerMask))
        _targetPoint = hit.point;
}

engine::Task<> Projectile::Tumble(std::uint64_t flight) {
    if (_mesh) _mesh->SetLocalRotation(engine::Maths::FromEuler(engine::Vector3{0}));
    while (IsCurrent(flight) && !_isExplosion) {
        if (_mesh) _mesh->Rotate({1, 0, 0});
        co_await engine::WaitForPhysicsStep{};
    }
}

void Projectile::OnFrame() {
    if (!_isFlying || _isExplosion) return;
    engine::Transform& transform = GetTransform();
    // With a speed of 20 and a frame of 0.02 s the projectile moves 0.4 units.
    transform.Translate(transform.Forward() * (_force * GetWorld().GetTime().deltaTime));
}

void Projectile::OnLateFrame() {
    if (!_isFlying || _isExplosion) return;
    const engine::Vector3 position = GetTransform().Position();
    if (position.y < 0) {
        Explosion();
        return;
    }
    // The range test applies only while no target point is known; with one, arrival decides.
    const bool hasTarget = _targetPoint != engine::Vector3{0};
    if (!hasTarget) {
        if (glm::distance(_startPosition, position) >= _maxDistance) Explosion();
        return;
    }
    if (ReachedTarget()) Explosion();
}

bool Projectile::ReachedTarget() {
    const engine::Transform& transform = GetTransform();
    engine::RaycastHit hit;
    // The ray is cast again at each check, so the point follows what now lies ahead; a miss keeps
    // the last point found. At 0.8 units from it the projectile has arrived, at exactly 1 it has
    // not.
    if (engine::Physics::Raycast(transform.Position(), transform.Forward(), hit, _maxDistance, _checkLayerMask))
        _targetPoint = hit.point;
    return glm::distance(transform.Position(), _targetPoint) < ArrivalDistance;
}

void Projectile::OnCollisionEnter(const engine::Collision&) {
    if (_isFlying && !_isExplosion) Explosion();
}

void Projectile::Explosion() {
    if (_isExplosion) return;
    // Set before anything else, so two projectiles whose blasts reach each other do not set each
    // other off without end.
    _isExplosion = true;
    if (_mesh) _mesh->Object().SetActive(false);
    // The blast stays where it went off.
    if (_rigidbody) _rigidbody->SetVelocity(engine::Vector3{0});

    // The sphere opens from radius 0 to its full size here; what it then touches comes in through
    // OnTriggerEnter.
    if (_sphereCollider) _sphereCollider->SetRadius(_radius);
    if (_explosionParticle) _explosionParticle->Play();
    if (_explosionSound) _explosionSound->Play();
    if (_collider) _collider->SetEnabled(false);
    CloseExplosion(_flight);
}

engine::Task<> Projectile::CloseExplosion(std::uint64_t flight) {
    co_await engine::Delay(OpenMilliseconds);
    // Checked after each wait, because the projectile may have been launched again in the meantime
    // and its sphere now belongs to the new flight.
    if (!IsCurrent(flight)) co_return;
    if (_sphereCollider) _sphereCollider->SetEnabled(false);
    co_await engine::Delay(ShowMilliseconds);
    if (IsCurrent(flight)) Object().SetActive(false);
}

void Projectile::OnTriggerEnter(engine::Collider& other) {
    // In flight the sphere is closed to a point; only the open blast hits.
    if (!_isExplosion || !_sphereCollider || !_sphereCollider->Enabled()) return;
    if (!_layerMask.Contains(other.Object().Layer())) return;
    if (auto* receiver = other.Object().GetComponent<DamageReceiver>()) {
        // The second argument points from the centre of the blast to the receiver and keeps its
        // length; it is not normalised.
        receiver->ReceiveDamage(_damage, receiver->GetTransform().Position() - GetTransform().Position());
        return;
    }
    if (auto* projectile = other.Object().GetComponent<Projectile>()) projectile->Explosion();
}

}  // namespace game
