/*
 * Turns device readings into an action's value and its notifications. AddBinding, AddComposite and
 * AddPart fill the list of bindings, and ApplyMask chooses which of them count. Sample has
 * Evaluate pick the most actuated reading, compares it with the stored value, moves the phase and
 * notifies subscribers through Raise. Enable, Disable and Sample share the phase and the stored
 * value, and update both before subscribers run.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/input/Devices.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                         bool initialStateCheck)
    : _map(map),
      _system(map.Asset().System()),
      _name(std::move(name)),
      _id(std::move(id)),
      _type(type),
      _initialStateCheck(initialStateCheck) {}

// Unlike Disable, this tells the system without raising Canceled.
InputAction::~InputAction() {
    if (Enabled() && _system) _system->Disabled(*this);
}

void InputAction::AddBinding(std::size_t binding, std::optional<Control> control) {
    Resolved r;
    r.binding = binding;
    r.control = control;
    _resolved.push_back(std::move(r));
    _bindingIndices.push_back(binding);
}

void InputAction::AddComposite(std::size_t binding, std::unique_ptr<InputBindingComposite> composite,
                               std::size_t partCount) {
    Resolved r;
    r.binding = binding;
    r.composite = std::move(composite);
    r.activeParts.resize(partCount);
    _resolved.push_back(std::move(r));
    _bindingIndices.push_back(binding);
}

// The part joins the composite added last, so it must follow its AddComposite before any other
// binding is added. `index` runs from 1 to the part count: part 2 goes to activeParts[1]. A part
// without a control is recorded but feeds nothing to the composite.
void InputAction::AddPart(std::size_t binding, int index, std::optional<Control> control) {
    Resolved& composite = _resolved.back();
    composite.parts.push_back(Part{index, control, binding});
    if (control) composite.activeParts[static_cast<std::size_t>(index) - 1].push_back(*control);
    _bindingIndices.push_back(binding);
}

void InputAction::ApplyMask(const std::optional<std::string>& group,
                            const std::optional<std::vector<std::string>>& devices) {
    const std::vector<InputBinding>& bindings = _map.Bindings();
    auto onDevices = [&](const InputBinding& binding) {
        if (!devices) return true;
        // "<Mouse>/leftButton" gives "<Mouse>"; a path without a slash is compared whole.
        const std::string_view device = std::string_view(binding.path).substr(0, binding.path.find('/'));
        return std::find(devices->begin(), devices->end(), device) != devices->end();
    };
    auto keeps = [&](std::size_t binding) {
        return (!group || bindings[binding].InGroup(*group)) && onDevices(bindings[binding]);
    };
    for (Resolved& r : _resolved) {
        if (!r.composite) {
            r.active = keeps(r.binding);
            continue;
        }
        // Rebuilt from the full part list, so a part dropped by an earlier mask returns under a
        // wider one. Only the parts are tested, not the composite's own binding.
        for (auto& controls : r.activeParts) controls.clear();
        for (const Part& part : r.parts)
            if (part.control && keeps(part.binding))
                r.activeParts[static_cast<std::size_t>(part.index) - 1].push_back(*part.control);
    }
}

void InputAction::Enable() {
    if (Enabled()) return;
    _phase = InputActionPhase::Waiting;
    if (_initialStateCheck) {
        // The pending check carries the next Sample past its test for an unchanged value, so a
        // control that is already held notifies then.
        _value = InputValue();
        _checkPending = true;
    } else {
        // What is already actuated stays quiet until it changes.
        _value = _system ? Evaluate(_system->Devices()) : InputValue();
    }
    if (_system) _system->Enabled(*this);
}

void InputAction::Disable() {
    if (!Enabled()) return;
    // Read before the phase is overwritten, as it decides whether Canceled is due. A subscriber to
    // that Canceled finds the action disabled and reads the default value.
    const bool inProgress = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    _phase = InputActionPhase::Disabled;
    _checkPending = false;
    if (_system) _system->Disabled(*this);
    if (inProgress) {
        _value = InputValue();
        Raise(Canceled, InputActionPhase::Canceled, 0);
    }
}

InputValue InputAction::Evaluate(const InputDevices& devices) const {
    InputValue best;
    // Starts below 0 so that a control at rest, with magnitude 0, still supplies the value. If no
    // binding takes part, the result stays empty and ReadValue returns T{}.
    float bestMagnitude = -2;
    for (const Resolved& r : _resolved) {
        InputValue value;
        if (r.composite) {
            value = r.composite->ReadValue(CompositeContext(devices, r.activeParts));
        } else if (r.active && r.control) {
            if (r.control->Kind() == ControlKind::Vector2)
                value = r.control->ReadVector2(devices);
            else
                value = r.control->ReadFloat(devices);
        } else {
            continue;
        }
        // Where several bindings feed one action, the most actuated wins; the first among equals.
        const float magnitude = value.Magnitude();
        if (magnitude > bestMagnitude) {
            best = std::move(value);
            bestMagnitude = magnitude;
        }
    }
    return best;
}

void InputAction::Sample(const InputDevices& devices, double time) {
    InputValue value = Evaluate(devices);
    const bool check = _checkPending;
    _checkPending = false;
    if (value == _value && !check) return;
    // Stored before the first raise, because callbacks read the value from the action.
    _value = std::move(value);
    const bool actuated = !_value.IsDefault();
    // The state before this sample; a Started raised further down does not alter it.
    const bool inProgress = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    // Each raise may disable the action; nothing more is delivered then.
    auto raise = [&](const engine::Event<const CallbackContext&>& event, InputActionPhase phase) {
        if (!Enabled()) return;
        if (phase != InputActionPhase::Canceled) _phase = phase;
        Raise(event, phase, time);
    };
    switch (_type) {
        case InputActionType::Value:
            // An axis reading 0, 0.4, 0.7, 0 raises Started and Performed, then Performed, then
            // Performed and Canceled. This line ends a pending check that finds the control at
            // rest.
            if (!inProgress && !actuated) return;
            if (!inProgress) raise(Started, InputActionPhase::Started);
            raise(Performed, InputActionPhase::Performed);
            // If a Performed subscriber disabled the action, Disable has already raised Canceled.
            // Otherwise the phase is Waiting by the time Canceled arrives, while the context says
            // Canceled.
            if (!actuated && Enabled()) {
                _phase = InputActionPhase::Waiting;
                Raise(Canceled, InputActionPhase::Canceled, time);
            }
            break;
        case InputActionType::Button: {
            // Readings of 0.3, 0.8, 0.2, 0.9, 0 raise Started, Performed, nothing, nothing,
            // Canceled: only a full release rearms the button. A jump from 0 to 1 raises Started
            // and Performed in one sample.
            const float magnitude = _value.Magnitude();
            if (magnitude > 0 && _phase == InputActionPhase::Waiting) raise(Started, InputActionPhase::Started);
            if (magnitude >= 0.5f && _phase == InputActionPhase::Started) raise(Performed, InputActionPhase::Performed);
            if (magnitude <= 0 && inProgress && Enabled()) {
                _phase = InputActionPhase::Waiting;
                Raise(Canceled, InputActionPhase::Canceled, time);
            }
            break;
        }
        // The phase stays Performed even when the control is back at rest, so a later Disable
        // raises Canceled.
        case InputActionType::PassThrough: raise(Performed, InputActionPhase::Performed); break;
    }
}

void InputAction::Raise(const engine::Event<const CallbackContext&>& event, InputActionPhase phase, double time) {
    // Stops exceptions derived from std::exception here, so Sample can go on to its next
    // notification; other thrown types pass through.
    try {
        event.Raise(CallbackContext{*this, phase, time});
    } catch (const std::exception& e) {
        Log::Error("error in a callback of the input action \"{}\": {}", _name, e.what());
    }
}

void InputAction::FailRead(const std::type_info& asked) const {
    throw InputError("the input action \"" + _name + "\" holds a value of type " + _value.Type().name() + ", read as " +
                     asked.name());
}

}  // namespace engine
