/*
 * Keeps the physics world in step with a collider's life and settings. Enabling adds it, disabling
 * or destroying removes it, and a setter reports to the world only when the value really differs.
 * While the collider is unregistered _physics is null, and a new value just stays in its field.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsImpl.h"

namespace engine {

Collider::~Collider() {
    if (_physics) _physics->Remove(*this, true);
}

void Collider::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) physics->Add(*this);
}

void Collider::OnDisable() {
    if (_physics) _physics->Remove(*this, false);
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    if (_physics) _physics->Changed(*this);
}

void Collider::SetCenter(const Vector3& center) {
    if (_center == center) return;
    _center = center;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (_physics) _physics->Changed(*this);
}

int Collider::Layer() const { return Object().Layer(); }

Rigidbody* Collider::AttachedRigidbody() const {
    // The slot is a body's only for a collider that is part of one; a static collider or a trigger
    // has its own.
    return _slot && _slot->kind == detail::SlotKind::Body ? _slot->body : nullptr;
}

void BoxCollider::SetSize(const Vector3& size) {
    if (_size == size) return;
    _size = size;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    if (_radius == radius) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    if (_radius == radius) return;
    _radius = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (_height == height) return;
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // Other axes are ignored, since the value later indexes a vector's three components.
    if (axis < 0 || axis > 2 || _direction == axis) return;
    _direction = axis;
    ShapeChanged();
}

}  // namespace engine
