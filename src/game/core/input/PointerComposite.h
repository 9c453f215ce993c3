#pragma once

#include "engine/input/Composite.h"
#include "game/core/input/Pointer.h"

namespace engine {
class InputSystem;
}

namespace game {

// Reads one finger (and, where the mouse is bound too, the mouse) as a Pointer. Its parts: "contact" read as a
// button, "position" and "delta" as 2-vectors (the longest of the bound controls wins), "pressure" as a float (the
// greatest), and "inputId", declared for descriptions that name it and never read.
class PointerComposite : public engine::InputBindingComposite {
public:
    int Contact = 0;
    int InputId = 0;
    int Position = 0;
    int Delta = 0;
    int Pressure = 0;

    static void DescribeParts(engine::CompositeParts<PointerComposite>& parts);
    // Registers the composite under "Pointer", its name in the touch-action description.
    static void Register(engine::InputSystem& input);

    static Pointer Read(const engine::CompositeContext& context, const PointerComposite& parts);
    engine::InputValue ReadValue(const engine::CompositeContext& context) override { return Read(context, *this); }
};

}  // namespace game
