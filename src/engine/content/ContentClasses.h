#pragma once

namespace engine {

class ClassRegistry;

// Registers the engine classes that content names: Engine.Component (the base that every component class must
// reach through its registered bases), Engine.Transform and Engine.DataAsset. Classes already registered are kept.
void RegisterContentClasses(ClassRegistry& registry);

}  // namespace engine
