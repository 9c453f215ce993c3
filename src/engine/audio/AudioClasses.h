#pragma once

namespace engine {

class ClassRegistry;

// The audio classes that content can name; engine::Component must be registered before.
void RegisterAudioClasses(ClassRegistry& registry);

}  // namespace engine
