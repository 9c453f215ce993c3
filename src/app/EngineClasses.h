#pragma once

namespace engine {
class ClassRegistry;
}

namespace app {

// Registers the classes of every engine module the program is made of, in their order: the content bases first
// (everything else reaches Engine.Component through them), then the container's scopes and installer base, then
// the other modules. The game's classes come after (game::RegisterClasses).
void RegisterEngineClasses(engine::ClassRegistry& registry);

}  // namespace app
