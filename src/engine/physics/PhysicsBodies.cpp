/*
 * Keeps Bullet's collision objects and the scene's transforms in step, in both directions. Sync
 * carries changes of the scene into Bullet: a slot whose transform only moved is placed anew, and
 * one whose scale, layer or set-up changed is rebuilt. WriteBack carries the poses of moving
 * bodies back to their transforms after a step. Both sides compare transform versions, so a pose
 * written back is not mistaken for a move made by the game. New or deleted slots and rebuilt
 * bodies mark the write order stale, because it holds raw slot pointers sorted by depth.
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

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& s) {
    // Bullet treats a zero size badly; a blast sphere that is shut to radius 0 becomes a speck.
    constexpr float tiny = 1e-4f;
    switch (s.kind) {
        case ShapeKind::Box: return std::make_unique<btBoxShape>(ToBt(glm::max(s.halfExtents, Vector3(tiny))));
        case ShapeKind::Sphere: return std::make_unique<btSphereShape>(std::max(s.radius, tiny));
        case ShapeKind::Capsule: {
            const float r = std::max(s.radius, tiny);
            // Bullet measures a capsule's height between the centres of its two caps. A halfHeight
            // of 0.5 with radius 0.5 gives h = 1 and a capsule 2 long from end to end.
            const float h = s.halfHeight * 2;
            if (s.axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
            if (s.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
            return std::make_unique<btCapsuleShape>(r, h);
        }
    }
    return std::make_unique<btEmptyShape>();
}

// Counts the ancestors, so a root has depth 0. WriteBack sorts by this number.
int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++depth;
    return depth;
}

// Turns three neighbouring freeze bits, x lowest, into Bullet's per-axis factors, where 0 blocks
// an axis and 1 leaves it free. With xBit 2 and constraints 8 only the z bit (2 << 2) is set,
// which gives (1, 1, 0).
btVector3 Factors(std::uint32_t constraints, std::uint32_t xBit) {
    return {constraints & xBit ? 0.0f : 1.0f, constraints & (xBit << 1) ? 0.0f : 1.0f,
            constraints & (xBit << 2) ? 0.0f : 1.0f};
}

}  // namespace

// The slot lives on the heap, so the returned reference and the pointers held elsewhere stay valid
// when the vector grows or DeleteSlot swaps entries.
PhysicsSlot& PhysicsWorld::Impl::NewSlot(SlotKind kind, Transform& transform) {
    auto slot = std::make_unique<PhysicsSlot>();
    slot->kind = kind;
    slot->transform = &transform;
    slot->serial = nextSerial++;
    slot->index = slots.size();
    slots.push_back(std::move(slot));
    writeOrderStale = true;
    slotsDirty = true;
    return *slots.back();
}

// Does nothing for a slot that is already out, so Rebuild and DeleteSlot can call it without
// checking first.
void PhysicsWorld::Impl::TakeOut(PhysicsSlot& slot) {
    if (!slot.inWorld) return;
    if (slot.rigid)
        world.removeRigidBody(slot.rigid);
    else
        world.removeCollisionObject(slot.object.get());
    slot.inWorld = false;
}

// Joints go first, since their constraints refer to the Bullet body that dies with the slot. The
// stale list holds raw pointers and must drop this one too.
void PhysicsWorld::Impl::DeleteSlot(PhysicsSlot& slot) {
    RemoveJointsOf(slot);
    if (slot.aabbStale) std::erase(staleAabbs, &slot);
    TakeOut(slot);
    const std::size_t index = slot.index;
    // The last slot fills the gap, so removal shifts nothing else: deleting index 1 of 4 moves
    // slot 3 to index 1, and its stored index must follow.
    if (index + 1 != slots.size()) {
        std::swap(slots[index], slots.back());
        slots[index]->index = index;
    }
    slots.pop_back();
    writeOrderStale = true;
}

void PhysicsWorld::Impl::RemoveJointsOf(const PhysicsSlot& slot) {
    std::erase_if(joints, [&](detail::Joint& j) {
        if (j.a != &slot && j.b != &slot) return false;
        // The world keeps a plain pointer to the constraint, so it has to leave the world before
        // the erased joint frees it.
        world.removeConstraint(j.constraint.get());
        return true;
    });
}

// Takes the object out of the world, remakes its shape and adds it again, so that Bullet finds its
// pairs afresh. The version, scale and layer noted here are what SyncSlots compares against later.
void PhysicsWorld::Impl::Rebuild(PhysicsSlot& slot) {
    TakeOut(slot);
    slot.dirty = false;
    Transform& t = *slot.transform;
    slot.version = t.Version();
    slot.scale = t.LossyScale();
    slot.layer = t.Object().Layer();
    slot.depth = DepthOf(t);
    if (slot.kind == SlotKind::Body) {
        RebuildBody(slot);
        return;
    }
    Collider& c = *slot.collider;
    slot.ownerBody = c.GetComponentInParent<Rigidbody>();
    // PairFilter rejects pairs with equal owners. A collider below a body shares that body as
    // owner, so a trigger on a character does not fire on the character's own solids.
    slot.owner = slot.ownerBody ? static_cast<const void*>(slot.ownerBody) : &c.Object();
    const ColliderShape shape = c.ScaledShape();
    slot.shape = MakeShape(shape);
    slot.offset = btTransform(btQuaternion::getIdentity(), ToBt(shape.center));
    if (!slot.object) {
        slot.object = std::make_unique<btCollisionObject>();
        slot.object->setUserPointer(&slot);
    }
    btCollisionObject& o = *slot.object;
    o.setCollisionShape(slot.shape.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (slot.kind == SlotKind::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    const btTransform pose = detail::PoseOf(t) * slot.offset;
    o.setWorldTransform(pose);
    o.setInterpolationWorldTransform(pose);
    // All group and mask bits are set, so these bits exclude nothing; layers are judged in
    // PairFilter and in the cast queries.
    world.addCollisionObject(&o, -1, -1);
    // Triggers are tested against what they touch every step; static solids rest until they are moved.
    o.forceActivationState(slot.kind == SlotKind::Trigger ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    slot.inWorld = true;
}

// Expects the slot to be out of the world, as Rebuild leaves it. The btRigidBody is created once
// and reused afterwards, because joints keep referring to it.
void PhysicsWorld::Impl::RebuildBody(PhysicsSlot& slot) {
    Rigidbody& body = *slot.body;
    Transform& t = *slot.transform;
    slot.owner = &body;
    slot.ownerBody = &body;
    std::erase(slot.colliders, nullptr);
    // The index must match the order in which children are added to the compound below, since hits
    // name a child by its number.
    for (std::size_t i = 0; i < slot.colliders.size(); ++i) slot.colliders[i]->_childIndex = static_cast<int>(i);

    btVector3 velocity = ToBt(body._velocity), spin = ToBt(body._angularVelocity);
    // Only the first build takes the velocities stored in the component; later ones keep what
    // Bullet has, so a change of shape does not stop a flying body.
    if (slot.rigid) {
        velocity = slot.rigid->getLinearVelocity();
        spin = slot.rigid->getAngularVelocity();
    }

    std::unique_ptr<btCollisionShape> shape;
    slot.childShapes.clear();
    slot.compound = false;
    slot.offset = btTransform::getIdentity();
    // Bullet reads mass 0 as immovable, so a dynamic body needs a mass above it.
    const float mass = std::max(body._mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (slot.colliders.empty()) {
        // A body without a solid shape still falls and turns like a small ball.
        shape = std::make_unique<btEmptyShape>();
        // Two fifths of mass times radius squared, the inertia of a solid ball of radius 0.25:
        // mass 2 gives 0.05.
        const float i = 0.4f * mass * 0.25f * 0.25f;
        inertia = btVector3(i, i, i);
    } else if (slot.colliders.size() == 1 && &slot.colliders[0]->Object() == &body.Object()) {
        // With one collider on the body's own object no compound is needed. The shape's centre
        // becomes the slot's offset, and so the centre of mass.
        const ColliderShape s = slot.colliders[0]->ScaledShape();
        shape = MakeShape(s);
        slot.offset = btTransform(btQuaternion::getIdentity(), ToBt(s.center));
        shape->calculateLocalInertia(mass, inertia);
    } else {
        auto compound = std::make_unique<btCompoundShape>();
        const btTransform toBody = detail::PoseOf(t).inverse();
        for (Collider* c : slot.colliders) {
            const ColliderShape s = c->ScaledShape();
            auto child = MakeShape(s);
            // Takes the child from world space into the body's space. Unrotated, with the body at
            // x = 10, the collider's object at 12 and a shape centre of 1, the child sits at x =
            // 3.
            const btTransform local =
                toBody * detail::PoseOf(c->GetTransform()) * btTransform(btQuaternion::getIdentity(), ToBt(s.center));
            compound->addChildShape(local, child.get());
            // The compound stores only plain pointers; the slot owns the child shapes and must
            // outlive their use.
            slot.childShapes.push_back(std::move(child));
        }
        compound->calculateLocalInertia(mass, inertia);
        shape = std::move(compound);
        slot.compound = true;
    }

    const btTransform pose = detail::PoseOf(t) * slot.offset;
    if (!slot.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
        auto rigid = std::make_unique<btRigidBody>(info);
        slot.rigid = rigid.get();
        slot.object = std::move(rigid);
        slot.object->setUserPointer(&slot);
    }
    slot.shape = std::move(shape);
    btRigidBody& r = *slot.rigid;
    r.setCollisionShape(slot.shape.get());
    slot.dynamic = !body._isKinematic;
    int flags = r.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (slot.dynamic) {
        r.setMassProps(mass, inertia);
    } else {
        r.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        velocity = spin = btVector3(0, 0, 0);
    }
    // Setting mass 0 marks a body static in Bullet. The flags were read before that, so writing
    // them back leaves a kinematic body kinematic only.
    r.setCollisionFlags(flags);
    r.setFlags((r.getFlags() & ~BT_DISABLE_WORLD_GRAVITY) | (body._useGravity ? 0 : BT_DISABLE_WORLD_GRAVITY));
    r.setLinearFactor(Factors(body._constraints, FreezePositionX));
    r.setAngularFactor(Factors(body._constraints, FreezeRotationX));
    r.setCenterOfMassTransform(pose);
    r.updateInertiaTensor();
    r.clearForces();
    world.addRigidBody(&r, -1, -1);
    // Must follow both setMassProps, whose mass turns the acceleration into a force, and
    // addRigidBody, which may set the world's gravity itself.
    r.setGravity(body._useGravity && slot.dynamic ? ToBt(gravity) : btVector3(0, 0, 0));
    r.setLinearVelocity(velocity);
    r.setAngularVelocity(spin);
    r.forceActivationState(slot.dynamic ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    r.setDeactivationTime(0);
    slot.inWorld = true;
    writeOrderStale = true;
}

void PhysicsWorld::Impl::Place(PhysicsSlot& slot) {
    const btTransform pose = detail::Offset(detail::PoseOf(*slot.transform), slot.offset);
    btCollisionObject& o = *slot.object;
    o.setWorldTransform(pose);
    if (slot.kind == SlotKind::Body) {
        if (slot.dynamic) {
            // Placed where the game put it; the velocity stays.
            o.setInterpolationWorldTransform(pose);
            o.activate(true);
        }
        // A kinematic body keeps its previous pose as the interpolation pose: the step derives its velocity.
    } else {
        o.setInterpolationWorldTransform(pose);
    }
    // The bounding box is left for Sync, so several moves between two syncs cost one update.
    MarkAabbStale(slot);
}

void PhysicsWorld::Impl::MarkAabbStale(PhysicsSlot& slot) {
    if (slot.aabbStale) return;
    slot.aabbStale = true;
    staleAabbs.push_back(&slot);
}

// Brings Bullet up to date before a query or a step. Both checks are needed: the counter tells of
// moved transforms, the flag of slots that changed without one.
void PhysicsWorld::Impl::Sync(bool beforeStep) {
    // The casts of one phase mostly come one after another with nothing moved between them.
    const std::uint64_t changes = self.GetWorld().TransformChanges();
    if (slotsDirty || changes != syncedChanges) SyncSlots();
    syncedChanges = changes;
    slotsDirty = false;
    for (PhysicsSlot* slot : staleAabbs) {
        // Before a step only resting objects are refreshed here, as the step updates the boxes of
        // active ones itself. A query needs them all current.
        if (slot->inWorld && (!beforeStep || !slot->object->isActive())) world.updateSingleAabb(slot->object.get());
        slot->aabbStale = false;
    }
    staleAabbs.clear();
}

void PhysicsWorld::Impl::SyncSlots() {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        PhysicsSlot& slot = *slots[i];
        Transform& t = *slot.transform;
        if (!slot.dirty && t.Version() == slot.version) continue;
        if (!slot.dirty) {
            slot.version = t.Version();
            // Scale is baked into the shape and the layer decides which pairs exist, so a change
            // of either needs a rebuild instead of a move.
            if (t.Object().Layer() == slot.layer && detail::ScaleOf(t) == slot.scale) {
                Place(slot);
                continue;
            }
        }
        Rebuild(slot);
    }
}

void PhysicsWorld::Impl::WriteBack() {
    if (writeOrderStale) {
        writeOrder.clear();
        for (auto& slot : slots)
            if (slot->kind == SlotKind::Body) writeOrder.push_back(slot.get());
        std::sort(writeOrder.begin(), writeOrder.end(), [](const PhysicsSlot* a, const PhysicsSlot* b) {
            return a->depth != b->depth ? a->depth < b->depth : a->serial < b->serial;
        });
        writeOrderStale = false;
    }
    // Parents first, so that a child's pose is written after the parent that carries it has moved.
    for (PhysicsSlot* slot : writeOrder) {
        // A sleeping body has not moved, and a kinematic one takes its pose from its transform.
        if (!slot->dynamic || !slot->inWorld || !slot->rigid->isActive()) continue;
        // Undoes the shape offset that Place adds: unrotated, a Bullet pose at y = 5 with an
        // offset of 1 puts the transform at y = 4.
        const btTransform pose = slot->rigid->getWorldTransform() * slot->offset.inverse();
        slot->transform->SetPositionAndRotation(ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
        MarkAabbStale(*slot);
        // Only the writes of shallower bodies, all made already, could move it again.
        slot->version = slot->transform->Version();
    }
}

}  // namespace engine
