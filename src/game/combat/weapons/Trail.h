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

// A streak that flies straight along its forward direction at its speed and switches its object off (back to its
// pool) once it has travelled its maximum distance. The distance is counted from each activation, so a pooled
// streak placed at another muzzle flies its full distance again wherever its parent stands or moves.
class Trail : public engine::Component {
public:
    static void Describe(engine::Fields<Trail>& fields);

    float Speed() const { return _speed; }
    float MaxDistance() const { return _maxDistance; }
    float Travelled() const { return _travelled; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // The streak's own start: its renderer is taken once, when it wakes.
    virtual void Wake();
    // One frame's flight.
    virtual void Step(float deltaSeconds);

    engine::Ref<engine::TrailRenderer> _trailRenderer;
    float _maxDistance = 100;
    float _speed = 100;
    float _travelled = 0;
};

// An enemy's tracer: it flies at a point its weapon's ray found and, on arrival (within 2 units, or once it has
// stepped past it), sweeps 10 units on: a receiver found there is hit and the tracer hides at once, a projectile
// found there explodes, and with neither the tracer hides a second later.
//
// Each Initialize starts a new flight; the arrival flow of an older flight leaves a newer one alone.
class BulletTrail : public Trail {
public:
    static void Describe(engine::Fields<BulletTrail>& fields);

    void Initialize(engine::Vector3 target, float damage, float maxDistance, float force, engine::LayerMask layerMask);

    const engine::Vector3& Target() const { return _target; }

    // For tracers put together in code.
    void SetForceDirectionPoint(engine::Ref<engine::Transform> point) { _forceDirectionPoint = std::move(point); }

private:
    engine::Task<> Fly(std::uint64_t flight);
    bool HasArrived() const;
    void Hit(engine::Vector3 origin);
    void Hide();

    engine::Ref<engine::Transform> _forceDirectionPoint;
    float _damage = 0;
    engine::LayerMask _layerMask;
    engine::Vector3 _target{0};
    std::uint64_t _flight = 0;
};

// A hitscan shot's beam: on the first frame after it comes on it reaches from where it stands along its forward to
// the first collider on its stop layers, or its maximum distance with none there, and its renderer shows that whole
// line at once as one ribbon that thins and fades over the renderer's time.
class Beam : public engine::Component {
public:
    static void Describe(engine::Fields<Beam>& fields);

    float MaxDistance() const { return _maxDistance; }
    // The length of the beam shown since it came on; 0 before its first frame.
    float Length() const { return _length; }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;

private:
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    float _maxDistance = 200;
    engine::LayerMask _stopLayers;
    float _length = 0;
    bool _shown = false;
};

}  // namespace game
