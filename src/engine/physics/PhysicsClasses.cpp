#include "engine/physics/PhysicsClasses.h"

// The field lists need the content codecs and the container's resolver; until both are part of the engine the
// classes are registered without them (each class's Describe is ready for the day they are).
#if __has_include("engine/content/Codecs.h") && __has_include("engine/injection/Resolver.h")
#include "engine/content/Fields.h"
#define IRONSTRIDE_PHYSICS_FIELDS 1
#endif

#include "engine/base/Type.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/RagdollController.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {
template <class T, class Base>
void Add(ClassRegistry& registry, const char* name) {
#ifdef IRONSTRIDE_PHYSICS_FIELDS
    Register<T, Base>(registry, name);
#else
    registry.Add<T, Base>(name);
#endif
}
}  // namespace

void RegisterPhysicsClasses(ClassRegistry& registry) {
    Add<Collider, Component>(registry, "Engine.Physics.Collider");
    Add<BoxCollider, Collider>(registry, "Engine.Physics.BoxCollider");
    Add<SphereCollider, Collider>(registry, "Engine.Physics.SphereCollider");
    Add<CapsuleCollider, Collider>(registry, "Engine.Physics.CapsuleCollider");
    Add<Rigidbody, Component>(registry, "Engine.Physics.Rigidbody");
    Add<RagdollController, Component>(registry, "Engine.Physics.RagdollController");
}

}  // namespace engine
