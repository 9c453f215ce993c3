#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Maths.h"

namespace engine {

class Collider;
class NavMeshInput;
class Scene;

// A collider as the bake sees it: a box of `halfExtents` about `center`, both in the frame that `frame` places (the
// collider's world position and rotation; its scale is in the sizes). Spheres and capsules are the boxes round them.
struct SolidBox {
    const Collider* collider = nullptr;
    Matrix4 frame{1};
    Vector3 center{0};
    Vector3 halfExtents{0};
};

// Whether the collider stands in the way as a static solid: enabled, not a trigger, with no Rigidbody on or above it
// (those move as bodies) and no NavMeshAgent (an agent's own capsule walks with it).
bool IsStaticSolid(const Collider& collider);
SolidBox BoxOf(const Collider& collider);
// The static solid colliders of `scene` as boxes, on hidden objects too: what a level shows later (the cannons and
// stores of a fight) stands there from the start.
std::vector<SolidBox> StaticSolidBoxes(const Scene& scene);

// Adds the static solid colliders of `scene` to `input` and returns how many. Works on a scene whose objects have
// not woken yet, as when it has just been built.
std::size_t AddStaticColliders(const Scene& scene, NavMeshInput& input);

}  // namespace engine
