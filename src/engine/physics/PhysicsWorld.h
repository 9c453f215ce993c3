#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Layers.h"
#include "engine/scene/World.h"

namespace engine {

class Collider;
class Rigidbody;

// The simulation of one World. Make it after the World and destroy it before: it registers itself as the world's
// physics service and as its physics-phase system, so the world steps it once per fixed step (then resumes the
// flows that wait for the step). Colliders and bodies join it as they are enabled and leave as they are disabled;
// those already enabled when it is made join at once.
//
// A step: transforms that changed since the last step are taken over, the bodies move, dynamic bodies' poses are
// written back to their transforms, then trigger and collision callbacks are delivered in a fixed order. Casts take
// over changed transforms first, so they see every collider where its transform is now. Nothing here reads a
// clock; the same scene stepped the same way gives the same poses.
class PhysicsWorld final : public ISystem {
public:
    // Casts are cut to this length.
    static constexpr float MaxCastDistance = 100000.0f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The physics world of `world`, or null.
    static PhysicsWorld* Of(const World& world) { return world.FindService<PhysicsWorld>(); }

    // One step of `stepSeconds`.
    void Update(float stepSeconds) override;
    World& GetWorld() const { return _world; }

    void SetGravity(const Vector3& gravity);
    const LayerTable& Layers() const;
    // Replaces the layer table; colliders already in the world are paired afresh.
    void SetLayers(const LayerTable& layers);
    // Whether casts and overlap tests see triggers when they are asked with TriggerQuery::Default (yes at first).
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    // Casts skip colliders on layers outside `mask`, and any collider that the ray or sphere starts inside.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                 TriggerQuery triggers = TriggerQuery::Default);
    // Every hit, nearest first, into `hits` (cleared first); returns how many.
    std::size_t RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                           float maxDistance, LayerMask mask, TriggerQuery triggers = TriggerQuery::Default);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                    LayerMask mask, TriggerQuery triggers = TriggerQuery::Default);
    std::size_t SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                              std::vector<RaycastHit>& hits, float maxDistance, LayerMask mask,
                              TriggerQuery triggers = TriggerQuery::Default);
    // The colliders that touch or lie inside the sphere, ordered by instance, into `colliders` (cleared first).
    std::size_t OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& colliders, LayerMask mask,
                              TriggerQuery triggers = TriggerQuery::Default);

    // A ball joint that lets `child` swing up to `swingDegrees` away from `axis` (world space, at the moment of
    // joining) and twist up to `twistDegrees` about it, anchored at the world point `anchor`. Both bodies must be in
    // this world and dynamic. Returns its id (0: not made). A joint goes when either body leaves the world.
    int AddJoint(Rigidbody& parent, Rigidbody& child, const Vector3& anchor, const Vector3& axis, float swingDegrees,
                 float twistDegrees);
    void RemoveJoint(int id);

    std::size_t ColliderCount() const;
    std::size_t BodyCount() const;
    std::size_t JointCount() const;

private:
    friend class Collider;
    friend class Rigidbody;
    struct Impl;

    void Add(Collider& collider);
    void Remove(Collider& collider, bool destroying);
    void Changed(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body, bool destroying);
    void Changed(Rigidbody& body);

    World& _world;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
