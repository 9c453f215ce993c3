#pragma once

// The Bullet side of the physics world. Only the physics folder's sources include this.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

inline btVector3 ToBt(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion ToGlm(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
// The world pose of a transform; a root's is its local one, read without building its matrix.
inline btTransform PoseOf(const Transform& t) {
    if (!t.Parent()) return btTransform(ToBt(t.LocalRotation()), ToBt(t.LocalPosition()));
    return btTransform(ToBt(t.Rotation()), ToBt(t.Position()));
}
inline Vector3 ScaleOf(const Transform& t) { return t.Parent() ? t.LossyScale() : t.LocalScale(); }
// `pose` moved by an offset that only translates, in the pose's own frame.
inline btTransform Offset(const btTransform& pose, const btTransform& offset) {
    return btTransform(pose.getBasis(), pose.getOrigin() + pose.getBasis() * offset.getOrigin());
}

enum class SlotKind : std::uint8_t { Static, Trigger, Body };

// One object in the Bullet world: a collider on its own (static or trigger), or a rigid body whose shape is made
// of its solid colliders.
struct PhysicsSlot {
    SlotKind kind = SlotKind::Static;
    Collider* collider = nullptr;      // static and trigger slots
    Rigidbody* body = nullptr;         // body slots
    std::vector<Collider*> colliders;  // a body's solid colliders; the index is the child of a compound shape
    const void* owner = nullptr;       // colliders of one owner (body, or object without one) never pair
    Rigidbody* ownerBody = nullptr;    // the body that owns it, for its collision group
    Transform* transform = nullptr;

    std::unique_ptr<btCollisionObject> object;  // a btRigidBody for body slots
    btRigidBody* rigid = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<std::unique_ptr<btCollisionShape>> childShapes;
    bool compound = false;
    btTransform offset = btTransform::getIdentity();  // from the object's pose to the Bullet object's pose

    std::uint64_t version = 0;
    Vector3 scale{1};
    int layer = 0;
    bool inWorld = false;
    bool dirty = true;       // rebuilt before the next step or cast
    bool aabbStale = false;  // moved since Bullet last placed it in the broadphase
    bool dynamic = false;    // a body that is not kinematic
    int depth = 0;
    std::size_t index = 0;
    std::uint64_t serial = 0;
    btVector3 velocityBefore{0, 0, 0};

    int Group() const { return ownerBody ? ownerBody->CollisionGroup() : 0; }
};

inline PhysicsSlot* SlotOf(const btCollisionObject* object) {
    return object ? static_cast<PhysicsSlot*>(object->getUserPointer()) : nullptr;
}

// The collider of a slot that a contact or a cast reports; `child` is the compound child, when there is one.
inline Collider* ColliderOf(const PhysicsSlot& slot, int child) {
    if (slot.kind != SlotKind::Body) return slot.collider;
    if (!slot.compound) return slot.colliders.size() == 1 ? slot.colliders[0] : nullptr;
    return child >= 0 && static_cast<std::size_t>(child) < slot.colliders.size() ? slot.colliders[child] : nullptr;
}

// Which pairs the broadphase keeps: layers that collide, different owners and ragdolls, and at least a trigger or a
// dynamic body among the two (static and kinematic solids never touch each other).
struct PairFilter final : btOverlapFilterCallback {
    const LayerTable* layers = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
    static bool Pairs(const LayerTable& layers, const PhysicsSlot& a, const PhysicsSlot& b);
};

struct ContactPair {
    std::int64_t lo = 0, hi = 0;  // instance ids of a and b
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    int missing = 0;  // steps that a collision pair has gone without a contact point
    float distance = 0;
    Vector3 point{0};
    Vector3 normalOnA{0};  // from b towards a
    bool operator<(const ContactPair& o) const {
        if (lo != o.lo) return lo < o.lo;
        if (hi != o.hi) return hi < o.hi;
        return distance < o.distance;
    }
    bool SameKey(const ContactPair& o) const { return lo == o.lo && hi == o.hi; }
};

enum class ContactEventKind : std::uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
struct ContactEvent {
    ContactEventKind kind;
    ContactPair pair;
};

struct Joint {
    int id = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    PhysicsSlot* a = nullptr;
    PhysicsSlot* b = nullptr;
};

}  // namespace engine::detail

namespace engine {

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& self;
    LayerTable layers;
    bool queriesHitTriggers = true;
    Vector3 gravity{0, -9.81f, 0};

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    detail::PairFilter filter;

    std::vector<std::unique_ptr<detail::PhysicsSlot>> slots;
    std::vector<detail::PhysicsSlot*> writeOrder;
    bool writeOrderStale = true;
    std::uint64_t nextSerial = 1;
    std::vector<detail::Joint> joints;
    int nextJoint = 1;
    std::size_t colliderCount = 0;
    std::size_t bodyCount = 0;

    std::vector<detail::ContactPair> current;
    std::vector<detail::ContactPair> previous;
    std::vector<detail::ContactPair> next;
    std::vector<detail::ContactEvent> events;
    std::vector<detail::PhysicsSlot*> scratchSlots;
    std::vector<detail::PhysicsSlot*> staleAabbs;
    // What Sync last took in: the world's transform changes then, and whether a slot has been marked for a
    // rebuild since.
    std::uint64_t syncedChanges = 0;
    bool slotsDirty = true;

    // Slots (PhysicsBodies.cpp).
    detail::PhysicsSlot& NewSlot(detail::SlotKind kind, Transform& transform);
    void DeleteSlot(detail::PhysicsSlot& slot);
    void TakeOut(detail::PhysicsSlot& slot);
    void Rebuild(detail::PhysicsSlot& slot);
    void RebuildBody(detail::PhysicsSlot& slot);
    void Place(detail::PhysicsSlot& slot);
    // Rebuilds what changed and takes over the transforms that moved. Before a step, the broadphase boxes of active
    // objects are left to the step, which places them anyway; before a cast, every moved box is placed.
    void Sync(bool beforeStep = false);
    void SyncSlots();
    void MarkAabbStale(detail::PhysicsSlot& slot);
    void ApplyForcesAndDrag(float step);
    void WriteBack();
    void RemoveJointsOf(const detail::PhysicsSlot& slot);

    // Contacts (PhysicsContacts.cpp).
    void CollectContacts();
    void Deliver();
    void ForgetPairs(const Collider& collider);
    Vector3 VelocityOf(const Collider& collider) const;
};

}  // namespace engine
