/*
 * Answers ray casts, sphere casts and sphere overlaps against the Bullet world. A ray is treated
 * as a sphere cast of radius 0, so both share one path: check the direction, sync the world, let
 * Bullet run the test and filter its hits in a callback. Results then either keeps the nearest hit
 * or gathers them all. The overlap asks the broadphase for boxes and does the exact test itself.
 * The sync has to come before the Bullet call, or moved objects would be found at their old
 * places.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsImpl.h"

namespace engine {

using detail::PhysicsSlot;
using detail::SlotKind;
using detail::ToBt;
using detail::ToGlm;

namespace {

// The filter of one query. For an overlap the origin is the centre of the sphere.
struct Query {
    Vector3 origin{0};
    float radius = 0;
    LayerMask mask;
    bool triggers = true;

    bool Sees(const Collider& c) const { return mask.Contains(c.Layer()) && (triggers || !c.IsTrigger()); }
    // A cast ignores what it starts inside (or, for a sphere, what it starts touching).
    bool StartsInside(const Collider& c) const {
        // Relies on ClosestPoint giving back the origin for a point inside the collider, which
        // makes the distance 0. With radius 0.5 a collider 0.4 away counts as touched. A cast
        // rejects such colliders, while OverlapSphere uses the same test to find its results.
        return glm::distance(c.ClosestPoint(origin), origin) <= radius + 1e-5f;
    }
    bool Accepts(const Collider* c) const { return c && Sees(*c) && !StartsInside(*c); }
    // A cheap test on the slot before Bullet looks at its shape.
    bool MaySee(const btBroadphaseProxy* proxy) const {
        const PhysicsSlot* slot = detail::SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        if (!slot) return false;
        // A body may carry several colliders on different layers, so it passes here and Accepts
        // judges the collider that was hit.
        return slot->kind == SlotKind::Body || Sees(*slot->collider);
    }
};

// The caller sets either nearest or all; with both null Record would write through a null pointer.
struct Results {
    RaycastHit* nearest = nullptr;
    std::vector<RaycastHit>* all = nullptr;
    bool found = false;

    // Keeps a hit; true when it becomes the nearest, so that the cast narrows its search to it.
    bool Record(RaycastHit hit) {
        found = true;
        // Returning false leaves the cast at its full length, so that hits farther away are
        // reported as well.
        if (all) {
            all->push_back(std::move(hit));
            return false;
        }
        *nearest = std::move(hit);
        return true;
    }
};

// The collider that a hit on `object` stands for, when the query accepts it; else null.
Collider* AcceptedCollider(const Query& query, const btCollisionObject* object,
                           const btCollisionWorld::LocalShapeInfo* shape) {
    const PhysicsSlot* slot = detail::SlotOf(object);
    // For a compound Bullet puts the number of the child that was hit into m_triangleIndex; -1
    // means that no child was named.
    const int child = shape ? shape->m_triangleIndex : -1;
    Collider* c = slot ? detail::ColliderOf(*slot, child) : nullptr;
    return query.Accepts(c) ? c : nullptr;
}

RaycastHit MakeHit(Collider& collider, const btCollisionObject* object, const btVector3& point,
                   const btVector3& normalLocal, bool normalInWorldSpace, btScalar fraction, float length) {
    // Only the rotation is applied, since a direction must not be shifted by the object's
    // position.
    const btVector3 normal = normalInWorldSpace ? normalLocal : object->getWorldTransform().getBasis() * normalLocal;
    RaycastHit hit;
    hit.collider = Ref<Collider>(collider);
    hit.point = ToGlm(point);
    hit.normal = glm::normalize(ToGlm(normal));
    // A fraction of 0.25 on a cast of length 40 gives 10. For a sphere this is how far its centre
    // travelled, not the distance from the origin to the hit point.
    hit.distance = fraction * length;
    return hit;
}

// Holds references to the query and the results, so it must not outlive the Cast call that makes
// it.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    const Query& query;
    Results& results;
    btVector3 from, to;
    float length;

    RayCallback(const Query& q, Results& r, const btVector3& f, const btVector3& t, float l)
        : query(q), results(r), from(f), to(t), length(l) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return query.MaySee(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        Collider* c = AcceptedCollider(query, r.m_collisionObject, r.m_localShapeInfo);
        // A rejected hit leaves the fraction as it was, so the collider does not hide what lies
        // behind it.
        if (!c) return m_closestHitFraction;
        // Bullet reports a ray hit by its fraction only, so the point is worked out between the
        // two ends.
        if (!results.Record(MakeHit(*c, r.m_collisionObject, from.lerp(to, r.m_hitFraction), r.m_hitNormalLocal,
                                    normalInWorldSpace, r.m_hitFraction, length)))
            return m_closestHitFraction;
        // Shortens the ray to this hit; from here on only nearer ones matter.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    const Query& query;
    Results& results;
    float length;

    SweepCallback(const Query& q, Results& r, float l) : query(q), results(r), length(l) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return query.MaySee(proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        Collider* c = AcceptedCollider(query, r.m_hitCollisionObject, r.m_localShapeInfo);
        if (!c) return m_closestHitFraction;
        // Despite its name, m_hitPointLocal is in world space for a convex sweep, so it is used
        // without a transform.
        if (!results.Record(MakeHit(*c, r.m_hitCollisionObject, r.m_hitPointLocal, r.m_hitNormalLocal,
                                    normalInWorldSpace, r.m_hitFraction, length)))
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

// Normalizes the direction, so callers may pass any length: (0, 0, 2) becomes (0, 0, 1). The
// negated comparisons also turn away NaN. maxDistance is capped in place, and the caller must use
// the capped value both as the cast's length and for the hit distances.
bool Prepare(const Vector3& direction, float& maxDistance, Vector3& unit) {
    const float length = glm::length(direction);
    if (!(length > 1e-8f) || !(maxDistance > 0)) return false;
    unit = direction / length;
    maxDistance = std::min(maxDistance, PhysicsWorld::MaxCastDistance);
    return true;
}

void SortHits(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Equal distances fall back to the instance id, so that the order does not depend on how
        // Bullet walks its tree.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->InstanceId() < b.collider->InstanceId();
    });
}

}  // namespace

namespace detail {

// One cast: a ray when the radius is 0, else a swept sphere.
static bool Cast(btDiscreteDynamicsWorld& world, const Query& query, const Vector3& unit, float length,
                 Results& results) {
    const btVector3 from = ToBt(query.origin);
    const btVector3 to = ToBt(query.origin + unit * length);
    // A sphere of radius 0 would be a poor sweep shape, and the ray test needs none.
    if (query.radius <= 0) {
        RayCallback callback(query, results, from, to, length);
        world.rayTest(from, to, callback);
    } else {
        btSphereShape sphere(query.radius);
        SweepCallback callback(query, results, length);
        const btTransform start(btQuaternion::getIdentity(), from);
        const btTransform end(btQuaternion::getIdentity(), to);
        world.convexSweepTest(&sphere, start, end, callback, 0);
    }
    return results.found;
}

}  // namespace detail

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, TriggerQuery triggers) {
    return SphereCast(origin, 0, direction, hit, maxDistance, mask, triggers);
}

std::size_t PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                                     float maxDistance, LayerMask mask, TriggerQuery triggers) {
    return SphereCastAll(origin, 0, direction, hits, maxDistance, mask, triggers);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, LayerMask mask, TriggerQuery triggers) {
    Vector3 unit;
    if (!Prepare(direction, maxDistance, unit)) return false;
    _impl->Sync();
    // A negative radius becomes 0 and so casts a ray. TriggerQuery::Default follows the world's
    // own setting; an explicit value overrides it.
    Query query{origin, std::max(radius, 0.0f), mask,
                triggers == TriggerQuery::Default ? _impl->queriesHitTriggers : triggers == TriggerQuery::Collide};
    // Hits go to a local first, so the caller's hit keeps its old value when nothing is found.
    RaycastHit nearest;
    Results results;
    results.nearest = &nearest;
    if (!detail::Cast(_impl->world, query, unit, maxDistance, results)) return false;
    hit = std::move(nearest);
    return true;
}

std::size_t PhysicsWorld::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                        std::vector<RaycastHit>& hits, float maxDistance, LayerMask mask,
                                        TriggerQuery triggers) {
    // Cleared before the checks, so a cast that is turned away leaves an empty list and not the
    // hits of an earlier one.
    hits.clear();
    Vector3 unit;
    if (!Prepare(direction, maxDistance, unit)) return 0;
    _impl->Sync();
    Query query{origin, std::max(radius, 0.0f), mask,
                triggers == TriggerQuery::Default ? _impl->queriesHitTriggers : triggers == TriggerQuery::Collide};
    Results results;
    results.all = &hits;
    detail::Cast(_impl->world, query, unit, maxDistance, results);
    SortHits(hits);
    return hits.size();
}

namespace {
struct AabbCollector final : btBroadphaseAabbCallback {
    std::vector<PhysicsSlot*>& out;
    explicit AabbCollector(std::vector<PhysicsSlot*>& o) : out(o) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (PhysicsSlot* slot = detail::SlotOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)))
            out.push_back(slot);
        // True asks Bullet to go on; false would end the search at the first box.
        return true;
    }
};
}  // namespace

std::size_t PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& colliders,
                                        LayerMask mask, TriggerQuery triggers) {
    colliders.clear();
    // Rejects negative and NaN radii but lets 0 through, which asks what contains the point.
    if (!(radius >= 0)) return 0;
    Impl& impl = *_impl;
    impl.Sync();
    const Query query{center, radius, mask,
                      triggers == TriggerQuery::Default ? impl.queriesHitTriggers : triggers == TriggerQuery::Collide};
    impl.scratchSlots.clear();
    AabbCollector collector(impl.scratchSlots);
    // The box is only a rough first pass. For radius 1 its corner lies about 1.73 from the centre,
    // so objects near it are collected here and dropped by the exact test below.
    impl.broadphase.aabbTest(ToBt(center - Vector3(radius)), ToBt(center + Vector3(radius)), collector);
    auto consider = [&](Collider* c) {
        if (c && query.Sees(*c) && query.StartsInside(*c)) colliders.push_back(c);
    };
    for (PhysicsSlot* slot : impl.scratchSlots) {
        if (slot->kind == SlotKind::Body)
            for (Collider* c : slot->colliders) consider(c);
        else
            consider(slot->collider);
    }
    // Gives a repeatable order and brings equal pointers together, which std::unique needs to
    // remove repeats.
    std::sort(colliders.begin(), colliders.end(),
              [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
    colliders.erase(std::unique(colliders.begin(), colliders.end()), colliders.end());
    return colliders.size();
}

}  // namespace engine
