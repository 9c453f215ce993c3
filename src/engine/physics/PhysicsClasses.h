#pragma once

namespace engine {

class ClassRegistry;

// Registers the physics components (Collider and its shapes, Rigidbody, RagdollController, PhysicsLayers) and the
// authored layer mask and layer table under "Engine.Physics.*". Component must be registered first.
void RegisterPhysicsClasses(ClassRegistry& registry);

}  // namespace engine
