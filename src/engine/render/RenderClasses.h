#pragma once

namespace engine {

class ClassRegistry;

// Registers the renderer's components, assets and authored value types (after the content bases).
void RegisterRenderClasses(ClassRegistry& registry);

}  // namespace engine
