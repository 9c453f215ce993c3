/*
 * Enters the layer mask and the physics components in a class registry, each under a fixed name
 * and each component with its base class. The names are plain strings here, so renaming a C++
 * class leaves them as they are.
 */
#include "engine/physics/PhysicsClasses.h"

#include "engine/content/Fields.h"

#include "engine/base/Type.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RagdollController.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
template <class T, class Base>
void Add(ClassRegistry& registry, const char* name) {
    Register<T, Base>(registry, name);
}
}  // namespace

void RegisterPhysicsClasses(ClassRegistry& registry) {
    // Masks are authored as described values ({"bits": ...}) in the fields of components.
    Register<LayerMask>(registry, "Engine.Physics.LayerMask");
    // Comes before the three shapes, which name Collider as their base, just as Component has to
    // be there before this.
    Add<Collider, Component>(registry, "Engine.Physics.Collider");
    Add<BoxCollider, Collider>(registry, "Engine.Physics.BoxCollider");
    Add<SphereCollider, Collider>(registry, "Engine.Physics.SphereCollider");
    Add<CapsuleCollider, Collider>(registry, "Engine.Physics.CapsuleCollider");
    Add<Rigidbody, Component>(registry, "Engine.Physics.Rigidbody");
    Add<RagdollController, Component>(registry, "Engine.Physics.RagdollController");
}

}  // namespace engine
