#pragma once

namespace engine {

class ClassRegistry;

// Registers the classes of every engine module, in their order: the content bases first (everything else reaches
// Engine.Component and Engine.DataAsset through them), then the container's scopes and installer base, then the
// other modules. The game's classes come after (game::RegisterClasses).
void RegisterEngineClasses(ClassRegistry& registry);

}  // namespace engine
