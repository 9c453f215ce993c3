#include "game/Registration.h"

// The field list needs the content codecs and the container's resolver; until both are part of the engine the
// classes are not registered.
#if __has_include("engine/content/Codecs.h") && __has_include("engine/injection/Resolver.h")
#include "engine/content/Fields.h"
#include "game/core/app/SelectablesHandler.h"
#define IRONSTRIDE_HAS_FIELDS 1
#else
#include "engine/base/Type.h"
#endif

namespace game {

#ifdef IRONSTRIDE_HAS_FIELDS
void SelectablesHandler::Describe(engine::Fields<SelectablesHandler>& fields) {
    fields.Field("_selectables", &SelectablesHandler::_selectables);
}
#endif

void RegisterExtensionClasses(engine::ClassRegistry& registry) {
#ifdef IRONSTRIDE_HAS_FIELDS
    engine::Register<SelectablesHandler, engine::Component>(registry, "Implementations.Extensions.SelectablesHandler");
#else
    (void)registry;
#endif
}

}  // namespace game
