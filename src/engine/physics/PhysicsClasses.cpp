#include "engine/physics/PhysicsClasses.h"

#include "engine/content/Fields.h"

#include "engine/base/Type.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsLayers.h"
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
    Add<Collider, Component>(registry, "Engine.Physics.Collider");
    Add<BoxCollider, Collider>(registry, "Engine.Physics.BoxCollider");
    Add<SphereCollider, Collider>(registry, "Engine.Physics.SphereCollider");
    Add<CapsuleCollider, Collider>(registry, "Engine.Physics.CapsuleCollider");
    Add<Rigidbody, Component>(registry, "Engine.Physics.Rigidbody");
    Add<RagdollController, Component>(registry, "Engine.Physics.RagdollController");
    // A layer mask is authored by value, as {"bits": n}, wherever a component lists the layers it looks at.
    Register<LayerMask>(registry, "Engine.Physics.LayerMask");
    // The game's table of layers is authored on a component of the boot scene.
    Register<LayerTable>(registry, "Engine.Physics.LayerTable");
    Add<PhysicsLayers, Component>(registry, "Engine.Physics.PhysicsLayers");
}

}  // namespace engine
