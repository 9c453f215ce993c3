#include "game/Registration.h"

// The sample's field list needs the content codecs; until they are part of the engine it is registered without one.
#if __has_include("engine/content/Codecs.h")
#include "engine/content/Fields.h"
#define IRONSTRIDE_HAS_FIELDS 1
#else
#include "engine/base/Type.h"
#endif

#include "game/core/input/InputData.h"
#include "game/core/input/Pointer.h"
#include "game/core/input/PointerComposite.h"
#include "game/core/input/Touch.h"
#include "game/core/input/TouchControls.h"

namespace game {

#ifdef IRONSTRIDE_HAS_FIELDS
void Pointer::Describe(engine::Fields<Pointer>& fields) {
    fields.Field("Contact", &Pointer::Contact)
        .Field("Position", &Pointer::Position)
        .Field("Delta", &Pointer::Delta)
        .Field("Pressure", &Pointer::Pressure);
}
#endif

void RegisterInputClasses(engine::ClassRegistry& registry) {
#ifdef IRONSTRIDE_HAS_FIELDS
    engine::Register<Pointer>(registry, "Implementations.Input.Pointer");
#else
    registry.Add<Pointer>("Implementations.Input.Pointer");
#endif
    registry.Add<Touch>("Implementations.Input.Touch");
    registry.Add<InputData>("Implementations.Input.InputData");
    registry.Add<PointerComposite>("Implementations.Input.PointerComposite");
    registry.Add<TouchControls>("Implementations.Input.TouchControls");
}

}  // namespace game
