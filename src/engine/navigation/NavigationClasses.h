#pragma once

namespace engine {

class ClassRegistry;

// Registers the navigation's components (NavMeshAgent) with their authored fields. The content bases
// (RegisterContentClasses) come first.
void RegisterNavigationClasses(ClassRegistry& registry);

}  // namespace engine
