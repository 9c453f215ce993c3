#pragma once

namespace engine {
class ClassRegistry;
}

namespace game {

// Registers every class of the game that content, saves or the container can name.
void RegisterClasses(engine::ClassRegistry& registry);

}  // namespace game
