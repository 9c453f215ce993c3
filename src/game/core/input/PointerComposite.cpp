/*
 * Assembles one Pointer from the controls bound to the composite's parts: DescribeParts ties the
 * part names to the integer fields, and Read passes those fields to the context to get the values.
 */
#include "game/core/input/PointerComposite.h"

#include "engine/input/InputSystem.h"

namespace game {

void PointerComposite::DescribeParts(engine::CompositeParts<PointerComposite>& parts) {
    parts.Part("contact", &PointerComposite::Contact)
        .Part("inputId", &PointerComposite::InputId)
        .Part("position", &PointerComposite::Position)
        .Part("delta", &PointerComposite::Delta)
        .Part("pressure", &PointerComposite::Pressure);
}

void PointerComposite::Register(engine::InputSystem& input) { input.RegisterComposite<PointerComposite>("Pointer"); }

Pointer PointerComposite::Read(const engine::CompositeContext& context, const PointerComposite& parts) {
    Pointer pointer;
    pointer.Contact = context.ReadValueAsButton(parts.Contact);
    pointer.Position = context.ReadVector2(parts.Position);
    pointer.Delta = context.ReadVector2(parts.Delta);
    const float pressure = context.ReadFloat(parts.Pressure);
    // A plain float cannot express a missing reading, so 0 counts as none and leaves the optional
    // empty.
    if (pressure > 0) pointer.Pressure = pressure;
    return pointer;
}

}  // namespace game
