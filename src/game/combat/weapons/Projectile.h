#pragma once

#include <cstdint>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"

namespace engine {
class Collider;
class ParticleSystem;
class Rigidbody;
class SphereCollider;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class SingleAudioPlayer;

// A flying shot that explodes: it flies straight along its forward direction and explodes on arrival at the point
// its ray found, on contact, at its range, below ground level (height 0) or when something shoots it. Its explosion
// opens a trigger sphere for 100 ms that damages every receiver on the shooter's layers inside it (once per entry)
// and sets off other projectiles there; 2 s after the explosion the projectile switches its object off, which
// gives it back to its pool.
//
// Each Initialize starts a new flight. The timed flows of a flight (the target search, the tumbling, the closing of
// the sphere and the switch-off) end quietly when a newer flight has begun, so a pooled projectile that flies again
// is never closed, tumbled or switched off by what its earlier flight left waiting.
class Projectile : public engine::Component {
public:
    static void Describe(engine::Fields<Projectile>& fields);

    // Starts a flight from where the projectile stands: damage to each receiver of the explosion, flight speed in
    // units per second, range (also the length of the target ray), and the layers the explosion affects.
    void Initialize(float damage, float force, float maxDistance, engine::LayerMask layerMask);
    // Explodes once per flight; later calls do nothing.
    void Explosion();

    bool IsExploded() const { return _isExplosion; }
    // The point it flies at; the zero vector while none is known.
    const engine::Vector3& TargetPoint() const { return _targetPoint; }
    float Damage() const { return _damage; }

    // For projectiles put together in code.
    void Set(engine::Ref<engine::SphereCollider> sphere, engine::Ref<engine::Collider> body,
             engine::Ref<engine::Rigidbody> rigidbody, engine::Ref<engine::Transform> mesh, float radius,
             engine::LayerMask checkLayers) {
        _sphereCollider = std::move(sphere);
        _collider = std::move(body);
        _rigidbody = std::move(rigidbody);
        _mesh = std::move(mesh);
        _radius = radius;
        _checkLayerMask = checkLayers;
    }
    void SetEffects(engine::Ref<engine::ParticleSystem> particle, engine::Ref<SingleAudioPlayer> sound) {
        _explosionParticle = std::move(particle);
        _explosionSound = std::move(sound);
    }

protected:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    bool IsCurrent(std::uint64_t flight) const { return flight == _flight; }
    engine::Task<> SearchTarget(std::uint64_t flight);
    engine::Task<> Tumble(std::uint64_t flight);
    engine::Task<> CloseExplosion(std::uint64_t flight);
    bool ReachedTarget();

    engine::Ref<engine::SphereCollider> _sphereCollider;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Transform> _mesh;
    engine::Ref<engine::ParticleSystem> _explosionParticle;
    engine::Ref<SingleAudioPlayer> _explosionSound;
    float _radius = 1;
    engine::LayerMask _checkLayerMask;
    engine::LayerMask _layerMask;
    float _damage = 0;
    float _force = 0;
    float _maxDistance = 0;
    bool _isExplosion = false;
    bool _isFlying = false;  // initialised at least once: an uninitialised projectile neither flies nor explodes
    engine::Vector3 _startPosition{0};
    engine::Vector3 _targetPoint{0};
    std::uint64_t _flight = 0;  // flights begun; a flow of an older flight leaves the projectile alone
};

}  // namespace game
