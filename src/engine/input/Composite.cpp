/*
 * Reads the parts of a composite from the devices. Each read method gets the controls of one part
 * through Part and reduces them to a single value, and part numbers start at 1, as PartIndex hands
 * them out.
 */
#include "engine/input/Composite.h"

#include "engine/input/Devices.h"

namespace engine {

const std::vector<Control>* CompositeContext::Part(int part) const {
    // Index 0, an undeclared part, and indices past the end give null, which the readers turn into
    // their neutral value.
    if (part < 1 || static_cast<std::size_t>(part) > _parts.size()) return nullptr;
    return &_parts[static_cast<std::size_t>(part) - 1];
}

bool CompositeContext::ReadValueAsButton(int part) const {
    if (const auto* controls = Part(part))
        for (const Control& control : *controls)
            if (control.IsPressed(_devices)) return true;
    return false;
}

float CompositeContext::ReadFloat(int part) const {
    float best = 0;
    if (const auto* controls = Part(part))
        for (const Control& control : *controls) {
            const float value = control.ReadFloat(_devices);
            // Compares magnitudes but keeps the sign: -0.8 wins over 0.5. On a tie the earlier
            // control stays.
            if ((value < 0 ? -value : value) > (best < 0 ? -best : best)) best = value;
        }
    return best;
}

Vector2 CompositeContext::ReadVector2(int part) const {
    Vector2 best(0);
    float bestLength = 0;
    if (const auto* controls = Part(part))
        for (const Control& control : *controls) {
            const Vector2 value = control.ReadVector2(_devices);
            const float length = glm::length(value);
            if (length > bestLength) {
                best = value;
                bestLength = length;
            }
        }
    return best;
}

// With parts "x" and "y", "y" gives 2.
int CompositeClass::PartIndex(std::string_view part) const {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i] == part) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace engine
