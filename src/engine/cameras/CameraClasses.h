#pragma once

namespace engine {

class ClassRegistry;

// Registers the camera classes that content names: the camera, virtual cameras and the brain. The scene classes
// come first.
void RegisterCameraClasses(ClassRegistry& registry);

}  // namespace engine
