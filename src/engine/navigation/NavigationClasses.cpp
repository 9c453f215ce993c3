/*
 * Ties NavMeshAgent, as a kind of Component, to the name that the registry knows it by.
 */
#include "engine/navigation/NavigationClasses.h"

#include "engine/base/Type.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {

void RegisterNavigationClasses(ClassRegistry& registry) {
    Register<NavMeshAgent, Component>(registry, "Engine.Navigation.NavMeshAgent");
}

}  // namespace engine
