#include "game/Registration.h"

#include "engine/content/Fields.h"

#include "game/core/input/InputData.h"
#include "game/core/input/Pointer.h"
#include "game/core/input/PointerComposite.h"
#include "game/core/input/Touch.h"
#include "game/core/input/TouchControls.h"

namespace game {

void Pointer::Describe(engine::Fields<Pointer>& fields) {
    fields.Field("Contact", &Pointer::Contact)
        .Field("Position", &Pointer::Position)
        .Field("Delta", &Pointer::Delta)
        .Field("Pressure", &Pointer::Pressure);
}

void RegisterInputClasses(engine::ClassRegistry& registry) {
    engine::Register<Pointer>(registry, "Implementations.Input.Pointer");
    registry.Add<Touch>("Implementations.Input.Touch");
    registry.Add<InputData>("Implementations.Input.InputData");
    registry.Add<PointerComposite>("Implementations.Input.PointerComposite");
    registry.Add<TouchControls>("Implementations.Input.TouchControls");
}

}  // namespace game
