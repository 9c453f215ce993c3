#include "engine/physics/RagdollController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void RagdollController::OnEnable() {
    FindParts();
    if (_state == State::Killed) {
        // Enabled again after a kill: the parts fall on, joined afresh.
        _state = State::Animated;
        Kill();
    } else {
        SetKinematic(true);
    }
}

void RagdollController::OnDisable() { RemoveJoints(); }

void RagdollController::FindParts() {
    _parts.clear();
    // The parts of one ragdoll never touch each other: they overlap at the joints.
    const int group = static_cast<int>(InstanceId() % 0x7fffffff) + 1;
    for (Rigidbody* part : GetComponentsInChildren<Rigidbody>(true)) {
        part->SetCollisionGroup(group);
        _parts.emplace_back(*part);
    }
}

void RagdollController::SetKinematic(bool kinematic) {
    for (const Ref<Rigidbody>& part : _parts)
        if (part) part->SetKinematic(kinematic);
}

void RagdollController::RemoveJoints() {
    PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    for (int id : _joints)
        if (physics) physics->RemoveJoint(id);
    _joints.clear();
}

void RagdollController::Kill() {
    if (_state != State::Animated) return;
    _state = State::Killed;
    if (_animator) _animator->SetEnabled(false);
    FindParts();  // parts added since it was enabled fall too
    SetKinematic(false);
    PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    if (!physics) return;
    RemoveJoints();
    for (const Ref<Rigidbody>& part : _parts) {
        if (!part) continue;
        // Its nearest ancestor that is a part of this ragdoll.
        Rigidbody* parent = nullptr;
        for (Transform* t = part->GetTransform().Parent(); t && !parent; t = t->Parent())
            for (const Ref<Rigidbody>& other : _parts)
                if (other && &other->GetTransform() == t) parent = other.Get();
        if (!parent) continue;
        const Vector3 anchor = part->GetTransform().Position();
        // The bone runs from the joint to the middle of the part, or else on from the parent's origin.
        Vector3 axis(0);
        if (const Collider* c = part->GetComponent<Collider>()) axis = c->GetBounds().center - anchor;
        if (glm::length(axis) < 1e-4f) axis = anchor - parent->GetTransform().Position();
        const int id = physics->AddJoint(*parent, *part, anchor, axis, _swingLimit, _twistLimit);
        if (id) _joints.push_back(id);
    }
}

void RagdollController::Freeze() {
    if (_state != State::Killed) return;
    _state = State::Frozen;
    RemoveJoints();
    SetKinematic(true);
}

}  // namespace engine
