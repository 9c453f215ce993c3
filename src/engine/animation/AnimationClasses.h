#pragma once

namespace engine {

class ClassRegistry;

// Registers the animation classes that content names: clips and controllers (data assets), the animator, the clip
// player, state behaviours, the aim constraint and the rig switch. The scene classes come first.
void RegisterAnimationClasses(ClassRegistry& registry);

}  // namespace engine
