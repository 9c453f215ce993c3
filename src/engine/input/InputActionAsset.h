#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputSystem;

// Action maps and control schemes read from a JSON description:
//
//   { "name": "...",
//     "maps": [ { "name": "Basic", "id": "...",
//                 "actions": [ { "name": "Fire", "type": "Button", "id": "...", "expectedControlType": "",
//                                "processors": "", "interactions": "", "initialStateCheck": false } ],
//                 "bindings": [ { "name": "", "id": "...", "path": "<Mouse>/leftButton", "interactions": "",
//                                 "processors": "", "groups": "Keyboard&Mouse", "action": "Fire",
//                                 "isComposite": false, "isPartOfComposite": false } ] } ],
//     "controlSchemes": [ { "name": "Touch", "bindingGroup": "Touch",
//                           "devices": [ { "devicePath": "<Touchscreen>", "isOptional": false, "isOR": false } ] } ] }
//
// Action types are "Value", "Button" and "PassThrough". A composite binding gives a registered composite's name as
// its path; its part bindings follow it. Interactions and processors are not supported and must be empty.
// Members that are left out take their defaults.
class InputActionAsset {
public:
    // Throws InputError, naming the place in the description, when it is malformed, names an unknown action,
    // composite, part or control, or repeats a name.
    static std::unique_ptr<InputActionAsset> FromJson(InputSystem& system, std::string_view json);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& Name() const { return _name; }
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return _maps; }
    const std::vector<InputControlScheme>& ControlSchemes() const { return _schemes; }
    // Every binding of every map, in order.
    std::vector<const InputBinding*> Bindings() const;

    // A map by name or id.
    InputActionMap* FindActionMap(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // An action by "Map/Action", by name (the first map that has it) or by id.
    InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    // The index of the control scheme of that name, or -1.
    int FindControlSchemeIndex(std::string_view name) const;
    bool Contains(const InputAction& action) const;

    void Enable();
    void Disable();

    // While set, only bindings in this group take part (a composite keeps those of its parts that are in it).
    const std::optional<std::string>& BindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<std::string> group);
    // While set, only bindings to controls of these devices take part, each device named as a binding's path starts
    // ("<Touchscreen>", "<Mouse>", "<Keyboard>"); a composite keeps those of its parts that are. An empty list
    // leaves no binding. It applies together with the binding mask.
    const std::optional<std::vector<std::string>>& Devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<std::string>> devices);

    // The input system that samples its actions; null once that system is gone.
    InputSystem* System() const { return _system; }

private:
    friend class InputSystem;
    friend class AssetReader;
    explicit InputActionAsset(InputSystem& system);
    // Hands the binding mask and the devices to every action.
    void ApplyMasks();

    InputSystem* _system;
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
    std::vector<InputControlScheme> _schemes;
    std::optional<std::string> _bindingMask;
    std::optional<std::vector<std::string>> _devices;
};

}  // namespace engine
