#include "engine/injection/LifetimeScope.h"
#include "engine/injection/SceneScope.h"

// The field lists need the content codecs; until they are part of the engine the scopes are registered without.
#if __has_include("engine/content/Codecs.h")
#include "engine/content/Fields.h"
#define IRONSTRIDE_HAS_FIELDS 1
#else
#include "engine/base/Type.h"
#endif

namespace engine {

#ifdef IRONSTRIDE_HAS_FIELDS
void LifetimeScope::Describe(Fields<LifetimeScope>& fields) {
    fields.Field("_autoInjectObjects", &LifetimeScope::_autoInjectObjects);
}

void SceneScope::Describe(Fields<SceneScope>& fields) {
    fields.Field("_injectObjects", &SceneScope::_injectObjects);
    fields.Field("_injectAllObjects", &SceneScope::_injectAllObjects);
}
#endif

void RegisterInjectionClasses(ClassRegistry& registry) {
#ifdef IRONSTRIDE_HAS_FIELDS
    Register<LifetimeScope, Component>(registry, "Engine.Injection.LifetimeScope");
    Register<SceneScope, Component>(registry, "Engine.Injection.SceneScope");
#else
    registry.Add<LifetimeScope, Component>("Engine.Injection.LifetimeScope");
    registry.Add<SceneScope, Component>("Engine.Injection.SceneScope");
#endif
}

}  // namespace engine
