/*
 * Gathers the engine's classes into one registry by passing it by reference to each subsystem's
 * own registration function, content first and audio last.
 */
#include "app/EngineClasses.h"

#include "engine/animation/AnimationClasses.h"
#include "engine/audio/AudioClasses.h"
#include "engine/cameras/CameraClasses.h"
#include "engine/content/ContentClasses.h"
#include "engine/injection/LifetimeScope.h"
#include "engine/navigation/NavigationClasses.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/RenderClasses.h"

namespace app {

// The caller owns the registry; a subsystem whose classes are to be registered through here needs
// its own call in this list.
void RegisterEngineClasses(engine::ClassRegistry& registry) {
    engine::RegisterContentClasses(registry);
    engine::RegisterInjectionClasses(registry);
    engine::RegisterPhysicsClasses(registry);
    engine::RegisterNavigationClasses(registry);
    engine::RegisterAnimationClasses(registry);
    engine::RegisterCameraClasses(registry);
    engine::RegisterRenderClasses(registry);
    engine::RegisterAudioClasses(registry);
}

}  // namespace app
