#pragma once

#include <cstdint>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"

namespace engine {
class TrailRenderer;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class DamageReceiver;

// A flying shot that damages one receiver: the one its ray found when it was fired, once it arrives there, or the
// one whose collider it enters. A wall on its obstacle layers stops it without damage, and one that comes between
// it and its target spares the target. It switches its object off when it ends, which gives it back to its pool.
//
// Each Initialize starts a new flight; the target search of an older flight leaves a newer one alone.
class Bullet : public engine::Component {
public:
    static void Describe(engine::Fields<Bullet>& fields);

    // Starts a flight from where the bullet stands: damage on arrival, speed in units per second, the length of
    // its target rays, and the layers of its targets.
    void Initialize(float damage, float force, float maxDistance, engine::LayerMask layerMask);
    // Ends the flight (only the first call of a flight counts), damaging the receiver when one is given.
    void Damaged(DamageReceiver* receiver);

    bool IsDamaged() const { return _isDamaged; }
    const engine::Vector3& TargetPoint() const { return _targetPoint; }

    // For bullets put together in code.
    void Set(engine::LayerMask obstacles, engine::Ref<engine::TrailRenderer> trail = {}) {
        _obstacleLayerMask = obstacles;
        _trailRenderer = std::move(trail);
    }

protected:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Task<> SearchTarget(std::uint64_t flight);

    engine::Ref<engine::TrailRenderer> _trailRenderer;
    engine::LayerMask _obstacleLayerMask;
    engine::Ref<DamageReceiver> _damageReceiver;
    engine::LayerMask _layerMask;
    float _damage = 0;
    float _force = 0;
    float _maxDistance = 0;
    bool _isDamaged = true;  // nothing flies before the first Initialize
    engine::Vector3 _targetPoint{0};
    std::uint64_t _flight = 0;
};

}  // namespace game
