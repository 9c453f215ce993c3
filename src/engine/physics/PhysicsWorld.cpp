/*
 * Keeps a Bullet world in step with the scene's colliders and bodies, each of which is tied to a
 * slot by raw pointers in both directions. The Add, Remove and Changed methods edit the slots and
 * mark them dirty; Sync brings Bullet up to date later, before a step or before a joint is made.
 * Update then runs forces, simulation, write-back and contacts in a fixed order. Whatever frees a
 * slot must first clear or redirect the component pointers that lead to it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/physics/PhysicsImpl.h"
#include "engine/scene/Scene.h"

namespace engine {

using detail::PhysicsSlot;
using detail::SlotKind;

namespace {
// Visits the enabled colliders or bodies of a hierarchy, parents first.
template <class C, class F>
void VisitEnabled(SceneObject& object, F&& visit) {
    // An inactive object ends the walk for its whole subtree, while a disabled component on an
    // active object is merely passed over.
    if (!object.ActiveInHierarchy()) return;
    for (C* c : object.GetComponents<C>())
        if (c->IsActiveAndEnabled()) visit(*c);
    for (Transform* child : object.GetTransform().Children()) VisitEnabled<C>(child->Object(), visit);
}
}  // namespace

// The filter keeps a pointer to this Impl's own table, so later tables have to be assigned into
// `layers` and not put elsewhere.
PhysicsWorld::Impl::Impl(PhysicsWorld& owner) : self(owner) {
    filter.layers = &layers;
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(detail::ToBt(gravity));
    // Static colliders are placed one by one when they move; only moving bodies are swept each step.
    world.setForceUpdateAllAabbs(false);
}

// `slots` and `joints` are declared after `world` and so would be destroyed before it. Constraints
// and objects are detached here, while Bullet's pointers to them still lead somewhere; joints go
// first because they refer to the bodies.
PhysicsWorld::Impl::~Impl() {
    for (auto& joint : joints) world.removeConstraint(joint.constraint.get());
    joints.clear();
    for (auto& slot : slots) TakeOut(*slot);
}

PhysicsWorld::PhysicsWorld(World& world) : _world(world), _impl(std::make_unique<Impl>(*this)) {
    // Throwing here leaves the constructor unfinished, so ~PhysicsWorld does not run and the
    // registration of the existing physics world stays as it was.
    if (PhysicsWorld::Of(world)) throw std::logic_error("this world has a physics world already");
    world.SetService<PhysicsWorld>(this);
    world.AddSystem(FramePhase::Physics, *this);
    // Bodies first, so that the colliders that are already enabled join the bodies they belong to.
    std::vector<Scene*> scenes = world.Scenes();
    scenes.push_back(&world.PersistentScene());
    for (Scene* scene : scenes)
        for (SceneObject* root : scene->Roots()) VisitEnabled<Rigidbody>(*root, [&](Rigidbody& b) { Add(b); });
    for (Scene* scene : scenes)
        for (SceneObject* root : scene->Roots()) VisitEnabled<Collider>(*root, [&](Collider& c) { Add(c); });
}

PhysicsWorld::~PhysicsWorld() {
    _world.RemoveSystem(*this);
    // The service is cleared only while it still names this object, so another one registered
    // since is kept.
    if (_world.FindService<PhysicsWorld>() == this) _world.SetService<PhysicsWorld>(nullptr);
    // Components outlive this: they forget it, and join a later physics world when they are enabled again.
    for (auto& slot : _impl->slots) {
        if (slot->collider) {
            slot->collider->_physics = nullptr;
            slot->collider->_slot = nullptr;
        }
        if (slot->body) {
            // Velocity() reads the Bullet body through `_slot`, so both velocities are copied into
            // the component before that pointer is cleared.
            slot->body->_velocity = slot->body->Velocity();
            slot->body->_angularVelocity = slot->body->AngularVelocity();
            slot->body->_physics = nullptr;
            slot->body->_slot = nullptr;
        }
        // Entries can be null: a collider that leaves a body blanks its place in the list.
        for (Collider* c : slot->colliders)
            if (c) {
                c->_physics = nullptr;
                c->_slot = nullptr;
            }
    }
}

void PhysicsWorld::Update(float stepSeconds) {
    Impl& impl = *_impl;
    // Forces gathered so far are not cleared by this early return; they wait for the next step of
    // positive length.
    if (stepSeconds <= 0) return;
    impl.Sync(true);
    impl.ApplyForcesAndDrag(stepSeconds);
    // With zero as the substep limit, Bullet advances by the given time in one step and carries no
    // remainder over: 0.02 moves the world by exactly 0.02.
    impl.world.stepSimulation(stepSeconds, 0, stepSeconds);
    impl.WriteBack();
    impl.CollectContacts();
    impl.Deliver();
}

void PhysicsWorld::Impl::ApplyForcesAndDrag(float step) {
    for (auto& slot : slots) {
        if (slot->kind != SlotKind::Body) continue;
        Rigidbody& body = *slot->body;
        if (slot->dynamic && slot->inWorld) {
            btRigidBody& r = *slot->rigid;
            if (body._force != Vector3(0) || body._torque != Vector3(0) || body._angularAcceleration != Vector3(0)) {
                r.applyCentralForce(detail::ToBt(body._force));
                btVector3 torque = detail::ToBt(body._torque);
                const btMatrix3x3& inverseInertia = r.getInvInertiaTensorWorld();
                // Torque is inertia times angular acceleration, and the inertia comes from
                // inverting Bullet's inverse tensor. With an inertia of 2 about an axis, an
                // acceleration of 3 adds a torque of 6. A zero determinant cannot be inverted, so
                // then the plain torque alone applies.
                if (body._angularAcceleration != Vector3(0) && inverseInertia.determinant() != 0)
                    torque += inverseInertia.inverse() * detail::ToBt(body._angularAcceleration);
                r.applyTorque(torque);
                // Bullet does not integrate a sleeping body, so the force has to wake it.
                r.activate(true);
            }
            // Drag scales the velocity once per step: drag 0.5 over 0.02 s keeps 0.99 of it. The
            // clamp stops large drag from reversing the motion, as drag 100 over 0.02 s would give
            // a factor of -1.
            if (body._drag > 0) r.setLinearVelocity(r.getLinearVelocity() * std::max(0.0f, 1 - body._drag * step));
            if (body._angularDrag > 0)
                r.setAngularVelocity(r.getAngularVelocity() * std::max(0.0f, 1 - body._angularDrag * step));
            // Taken after drag but before stepSimulation adds gravity, forces and contact
            // impulses.
            slot->velocityBefore = r.getLinearVelocity();
        }
        // Cleared for kinematic bodies and those outside the Bullet world too, so an old force
        // cannot act when they become dynamic later.
        body._force = body._torque = body._angularAcceleration = Vector3(0);
    }
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    _impl->gravity = gravity;
    _impl->world.setGravity(detail::ToBt(gravity));
}

const LayerTable& PhysicsWorld::Layers() const { return _impl->layers; }

void PhysicsWorld::SetLayers(const LayerTable& layers) {
    // Copying into the same table keeps the filter's pointer valid. Pairs that exist already were
    // judged by the old table, so every slot is marked for a rebuild.
    _impl->layers = layers;
    for (auto& slot : _impl->slots) slot->dirty = true;
    _impl->slotsDirty = true;
}

bool PhysicsWorld::QueriesHitTriggers() const { return _impl->queriesHitTriggers; }
void PhysicsWorld::SetQueriesHitTriggers(bool hit) { _impl->queriesHitTriggers = hit; }

std::size_t PhysicsWorld::ColliderCount() const { return _impl->colliderCount; }
std::size_t PhysicsWorld::BodyCount() const { return _impl->bodyCount; }
std::size_t PhysicsWorld::JointCount() const { return _impl->joints.size(); }

// --- Registration -------------------------------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    if (collider._physics) return;
    Impl& impl = *_impl;
    collider._physics = this;
    ++impl.colliderCount;
    Rigidbody* body = collider.GetComponentInParent<Rigidbody>();
    // A solid collider joins a body that is already registered here. If the body comes later, the
    // collider gets a static slot for now and Add(Rigidbody&) moves it over.
    if (!collider.IsTrigger() && body && body->_physics == this && body->_slot) {
        PhysicsSlot& slot = *body->_slot;
        collider._slot = &slot;
        // The index is the list size before the push, so a third collider gets 2, its place in
        // `colliders`.
        collider._childIndex = static_cast<int>(slot.colliders.size());
        slot.colliders.push_back(&collider);
        slot.dirty = true;
        _impl->slotsDirty = true;
        return;
    }
    PhysicsSlot& slot =
        impl.NewSlot(collider.IsTrigger() ? SlotKind::Trigger : SlotKind::Static, collider.GetTransform());
    slot.collider = &collider;
    collider._slot = &slot;
    collider._childIndex = -1;
}

void PhysicsWorld::Remove(Collider& collider, bool destroying) {
    if (collider._physics != this) return;
    Impl& impl = *_impl;
    PhysicsSlot* slot = collider._slot;
    collider._physics = nullptr;
    collider._slot = nullptr;
    --impl.colliderCount;
    impl.ForgetPairs(collider);
    if (!slot) return;
    if (slot->kind == SlotKind::Body) {
        auto& list = slot->colliders;
        // The place is blanked and not erased, because the compound shape already built and the
        // other colliders' `_childIndex` count by position. Removing the first of three leaves
        // null, B, C, with B still at 1.
        std::replace(list.begin(), list.end(), &collider, static_cast<Collider*>(nullptr));
        slot->dirty = true;
        _impl->slotsDirty = true;
        (void)destroying;
    } else {
        impl.DeleteSlot(*slot);
    }
    collider._childIndex = -1;
}

void PhysicsWorld::Changed(Collider& collider) {
    if (collider._physics != this || !collider._slot) return;
    PhysicsSlot& slot = *collider._slot;
    // The slot's kind records what the collider was when it joined, so a mismatch means its
    // trigger flag has changed since.
    if (collider.IsTrigger() != (slot.kind == SlotKind::Trigger)) {
        // A solid collider became a trigger or the other way round: it joins afresh, maybe into a body.
        Remove(collider, false);
        Add(collider);
        return;
    }
    slot.dirty = true;
    _impl->slotsDirty = true;
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body._physics) return;
    Impl& impl = *_impl;
    body._physics = this;
    ++impl.bodyCount;
    PhysicsSlot& slot = impl.NewSlot(SlotKind::Body, body.GetTransform());
    slot.body = &body;
    body._slot = &slot;
    // Solid colliders that are registered and whose nearest body is this one become its shape.
    for (Collider* c : body.GetComponentsInChildren<Collider>()) {
        // A collider under a nested Rigidbody has that one as its nearest body and stays with it.
        // Unregistered colliders and triggers are passed over as well.
        if (c->_physics != this || c->IsTrigger() || !c->_slot || c->GetComponentInParent<Rigidbody>() != &body)
            continue;
        // A collider that stood alone gives up its slot; one held by another body is blanked in
        // that body's list. It stays registered throughout, so `colliderCount` does not change.
        if (c->_slot->kind != SlotKind::Body) {
            impl.DeleteSlot(*c->_slot);
        } else {
            auto& old = c->_slot->colliders;
            std::replace(old.begin(), old.end(), c, static_cast<Collider*>(nullptr));
            c->_slot->dirty = true;
            _impl->slotsDirty = true;
        }
        c->_slot = &slot;
        c->_childIndex = static_cast<int>(slot.colliders.size());
        slot.colliders.push_back(c);
    }
}

void PhysicsWorld::Remove(Rigidbody& body, bool destroying) {
    if (body._physics != this) return;
    Impl& impl = *_impl;
    PhysicsSlot* slot = body._slot;
    // The velocity is saved before the slot goes, so the component can still report it afterwards.
    if (slot && slot->rigid && slot->inWorld) {
        body._velocity = detail::ToGlm(slot->rigid->getLinearVelocity());
        body._angularVelocity = detail::ToGlm(slot->rigid->getAngularVelocity());
    }
    body._physics = nullptr;
    body._slot = nullptr;
    --impl.bodyCount;
    // Triggers it carried look for their owner again (and must not keep a pointer to a body that may go).
    for (auto& other : impl.slots)
        if (other->ownerBody == &body && other.get() != slot) {
            other->ownerBody = nullptr;
            other->owner = nullptr;
            other->dirty = true;
            _impl->slotsDirty = true;
        }
    if (!slot) return;
    // The list is moved out first, since the loop below needs it after the slot is deleted.
    std::vector<Collider*> colliders = std::move(slot->colliders);
    slot->colliders.clear();
    impl.DeleteSlot(*slot);
    for (Collider* c : colliders) {
        if (!c) continue;
        // Add returns at once for a collider whose `_physics` is set, and it counts the collider
        // again, so both the pointers and the count are undone first. The body's own `_physics` is
        // null by now, so Add cannot pick this body again.
        c->_slot = nullptr;
        c->_physics = nullptr;
        --impl.colliderCount;
        // On its own again: a static collider (unless it, too, is going).
        if (!destroying) Add(*c);
    }
}

void PhysicsWorld::Changed(Rigidbody& body) {
    if (body._physics == this && body._slot) body._slot->dirty = true;
    _impl->slotsDirty = true;
}

// --- Joints -------------------------------------------------------------------------------------------------------

int PhysicsWorld::AddJoint(Rigidbody& parent, Rigidbody& child, const Vector3& anchor, const Vector3& axis,
                           float swingDegrees, float twistDegrees) {
    if (parent._physics != this || child._physics != this || &parent == &child) return 0;
    Impl& impl = *_impl;
    // New or changed bodies may not have their Bullet object yet, and moved ones may have an old
    // pose; the joint frames below need both up to date.
    impl.Sync();
    PhysicsSlot& a = *parent._slot;
    PhysicsSlot& b = *child._slot;
    if (!a.rigid || !b.rigid) return 0;
    btVector3 x = detail::ToBt(axis);
    // An axis shorter than about 1e-6 has no usable direction to normalize, so world up stands in.
    if (x.length2() < 1e-12f) x = btVector3(0, 1, 0);
    x.normalize();
    // Bullet's cone-twist joint twists about the X axis of its frame, so X is turned onto the
    // wanted axis. The world frame is then expressed in each body's space: with an unrotated body
    // at (0, 2, 0) and an anchor at (0, 3, 0), the local origin is (0, 1, 0).
    const btTransform frame(shortestArcQuat(btVector3(1, 0, 0), x), detail::ToBt(anchor));
    const btTransform inA = a.rigid->getWorldTransform().inverse() * frame;
    const btTransform inB = b.rigid->getWorldTransform().inverse() * frame;
    auto constraint = std::make_unique<btConeTwistConstraint>(*a.rigid, *b.rigid, inA, inB);
    const btScalar swing = btRadians(std::clamp(swingDegrees, 0.0f, 180.0f));
    const btScalar twist = btRadians(std::clamp(twistDegrees, 0.0f, 180.0f));
    // Equal swing limits about both axes make a round cone.
    constraint->setLimit(swing, swing, twist);
    // False leaves collisions between the two joined bodies enabled, so whether they touch is up
    // to the pair filter.
    impl.world.addConstraint(constraint.get(), false);
    detail::Joint joint;
    joint.id = impl.nextJoint++;
    joint.constraint = std::move(constraint);
    joint.a = &a;
    joint.b = &b;
    impl.joints.push_back(std::move(joint));
    return impl.joints.back().id;
}

void PhysicsWorld::RemoveJoint(int id) {
    auto& joints = _impl->joints;
    auto it = std::find_if(joints.begin(), joints.end(), [&](const detail::Joint& j) { return j.id == id; });
    // An id that is unknown, already removed or 0 is ignored.
    if (it == joints.end()) return;
    // Bullet holds a raw pointer to the constraint, so it is detached before the erase frees it.
    _impl->world.removeConstraint(it->constraint.get());
    joints.erase(it);
}

}  // namespace engine
