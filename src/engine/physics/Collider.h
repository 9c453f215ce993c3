#pragma once

#include "engine/base/Maths.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct PhysicsSlot;
}

enum class ShapeKind { Box, Sphere, Capsule };

// A collider's shape in world units, in the frame of its scene object (rotated with it): offset by `center`.
struct ColliderShape {
    ShapeKind kind = ShapeKind::Box;
    Vector3 center{0};       // from the object's origin
    Vector3 halfExtents{0};  // box
    float radius = 0;        // sphere and capsule
    float halfHeight = 0;    // capsule: half the length of its straight part
    int axis = 1;            // capsule: 0 along x, 1 along y, 2 along z
};

// A shape that the physics world sees. A collider on its own is static: it follows its transform wherever the
// game moves it. A solid collider on or under an object with a Rigidbody is part of that body. A trigger never
// pushes anything; it reports colliders that enter and leave it. The layer is that of the collider's scene object.
//
// Trigger and collision callbacks go to the enabled components of both colliders' objects (and of the objects of
// their bodies) after the physics step.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    const Vector3& Center() const { return _center; }
    void SetCenter(const Vector3& center);
    int Layer() const;

    // The body whose shape this collider is part of (a solid collider on or under a registered Rigidbody), or null.
    Rigidbody* AttachedRigidbody() const;
    // The shape scaled by the transform's scale.
    ColliderShape ScaledShape() const;
    Bounds GetBounds() const;
    // The point of the collider nearest to `point` (the point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;

    template <class F>
    static void Describe(F& fields) {
        fields.Field("_isTrigger", &Collider::_isTrigger);
        fields.Field("_center", &Collider::_center);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // The unscaled shape, with the centre left at zero.
    virtual ColliderShape LocalShape() const = 0;
    // Subclasses call this when their size changes.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    bool _isTrigger = false;
    Vector3 _center{0};
    PhysicsWorld* _physics = nullptr;      // set while registered
    detail::PhysicsSlot* _slot = nullptr;  // its own slot (static or trigger), or its body's
    int _childIndex = -1;                  // its place in its body's shape
};

}  // namespace engine
