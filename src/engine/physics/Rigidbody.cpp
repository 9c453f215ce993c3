/*
 * Holds a body's settings and pending forces, and passes them to the physics world. Changed
 * settings mark the slot for a rebuild, velocities go straight to the Bullet body when there is
 * one, and continuous forces and torques add up until the next step consumes them.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/physics/PhysicsImpl.h"

namespace engine {

using detail::ToBt;
using detail::ToGlm;

namespace {
// Expects the y and z bits directly above the x bit. With the x and z bits set the result is (0,
// 1, 0), which multiplied into a velocity leaves just its y part.
Vector3 Factors(std::uint32_t constraints, std::uint32_t xBit) {
    return {constraints & xBit ? 0.0f : 1.0f, constraints & (xBit << 1) ? 0.0f : 1.0f,
            constraints & (xBit << 2) ? 0.0f : 1.0f};
}
}  // namespace

Vector3 Rigidbody::LinearFactor() const { return Factors(_constraints, FreezePositionX); }
Vector3 Rigidbody::AngularFactor() const { return Factors(_constraints, FreezeRotationX); }

Rigidbody::~Rigidbody() {
    // True keeps the body's colliders from being added again as static ones; OnDisable passes
    // false, so there they are.
    if (_physics) _physics->Remove(*this, true);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::Of(GetWorld())) physics->Add(*this);
}

void Rigidbody::OnDisable() {
    if (_physics) _physics->Remove(*this, false);
}

void Rigidbody::Rebuild() {
    if (_physics) _physics->Changed(*this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps the divisions by `_mass` finite, and Bullet would take a mass of 0 as
    // static. Clamping before the comparison means that setting 0 twice rebuilds once.
    mass = std::max(mass, 1e-4f);
    if (_mass == mass) return;
    _mass = mass;
    Rebuild();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (_useGravity == useGravity) return;
    _useGravity = useGravity;
    Rebuild();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    Rebuild();
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    if (_constraints == constraints) return;
    _constraints = constraints;
    Rebuild();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Touches the rotation bits alone, so frozen positions stay frozen.
    SetConstraints(freeze ? (_constraints | FreezeRotation) : (_constraints & ~std::uint32_t(FreezeRotation)));
}

void Rigidbody::SetCollisionGroup(int group) {
    if (_group == group) return;
    _group = group;
    // Pairs are filtered when they form: the body and the triggers it carries pair afresh.
    Rebuild();
    if (!_physics) return;
    // Triggers have slots of their own, which the body's rebuild does not mark.
    for (Collider* c : GetComponentsInChildren<Collider>())
        if (c->IsTrigger()) _physics->Changed(*c);
}

// The Bullet body, once made, holds the velocity (a rebuild keeps it); before that the component does.
Vector3 Rigidbody::Velocity() const {
    if (_slot && _slot->rigid) return ToGlm(_slot->rigid->getLinearVelocity());
    return _velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (_isKinematic) return;
    _velocity = velocity;
    if (_slot && _slot->rigid) {
        // Frozen axes are masked out here: with x frozen, (3, 1, 0) reaches Bullet as (0, 1, 0).
        _slot->rigid->setLinearVelocity(ToBt(velocity * LinearFactor()));
        _slot->rigid->activate(true);
    }
}

Vector3 Rigidbody::AngularVelocity() const {
    if (_slot && _slot->rigid) return ToGlm(_slot->rigid->getAngularVelocity());
    return _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
    if (_isKinematic) return;
    _angularVelocity = radiansPerSecond;
    if (_slot && _slot->rigid) {
        _slot->rigid->setAngularVelocity(ToBt(radiansPerSecond * AngularFactor()));
        _slot->rigid->activate(true);
    }
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!_physics || _isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _force += force; break;
        // Scaled by mass so that the step's division cancels it: acceleration 3 on mass 2 is
        // stored as force 6.
        case ForceMode::Acceleration: _force += force * _mass; break;
        // Takes effect at once and not at the next step: impulse 6 on mass 2 adds 3 to the
        // velocity.
        case ForceMode::Impulse: SetVelocity(Velocity() + force / _mass); break;
        case ForceMode::VelocityChange: SetVelocity(Velocity() + force); break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!_physics || _isKinematic) return;
    switch (mode) {
        case ForceMode::Force: _torque += torque; break;
        // Kept apart from `_torque` because turning it into a torque needs the world inertia,
        // which is read at the step.
        case ForceMode::Acceleration: _angularAcceleration += torque; break;
        case ForceMode::Impulse:
            // A turning impulse needs the inertia, which the body has once it is built.
            if (_slot && _slot->rigid) {
                _slot->rigid->applyTorqueImpulse(ToBt(torque));
                _slot->rigid->activate(true);
            }
            break;
        case ForceMode::VelocityChange: SetAngularVelocity(AngularVelocity() + torque); break;
    }
}

}  // namespace engine
