#include "game/Registration.h"

#include "engine/content/Fields.h"
#include "game/core/app/SelectablesHandler.h"

namespace game {

void SelectablesHandler::Describe(engine::Fields<SelectablesHandler>& fields) {
    fields.Field("_selectables", &SelectablesHandler::_selectables);
}

void RegisterExtensionClasses(engine::ClassRegistry& registry) {
    engine::Register<SelectablesHandler, engine::Component>(registry, "Implementations.Extensions.SelectablesHandler");
}

}  // namespace game
