/*
 * Lets callers cast and test overlaps without holding a physics world. Each query looks up the
 * current world's physics afresh and passes its arguments on. When there is none, the queries
 * report a miss or an empty list, so callers need no check of their own.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Collider.h"

namespace engine::Physics {

namespace {
// HasCurrent is asked first, so World::Current is called only when a world exists; callers here
// take null to mean no physics.
PhysicsWorld* Current() { return World::HasCurrent() ? PhysicsWorld::Of(World::Current()) : nullptr; }
}  // namespace

LayerMask DefaultCastLayers() {
    if (PhysicsWorld* physics = Current()) return physics->Layers().DefaultCastMask();
    // A freshly built table answers without a world: every layer except NoCastsLayer.
    return LayerTable().DefaultCastMask();
}

bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, LayerMask mask,
             TriggerQuery triggers) {
    PhysicsWorld* physics = Current();
    // With no physics world the call is skipped and `hit` keeps what the caller put in it.
    return physics && physics->Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
             TriggerQuery triggers) {
    // The full overload needs somewhere to write its hit; here it is dropped and only the yes or
    // no is returned.
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                                   TriggerQuery triggers) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* physics = Current()) physics->RaycastAll(origin, direction, hits, maxDistance, mask, triggers);
    return hits;
}

bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                LayerMask mask, TriggerQuery triggers) {
    PhysicsWorld* physics = Current();
    return physics && physics->SphereCast(origin, radius, direction, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, float maxDistance,
                                      LayerMask mask, TriggerQuery triggers) {
    std::vector<RaycastHit> hits;
    if (PhysicsWorld* physics = Current())
        physics->SphereCastAll(origin, radius, direction, hits, maxDistance, mask, triggers);
    return hits;
}

std::vector<Ref<Collider>> OverlapSphere(const Vector3& center, float radius, LayerMask mask, TriggerQuery triggers) {
    std::vector<Ref<Collider>> result;
    PhysicsWorld* physics = Current();
    if (!physics) return result;
    std::vector<Collider*> found;
    physics->OverlapSphere(center, radius, found, mask, triggers);
    result.reserve(found.size());
    // Raw pointers become Refs before they leave this function. Each one is dereferenced, so the
    // world must not put null in the list.
    for (Collider* c : found) result.emplace_back(*c);
    return result;
}

}  // namespace engine::Physics
