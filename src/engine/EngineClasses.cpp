/*
 * Fills one class registry by calling the registration function of each engine module in turn.
 */
#include "engine/EngineClasses.h"

#include "engine/animation/AnimationClasses.h"
#include "engine/audio/AudioClasses.h"
#include "engine/cameras/CameraClasses.h"
#include "engine/content/ContentClasses.h"
#include "engine/injection/LifetimeScope.h"
#include "engine/navigation/NavigationClasses.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/render/RenderClasses.h"
#include "engine/widgets/WidgetClasses.h"

namespace engine {

void RegisterEngineClasses(ClassRegistry& registry) {
    // Must stay first: the animation module, for one, names Component as a base of its classes and
    // does not register it itself.
    RegisterContentClasses(registry);
    RegisterInjectionClasses(registry);
    RegisterPhysicsClasses(registry);
    RegisterNavigationClasses(registry);
    RegisterAnimationClasses(registry);
    RegisterCameraClasses(registry);
    RegisterRenderClasses(registry);
    RegisterWidgetClasses(registry);
    RegisterAudioClasses(registry);
}

}  // namespace engine
