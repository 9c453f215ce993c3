/*
 * Ties three components to the content system. Each Describe binds member names to class members,
 * and RegisterExtensionClasses enters the classes in the registry under fixed strings.
 */
#include "game/Registration.h"

#include "engine/content/Fields.h"
#include "game/core/app/LayoutSizeFitters.h"
#include "game/core/app/SelectablesHandler.h"

namespace game {

void SelectablesHandler::Describe(engine::Fields<SelectablesHandler>& fields) {
    // Describe is a static member of the class, which is what lets it take the address of a
    // private field.
    fields.Field("_selectables", &SelectablesHandler::_selectables);
}

void GridLayoutSizeFitter::Describe(engine::Fields<GridLayoutSizeFitter>& fields) {
    fields.Field("_gridLayout", &GridLayoutSizeFitter::_gridLayout);
    fields.Field("_gridTransform", &GridLayoutSizeFitter::_gridTransform);
    // Bound as an operation taking the element count; the vertical fitter's operation of the same
    // name takes no argument.
    fields.Operation("FitToContent", &GridLayoutSizeFitter::FitToContent);
}

void VerticalLayoutSizeFitter::Describe(engine::Fields<VerticalLayoutSizeFitter>& fields) {
    fields.Field("_layoutGroup", &VerticalLayoutSizeFitter::_layoutGroup);
    fields.Field("_layoutTransform", &VerticalLayoutSizeFitter::_layoutTransform);
    fields.Operation("FitToContent", &VerticalLayoutSizeFitter::FitToContent);
}

// The names are plain literals, independent of the C++ namespace, so renaming a class here does
// not change the name it is registered under.
void RegisterExtensionClasses(engine::ClassRegistry& registry) {
    engine::Register<SelectablesHandler, engine::Component>(registry, "Implementations.Extensions.SelectablesHandler");
    engine::Register<GridLayoutSizeFitter, engine::Component>(registry,
                                                              "Implementations.Extensions.GridLayoutSizeFitter");
    engine::Register<VerticalLayoutSizeFitter, engine::Component>(
        registry, "Implementations.Extensions.VerticalLayoutSizeFitter");
}

}  // namespace game
