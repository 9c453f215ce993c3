#pragma once

#include <cstddef>

namespace engine {

class NavMeshInput;
class Scene;

// Adds the static solid colliders of `scene` to `input` and returns how many: enabled box, sphere and capsule
// colliders that are not triggers, on active objects with no Rigidbody on or above them (those move as bodies) and
// no NavMeshAgent (an agent's own capsule walks with it). Spheres and capsules go in as the boxes round them. Works
// on a scene whose objects have not woken yet, as when it has just been built.
std::size_t AddStaticColliders(const Scene& scene, NavMeshInput& input);

}  // namespace engine
