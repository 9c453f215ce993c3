#pragma once

namespace engine {

class ClassRegistry;

// Registers the navigation's components (NavMeshAgent) with their authored fields. Component must be registered
// first.
void RegisterNavigationClasses(ClassRegistry& registry);

}  // namespace engine
