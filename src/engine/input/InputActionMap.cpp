/*
 * Implements the lookups, switching and masks of action maps and their asset, and the group test
 * of a binding. An asset attaches itself to the input system when built and detaches when
 * destroyed. Enable and Disable pass from asset to map to action, while the asset stores its masks
 * and hands both to its actions at each change.
 */
#include "engine/input/InputActionMap.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"

namespace engine {

// Compares whole entries between semicolons, with exact case and no trimming: "Touch" is found in
// "Pad;Touch" but not in "Touchscreen". A binding with empty groups is in no group.
bool InputBinding::InGroup(std::string_view group) const {
    std::string_view rest = groups;
    while (!rest.empty()) {
        const std::size_t end = rest.find(';');
        if (rest.substr(0, end) == group) return true;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return false;
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& action : _actions)
        if (action->Name() == nameOrId || action->Id() == nameOrId) return action.get();
    return nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : _actions) action->Enable();
}

void InputActionMap::Disable() {
    for (const auto& action : _actions) action->Disable();
}

// True only when every action is enabled; a map without actions counts as disabled.
bool InputActionMap::Enabled() const {
    if (_actions.empty()) return false;
    for (const auto& action : _actions)
        if (!action->Enabled()) return false;
    return true;
}

InputActionAsset::InputActionAsset(InputSystem& system) : _system(&system) { system.Attach(*this); }

// The body runs before the maps are destroyed, so the system is told while the asset's actions
// still exist.
InputActionAsset::~InputActionAsset() {
    // The actions leave the system as they go, without notifying: their subscribers may be gone already.
    if (_system) _system->Detach(*this);
}

// Positions run across the maps, unlike the per-map BindingIndices: after a first map with 3
// bindings, the second map's binding 0 stands at 3.
std::vector<const InputBinding*> InputActionAsset::Bindings() const {
    std::vector<const InputBinding*> all;
    for (const auto& map : _maps)
        for (const InputBinding& binding : map->Bindings()) all.push_back(&binding);
    return all;
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& map : _maps)
        if (map->Name() == nameOrId || map->Id() == nameOrId) return map.get();
    if (throwIfNotFound) throw InputError("no action map \"" + std::string(nameOrId) + "\" in " + _name);
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    // Splits at the first slash, so "Basic/UI/Fire" looks for "UI/Fire" in the map "Basic". A text
    // with a slash is not tried as a bare name. A missing map does not throw by itself, so the
    // error below names the whole text.
    const std::size_t slash = nameOrId.find('/');
    if (slash != std::string_view::npos) {
        if (InputActionMap* map = FindActionMap(nameOrId.substr(0, slash)))
            if (InputAction* action = map->FindAction(nameOrId.substr(slash + 1))) return action;
    } else {
        for (const auto& map : _maps)
            if (InputAction* action = map->FindAction(nameOrId)) return action;
    }
    if (throwIfNotFound) throw InputError("no action \"" + std::string(nameOrId) + "\" in " + _name);
    return nullptr;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view name) const {
    for (std::size_t i = 0; i < _schemes.size(); ++i)
        if (_schemes[i].name == name) return static_cast<int>(i);
    return -1;
}

// Goes by identity, not by name: an action of another asset read from the same description is not
// contained.
bool InputActionAsset::Contains(const InputAction& action) const { return &action.ActionMap().Asset() == this; }

void InputActionAsset::Enable() {
    for (const auto& map : _maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : _maps) map->Disable();
}

void InputActionAsset::SetBindingMask(std::optional<std::string> group) {
    // An unset group lifts the mask.
    _bindingMask = std::move(group);
    ApplyMasks();
}

void InputActionAsset::SetDevices(std::optional<std::vector<std::string>> devices) {
    _devices = std::move(devices);
    ApplyMasks();
}

// Each action chooses its bindings afresh from both masks, so both are passed even when one
// changed. Nothing is raised here; a changed value shows at the action's next sample.
void InputActionAsset::ApplyMasks() {
    for (const auto& map : _maps)
        for (const auto& action : map->Actions()) action->ApplyMask(_bindingMask, _devices);
}

}  // namespace engine
