/*
 * Builds the touch actions from a JSON description and keeps direct pointers to the ten in the map
 * "Basic", so they are looked up by name just once, in the constructor. BasicActions works on that
 * state: it subscribes a receiver's methods to the actions and records the receiver in a list, by
 * which later calls recognise and remove it. FindBinding and Scheme search the loaded asset
 * instead.
 */
#include "game/core/input/TouchControls.h"

#include <algorithm>
#include <string>

#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"
#include "game/core/input/PointerComposite.h"

namespace game {
namespace {

using Method = void (TouchControls::IBasicActions::*)(const TouchControls::CallbackContext&);
// The order matters: entry i belongs to action number i + 1. Adding and removing both index this
// table, so a subscription is undone with the same pair of receiver and method that made it.
constexpr std::array<Method, TouchControls::TouchCount> Methods = {
    &TouchControls::IBasicActions::OnTouch1, &TouchControls::IBasicActions::OnTouch2,
    &TouchControls::IBasicActions::OnTouch3, &TouchControls::IBasicActions::OnTouch4,
    &TouchControls::IBasicActions::OnTouch5, &TouchControls::IBasicActions::OnTouch6,
    &TouchControls::IBasicActions::OnTouch7, &TouchControls::IBasicActions::OnTouch8,
    &TouchControls::IBasicActions::OnTouch9, &TouchControls::IBasicActions::OnTouch10,
};

}  // namespace

TouchControls::TouchControls(engine::InputSystem& input, std::string_view description) {
    // Done before the description is read, since that names the composite. The check keeps a
    // second TouchControls on the same input system from registering it again.
    if (!input.FindComposite("Pointer")) PointerComposite::Register(input);
    _asset = engine::InputActionAsset::FromJson(input, description);
    _basic = _asset->FindActionMap("Basic", true);
    for (int i = 0; i < TouchCount; ++i) {
        const std::string name = "Touch #" + std::to_string(i + 1);
        engine::InputAction* action = _basic->FindAction(name);
        if (!action) throw engine::InputError("the action map \"Basic\" has no action \"" + name + "\"");
        // A plain pointer to an action owned by its map, so it must not outlive the asset.
        _basicTouches[static_cast<std::size_t>(i)] = action;
    }
}

std::vector<engine::InputAction*> TouchControls::Actions() const {
    std::vector<engine::InputAction*> all;
    for (const auto& map : _asset->ActionMaps())
        for (const auto& action : map->Actions()) all.push_back(action.get());
    return all;
}

// Finds the first binding that fits the mask, where an empty mask field accepts anything. The
// result is the position among the action's own bindings, not the map's: if the action owns map
// indices 4, 5 and 6 and binding 5 fits, it is 1. Without a match the result is -1 and the action
// is null.
int TouchControls::FindBinding(const engine::InputBinding& mask, engine::InputAction*& action) const {
    const auto same = [](const std::string& wanted, const std::string& actual) {
        return wanted.empty() || wanted == actual;
    };
    action = nullptr;
    for (const auto& map : _asset->ActionMaps()) {
        const std::vector<engine::InputBinding>& bindings = map->Bindings();
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            const engine::InputBinding& binding = bindings[i];
            if (!same(mask.name, binding.name) || !same(mask.id, binding.id) || !same(mask.path, binding.path) ||
                !same(mask.interactions, binding.interactions) || !same(mask.processors, binding.processors) ||
                !same(mask.action, binding.action) || (!mask.groups.empty() && !binding.InGroup(mask.groups)))
                continue;
            for (const auto& candidate : map->Actions()) {
                const std::vector<std::size_t>& own = candidate->BindingIndices();
                const auto at = std::find(own.begin(), own.end(), i);
                if (at == own.end()) continue;
                action = candidate.get();
                return static_cast<int>(at - own.begin());
            }
        }
    }
    return -1;
}

const engine::InputControlScheme& TouchControls::Scheme(int& index, std::string_view name) {
    // The index is the caller's cache: -1 asks for a search by name, while 2, say, goes straight
    // to the third scheme and ignores the name except in the error text.
    if (index == -1) index = _asset->FindControlSchemeIndex(name);
    if (index < 0) throw engine::InputError("no control scheme \"" + std::string(name) + "\"");
    return _asset->ControlSchemes()[static_cast<std::size_t>(index)];
}

engine::InputAction& TouchControls::BasicActions::Touch(int number) const {
    // Numbers run from 1 to 10. For 0 the subtraction gives -1, which becomes a huge unsigned
    // index, so at() throws std::out_of_range just as it does for 11.
    return *_wrapper->_basicTouches.at(static_cast<std::size_t>(number - 1));
}

void TouchControls::BasicActions::AddCallbacks(IBasicActions* receiver) const {
    auto& receivers = _wrapper->_basicActionsCallbackInterfaces;
    // Refusing a receiver already listed keeps its methods from being subscribed twice, which
    // would deliver each phase to it twice.
    if (!receiver || std::find(receivers.begin(), receivers.end(), receiver) != receivers.end()) return;
    receivers.push_back(receiver);
    for (int i = 0; i < TouchCount; ++i) {
        engine::InputAction& action = Touch(i + 1);
        const Method method = Methods[static_cast<std::size_t>(i)];
        action.Started.Subscribe(receiver, method);
        action.Performed.Subscribe(receiver, method);
        action.Canceled.Subscribe(receiver, method);
    }
}

void TouchControls::BasicActions::RemoveCallbacks(IBasicActions* receiver) const {
    auto& receivers = _wrapper->_basicActionsCallbackInterfaces;
    const auto it = std::find(receivers.begin(), receivers.end(), receiver);
    if (it == receivers.end()) return;
    receivers.erase(it);
    for (int i = 0; i < TouchCount; ++i) {
        engine::InputAction& action = Touch(i + 1);
        const Method method = Methods[static_cast<std::size_t>(i)];
        action.Started.Unsubscribe(receiver, method);
        action.Performed.Unsubscribe(receiver, method);
        action.Canceled.Unsubscribe(receiver, method);
    }
}

void TouchControls::BasicActions::SetCallbacks(IBasicActions* receiver) const {
    // A copy, because RemoveCallbacks erases from the list that this loop would otherwise be
    // walking. Passing null removes every receiver and adds none.
    const std::vector<IBasicActions*> registered = _wrapper->_basicActionsCallbackInterfaces;
    for (IBasicActions* old : registered) RemoveCallbacks(old);
    AddCallbacks(receiver);
}

}  // namespace game
