#include "engine/navigation/NavigationClasses.h"

// The field lists need the content codecs and the container's resolver; until both are part of the engine the
// classes are registered without them (each class's Describe is ready for the day they are).
#if __has_include("engine/content/Codecs.h") && __has_include("engine/injection/Resolver.h")
#include "engine/content/Fields.h"
#define IRONSTRIDE_NAVIGATION_FIELDS 1
#endif

#include "engine/base/Type.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {

void RegisterNavigationClasses(ClassRegistry& registry) {
#ifdef IRONSTRIDE_NAVIGATION_FIELDS
    Register<NavMeshAgent, Component>(registry, "Engine.Navigation.NavMeshAgent");
#else
    registry.Add<NavMeshAgent, Component>("Engine.Navigation.NavMeshAgent");
#endif
}

}  // namespace engine
