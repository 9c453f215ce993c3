/*
 * Decides which objects may touch, turns Bullet's contact points into enter and exit events and
 * hands these to the components involved. CollectContacts builds a sorted list of touching pairs
 * and merges it with the list of the step before: a pair only in the new list enters, one only in
 * the old list leaves. Deliver then calls the handlers, and has to run before the next
 * CollectContacts, which clears the events. The list kept between steps must stay sorted by the
 * two instance ids, since both the lookup and the merge rely on it.
 */
#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/physics/PhysicsImpl.h"

namespace engine {

using detail::ContactEvent;
using detail::ContactEventKind;
using detail::ContactPair;
using detail::PhysicsSlot;
using detail::SlotKind;

namespace {
// A pair enters when its shapes touch or overlap; once in, it stays while Bullet keeps a contact point for it,
// which it drops a little way apart. The gap keeps a resting pair from entering again and again.
constexpr float enterDistance = 1e-4f;
// Resting bodies lose and regain their contact points as the solver settles them; a collision pair counts as
// parted only after this many steps without one. Triggers push nothing and part at once.
constexpr int collisionGraceSteps = 5;
}  // namespace

bool detail::PairFilter::Pairs(const LayerTable& layers, const PhysicsSlot& a, const PhysicsSlot& b) {
    if (a.owner == b.owner) return false;
    if (!layers.Collides(a.layer, b.layer)) return false;
    // Group 0 means no group: two slots that both have 0 go on to the next test, while two that
    // share 3 ignore each other.
    const int group = a.Group();
    if (group != 0 && group == b.Group()) return false;
    // Without a trigger at least one side must be dynamic, so static and kinematic solids make no
    // pairs among themselves.
    return a.kind == SlotKind::Trigger || b.kind == SlotKind::Trigger || a.dynamic || b.dynamic;
}

bool detail::PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    const PhysicsSlot* a = SlotOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const PhysicsSlot* b = SlotOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    return a && b && Pairs(*layers, *a, *b);
}

// Pairs hold plain collider pointers, so a collider must be forgotten before it goes away. No exit
// event is made, and erase_if keeps the rest in sorted order.
void PhysicsWorld::Impl::ForgetPairs(const Collider& collider) {
    std::erase_if(previous, [&](const ContactPair& p) { return p.a == &collider || p.b == &collider; });
}

void PhysicsWorld::Impl::CollectContacts() {
    current.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        // Bullet keeps a manifold while the two bounding boxes overlap, even when the shapes do
        // not touch.
        if (points == 0) continue;
        const PhysicsSlot* sa = detail::SlotOf(m->getBody0());
        const PhysicsSlot* sb = detail::SlotOf(m->getBody1());
        if (!sa || !sb) continue;
        for (int j = 0; j < points; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* ca = detail::ColliderOf(*sa, pt.m_index0);
            Collider* cb = detail::ColliderOf(*sb, pt.m_index1);
            if (!ca || !cb || ca == cb) continue;
            ContactPair pair;
            pair.trigger = ca->IsTrigger() || cb->IsTrigger();
            pair.distance = pt.getDistance();
            pair.point = detail::ToGlm((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal lies on B and points towards A.
            pair.normalOnA = detail::ToGlm(pt.m_normalWorldOnB);
            // The lower id comes first, so a pair has the same key whichever way round Bullet
            // lists it. With ids 9 and 4 the two are swapped, and a normal of (0, 1, 0) turns into
            // (0, -1, 0) to stay the one for the first collider.
            if (ca->InstanceId() > cb->InstanceId()) {
                std::swap(ca, cb);
                pair.normalOnA = -pair.normalOnA;
            }
            pair.a = ca;
            pair.b = cb;
            pair.lo = ca->InstanceId();
            pair.hi = cb->InstanceId();
            // A gap of 0.01 keeps a known pair alive but does not start a new one. Pairs in their
            // grace steps are still in the list, so they count as known.
            if (pair.distance > enterDistance && !std::binary_search(previous.begin(), previous.end(), pair,
                                                                     [](const ContactPair& x, const ContactPair& y) {
                                                                         return x.lo != y.lo ? x.lo < y.lo
                                                                                             : x.hi < y.hi;
                                                                     }))
                continue;
            current.push_back(pair);
        }
    }
    // One entry per pair, its deepest point first.
    std::sort(current.begin(), current.end());
    current.erase(std::unique(current.begin(), current.end(),
                              [](const ContactPair& x, const ContactPair& y) { return x.SameKey(y); }),
                  current.end());

    events.clear();
    next.clear();
    auto c = current.begin();
    auto p = previous.begin();
    while (c != current.end() || p != previous.end()) {
        const bool takeCurrent =
            p == previous.end() || (c != current.end() && (c->lo != p->lo ? c->lo < p->lo : c->hi < p->hi));
        // The fresh contact replaces the old entry, which also starts its count of missed steps
        // again.
        if (c != current.end() && p != previous.end() && c->SameKey(*p)) {
            next.push_back(*c);
            ++c;
            ++p;
        } else if (takeCurrent) {
            events.push_back({c->trigger ? ContactEventKind::TriggerEnter : ContactEventKind::CollisionEnter, *c});
            next.push_back(*c);
            ++c;
        } else {
            // A trigger pair leaves at once with an event. A collision pair is carried along for
            // five missed steps and dropped silently at the sixth; if it touches again before
            // that, no second CollisionEnter is made.
            if (p->trigger) {
                events.push_back({ContactEventKind::TriggerExit, *p});
            } else if (p->missing < collisionGraceSteps) {
                next.push_back(*p);
                ++next.back().missing;
            }
            ++p;
        }
    }
    // The merge filled next in key order, so the list is ready for the next step's binary search.
    previous.swap(next);
}

namespace {

// Logs what a handler throws and carries on, so that one failing component does not keep the
// others from their events.
template <class F>
void Guarded(Component& c, const char* what, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error("error in {} on '{}': {}", what, c.Object().Name(), e.what());
    } catch (...) {
        Log::Error("error in {} on '{}': unknown exception", what, c.Object().Name());
    }
}

}  // namespace

// Calls `call` on every enabled component of the collider's object and, when its body is elsewhere, of the body's.
template <class F>
static void ToComponentsOf(const Collider& collider, F&& call) {
    SceneObject& own = collider.Object();
    Rigidbody* body = collider.AttachedRigidbody();
    // Null when the body sits on the collider's own object, so its components are not called
    // twice.
    SceneObject* other = body && &body->Object() != &own ? &body->Object() : nullptr;
    for (SceneObject* object : {&own, other}) {
        if (!object) continue;
        const auto& components = object->Components();
        // Goes by index and reads the size again each time, because a handler may add components
        // and so move the vector's storage.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Component* c = components[i].get();
            if (c && c->IsActiveAndEnabled()) call(*c);
        }
    }
}

Vector3 PhysicsWorld::Impl::VelocityOf(const Collider& collider) const {
    const PhysicsSlot* slot = collider._slot;
    if (!slot || slot->kind != SlotKind::Body || !slot->rigid) return Vector3(0);
    // By the time of delivery the solver may have changed a dynamic body's velocity through the
    // impact, so the stored one is used instead.
    return detail::ToGlm(slot->dynamic ? slot->velocityBefore : slot->rigid->getLinearVelocity());
}

void PhysicsWorld::Impl::Deliver() {
    for (std::size_t i = 0; i < events.size(); ++i) {
        // A copy, so the event stays intact whatever the handlers do to the list.
        const ContactEvent e = events[i];
        Collider& a = *e.pair.a;
        Collider& b = *e.pair.b;
        auto live = [&] { return a.IsActiveAndEnabled() && b.IsActiveAndEnabled(); };
        // Events of a disabled collider are dropped, exits included. The loops below ask again
        // before the second side, since a handler of the first may have disabled either one.
        if (!live()) continue;
        switch (e.kind) {
            case ContactEventKind::TriggerEnter:
            case ContactEventKind::TriggerExit: {
                const bool enter = e.kind == ContactEventKind::TriggerEnter;
                const char* what = enter ? "OnTriggerEnter" : "OnTriggerExit";
                for (int side = 0; side < 2 && live(); ++side) {
                    Collider& self = side == 0 ? a : b;
                    Collider& other = side == 0 ? b : a;
                    ToComponentsOf(self, [&](Component& c) {
                        Guarded(c, what, [&] { enter ? c.OnTriggerEnter(other) : c.OnTriggerExit(other); });
                    });
                }
                break;
            }
            case ContactEventKind::CollisionEnter: {
                // Read once before any handler runs, so that both sides see the same impact even
                // if the first changes a velocity.
                const Vector3 va = VelocityOf(a), vb = VelocityOf(b);
                for (int side = 0; side < 2 && live(); ++side) {
                    Collider& self = side == 0 ? a : b;
                    Collider& other = side == 0 ? b : a;
                    Collision collision;
                    collision.collider = Ref<Collider>(other);
                    collision.rigidbody = Ref<Rigidbody>(other.AttachedRigidbody());
                    collision.point = e.pair.point;
                    collision.normal = side == 0 ? e.pair.normalOnA : -e.pair.normalOnA;
                    // Own velocity minus the other's: if a falls at (0, -5, 0) onto a resting b, a
                    // is told (0, -5, 0) and b (0, 5, 0).
                    collision.relativeVelocity = side == 0 ? va - vb : vb - va;
                    ToComponentsOf(self, [&](Component& c) {
                        Guarded(c, "OnCollisionEnter", [&] { c.OnCollisionEnter(collision); });
                    });
                }
                break;
            }
        }
    }
    events.clear();
}

}  // namespace engine
