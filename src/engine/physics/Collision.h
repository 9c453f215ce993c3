#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"

namespace engine {

class Collider;
class Rigidbody;

// What OnCollisionEnter receives: the other collider and where and how the two met, seen from the receiver.
struct Collision {
    Ref<Collider> collider;    // the other collider
    Ref<Rigidbody> rigidbody;  // the other collider's body, empty for a static one
    Vector3 point{0};          // the contact point in world space
    Vector3 normal{0};         // unit normal pointing from the other collider towards the receiver
    // The receiver's velocity minus the other's, taken before the step in which they met.
    Vector3 relativeVelocity{0};
};

// One hit of a cast.
struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point{0};    // where the ray or the swept sphere touched the collider
    Vector3 normal{0};   // the collider's surface normal there
    float distance = 0;  // along the cast, from its origin
};

// Whether a cast or overlap test sees trigger colliders: as the physics world says by default, or always, or never.
enum class TriggerQuery { Default, Ignore, Collide };

// How Rigidbody::AddForce and AddTorque treat their argument. Force and Acceleration act over the next step;
// Impulse and VelocityChange change the velocity at once. Acceleration and VelocityChange ignore the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
