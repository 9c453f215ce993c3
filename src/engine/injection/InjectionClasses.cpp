/*
 * Describes the authored fields of the two scope components by name and registers their classes,
 * together with the installer base, in the class registry.
 */
#include "engine/injection/LifetimeScope.h"
#include "engine/injection/SceneScope.h"

#include "engine/content/Fields.h"

namespace engine {

void LifetimeScope::Describe(Fields<LifetimeScope>& fields) {
    fields.Field("_autoInjectObjects", &LifetimeScope::_autoInjectObjects);
}

void SceneScope::Describe(Fields<SceneScope>& fields) {
    fields.Field("_injectObjects", &SceneScope::_injectObjects);
    fields.Field("_injectAllObjects", &SceneScope::_injectAllObjects);
}

void RegisterInjectionClasses(ClassRegistry& registry) {
    // The base that authored installer lists hold.
    Register<IInstaller>(registry, "Engine.Injection.IInstaller");
    // Both scopes name Component as their base, whereas IInstaller is registered without one.
    Register<LifetimeScope, Component>(registry, "Engine.Injection.LifetimeScope");
    Register<SceneScope, Component>(registry, "Engine.Injection.SceneScope");
}

}  // namespace engine
