#pragma once

#include <cstdint>

#include "engine/base/Maths.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct PhysicsSlot;
}

// Axes that a body may not move along or turn about.
enum RigidbodyConstraints : std::uint32_t {
    FreezeNone = 0,
    FreezePositionX = 1u << 1,
    FreezePositionY = 1u << 2,
    FreezePositionZ = 1u << 3,
    FreezeRotationX = 1u << 4,
    FreezeRotationY = 1u << 5,
    FreezeRotationZ = 1u << 6,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

// Makes its scene object a simulated body; the solid colliders on it and on its children (down to the next
// body) are its shape. A dynamic body falls and is pushed; after each step its pose is written to the transform.
// A kinematic body follows its transform and pushes dynamic bodies without being pushed. A body whose transform the
// game moves is placed there and keeps its velocity. Angular velocities are in radians per second.
class Rigidbody final : public Component {
public:
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    // Linear and angular damping per second: each step the velocity shrinks by drag × step.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag < 0 ? 0 : drag; }
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag) { _angularDrag = drag < 0 ? 0 : drag; }
    std::uint32_t Constraints() const { return _constraints; }
    void SetConstraints(std::uint32_t constraints);
    bool FreezesRotation() const { return (_constraints & FreezeRotation) == FreezeRotation; }
    void SetFreezeRotation(bool freeze);

    // Bodies with the same non-zero group never touch each other (the parts of one ragdoll).
    int CollisionGroup() const { return _group; }
    void SetCollisionGroup(int group);

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);
    // Both do nothing on a kinematic body or one that is not in a physics world. A continuous force acts over the
    // next step only.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    template <class F>
    static void Describe(F& fields) {
        fields.Field("_mass", &Rigidbody::_mass);
        fields.Field("_drag", &Rigidbody::_drag);
        fields.Field("_angularDrag", &Rigidbody::_angularDrag);
        fields.Field("_useGravity", &Rigidbody::_useGravity);
        fields.Field("_isKinematic", &Rigidbody::_isKinematic);
        fields.Field("_constraints", &Rigidbody::_constraints);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Rebuild();
    Vector3 LinearFactor() const;
    Vector3 AngularFactor() const;

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    std::uint32_t _constraints = FreezeNone;
    int _group = 0;
    // Kept while the body is outside a physics world, handed to it when it joins.
    Vector3 _velocity{0};
    Vector3 _angularVelocity{0};
    // Continuous forces and torques, applied over the next step.
    Vector3 _force{0};
    Vector3 _torque{0};
    Vector3 _angularAcceleration{0};
    PhysicsWorld* _physics = nullptr;
    detail::PhysicsSlot* _slot = nullptr;
};

}  // namespace engine
