#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Event.h"
#include "engine/input/Composite.h"
#include "engine/input/Controls.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputValue.h"

namespace engine {

class InputActionMap;
class InputSystem;
struct InputDevices;

// How an action turns the changes of its value into notifications:
//   Value        Started and Performed when its value leaves the default, Performed on every change after that,
//                the change back to the default included, which is followed by Canceled.
//   Button       Started when pressed at all, Performed once at the press point (0.5), Canceled when released.
//   PassThrough  Performed on every change, nothing else.
enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// An action of an action map: bindings to device controls and composites, a value sampled after every device
// event, and three notifications. Subscribers are called during the frame's input phase, one sample after another;
// an error thrown by one is logged as one line and the next sample is still delivered.
class InputAction {
public:
    struct CallbackContext {
        InputAction& action;
        InputActionPhase phase;
        // Unscaled seconds of the world's clock.
        double time;

        template <class T>
        T ReadValue() const {
            return action.ReadValue<T>();
        }
        bool ReadValueAsButton() const { return action.ReadValueAsButton(); }
    };

    InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type, bool initialStateCheck);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionType Type() const { return _type; }
    InputActionMap& ActionMap() const { return _map; }
    InputActionPhase Phase() const { return _phase; }
    bool Enabled() const { return _phase != InputActionPhase::Disabled; }

    // Enabling starts sampling from the next input phase; with the initial state check a control that is already
    // actuated then notifies as if it had just changed. Disabling an action in progress notifies Canceled.
    void Enable();
    void Disable();

    // The value of the sample being delivered (or of the last one); the type's default while nothing is bound.
    // Throws InputError for a type the value is not (a float reads as bool by the press point).
    template <class T>
    T ReadValue() const;
    bool ReadValueAsButton() const { return _value.Magnitude() >= 0.5f; }
    const InputValue& Value() const { return _value; }

    // Indices into the map's bindings of the bindings of this action, composite parts included.
    const std::vector<std::size_t>& BindingIndices() const { return _bindingIndices; }

    engine::Event<const CallbackContext&> Started;
    engine::Event<const CallbackContext&> Performed;
    engine::Event<const CallbackContext&> Canceled;

private:
    friend class InputActionMap;
    friend class InputActionAsset;
    friend class AssetReader;
    friend class InputSystem;

    struct Part {
        int index = 0;
        std::optional<Control> control;
        std::size_t binding = 0;
    };
    struct Resolved {
        std::size_t binding = 0;
        std::optional<Control> control;
        std::unique_ptr<InputBindingComposite> composite;
        std::vector<Part> parts;
        bool active = true;
        // Per part index, the controls of the active part bindings.
        std::vector<std::vector<Control>> activeParts;
    };

    // Binds a simple binding or a composite (its parts follow through AddPart); `binding` indexes the map's list.
    void AddBinding(std::size_t binding, std::optional<Control> control);
    void AddComposite(std::size_t binding, std::unique_ptr<InputBindingComposite> composite, std::size_t partCount);
    void AddPart(std::size_t binding, int index, std::optional<Control> control);
    // Keeps the bindings in the mask's group and on the listed devices (all when either is unset).
    void ApplyMask(const std::optional<std::string>& group, const std::optional<std::vector<std::string>>& devices);

    InputValue Evaluate(const InputDevices& devices) const;
    void Sample(const InputDevices& devices, double time);
    void Raise(const engine::Event<const CallbackContext&>& event, InputActionPhase phase, double time);
    void Detach() { _system = nullptr; }
    [[noreturn]] void FailRead(const std::type_info& asked) const;

    InputActionMap& _map;
    InputSystem* _system = nullptr;
    std::string _name;
    std::string _id;
    InputActionType _type;
    bool _initialStateCheck;
    std::vector<Resolved> _resolved;
    std::vector<std::size_t> _bindingIndices;
    InputValue _value;
    InputActionPhase _phase = InputActionPhase::Disabled;
    bool _checkPending = false;
};

template <class T>
T InputAction::ReadValue() const {
    if (!_value.HasValue()) return T{};
    if (const T* value = _value.Get<T>()) return *value;
    if constexpr (std::is_same_v<T, bool>) {
        if (_value.Get<float>()) return ReadValueAsButton();
    }
    FailRead(typeid(T));
}

}  // namespace engine
