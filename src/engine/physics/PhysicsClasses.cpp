#include "engine/physics/PhysicsClasses.h"

#include "engine/base/Type.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RagdollController.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Each class lists its authored fields in a static Describe, which the content layer's Register reads; until that
// layer's codecs are part of the build the classes are registered without their field lists.
void RegisterPhysicsClasses(ClassRegistry& registry) {
    registry.Add<Collider, Component>("Engine.Physics.Collider");
    registry.Add<BoxCollider, Collider>("Engine.Physics.BoxCollider");
    registry.Add<SphereCollider, Collider>("Engine.Physics.SphereCollider");
    registry.Add<CapsuleCollider, Collider>("Engine.Physics.CapsuleCollider");
    registry.Add<Rigidbody, Component>("Engine.Physics.Rigidbody");
    registry.Add<RagdollController, Component>("Engine.Physics.RagdollController");
}

}  // namespace engine
