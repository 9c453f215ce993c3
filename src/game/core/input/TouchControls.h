#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"

namespace engine {
class InputSystem;
}

namespace game {

// The typed wrapper over the game's one action description (Description()): the map "Basic" with the actions
// "Touch #1" to "Touch #10", one per finger, each a "Pointer" composite; "Touch #1" also reads the mouse.
class TouchControls {
public:
    using CallbackContext = engine::InputAction::CallbackContext;

    // A receiver of all three notifications of the ten actions.
    class IBasicActions {
    public:
        virtual ~IBasicActions() = default;
        virtual void OnTouch1(const CallbackContext& context) = 0;
        virtual void OnTouch2(const CallbackContext& context) = 0;
        virtual void OnTouch3(const CallbackContext& context) = 0;
        virtual void OnTouch4(const CallbackContext& context) = 0;
        virtual void OnTouch5(const CallbackContext& context) = 0;
        virtual void OnTouch6(const CallbackContext& context) = 0;
        virtual void OnTouch7(const CallbackContext& context) = 0;
        virtual void OnTouch8(const CallbackContext& context) = 0;
        virtual void OnTouch9(const CallbackContext& context) = 0;
        virtual void OnTouch10(const CallbackContext& context) = 0;
    };

    // The map "Basic" as seen through the wrapper.
    class BasicActions {
    public:
        explicit BasicActions(TouchControls& wrapper) : _wrapper(&wrapper) {}

        engine::InputAction& Touch(int number) const;  // 1 to 10
        engine::InputAction& Touch1() const { return Touch(1); }
        engine::InputAction& Touch2() const { return Touch(2); }
        engine::InputAction& Touch3() const { return Touch(3); }
        engine::InputAction& Touch4() const { return Touch(4); }
        engine::InputAction& Touch5() const { return Touch(5); }
        engine::InputAction& Touch6() const { return Touch(6); }
        engine::InputAction& Touch7() const { return Touch(7); }
        engine::InputAction& Touch8() const { return Touch(8); }
        engine::InputAction& Touch9() const { return Touch(9); }
        engine::InputAction& Touch10() const { return Touch(10); }

        engine::InputActionMap& Get() const { return *_wrapper->_basic; }
        operator engine::InputActionMap&() const { return Get(); }
        void Enable() const { Get().Enable(); }
        void Disable() const { Get().Disable(); }
        bool Enabled() const { return Get().Enabled(); }

        // Subscribes OnTouchN to the started, performed and canceled notifications of action N; a null or an
        // already registered receiver is ignored.
        void AddCallbacks(IBasicActions* receiver) const;
        // Undoes AddCallbacks for a registered receiver.
        void RemoveCallbacks(IBasicActions* receiver) const;
        // Removes every registered receiver, then adds this one.
        void SetCallbacks(IBasicActions* receiver) const;

    private:
        TouchControls* _wrapper;
    };

    static constexpr int TouchCount = 10;

    // Registers the "Pointer" composite with the input system when it is not yet, and builds the actions from the
    // description. Throws engine::InputError when the description is malformed or lacks the map or an action.
    explicit TouchControls(engine::InputSystem& input, std::string_view description = Description());
    TouchControls(const TouchControls&) = delete;
    TouchControls& operator=(const TouchControls&) = delete;

    // The description the game ships.
    static std::string_view Description();

    engine::InputActionAsset& Asset() const { return *_asset; }
    BasicActions Basic() { return BasicActions(*this); }

    const std::optional<std::string>& BindingMask() const { return _asset->BindingMask(); }
    void SetBindingMask(std::optional<std::string> group) { _asset->SetBindingMask(std::move(group)); }
    // The devices the actions are kept to; unset, every device of the description.
    const std::optional<std::vector<std::string>>& Devices() const { return _asset->Devices(); }
    void SetDevices(std::optional<std::vector<std::string>> devices) { _asset->SetDevices(std::move(devices)); }
    const std::vector<engine::InputControlScheme>& ControlSchemes() const { return _asset->ControlSchemes(); }
    std::vector<const engine::InputBinding*> Bindings() const { return _asset->Bindings(); }
    // Every action of the description, map by map.
    std::vector<engine::InputAction*> Actions() const;
    bool Contains(const engine::InputAction& action) const { return _asset->Contains(action); }
    engine::InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const {
        return _asset->FindAction(nameOrId, throwIfNotFound);
    }
    // The first binding of the description that matches `mask` (each text field set in the mask equals the
    // binding's, and the mask's group is one of the binding's groups): its action, and its index among that
    // action's bindings. -1 and a null action when none matches.
    int FindBinding(const engine::InputBinding& mask, engine::InputAction*& action) const;
    void Enable() { _asset->Enable(); }
    void Disable() { _asset->Disable(); }

    // The control schemes by name; each index is looked up once. Throws engine::InputError when one is missing.
    const engine::InputControlScheme& KeyboardMouseScheme() {
        return Scheme(_keyboardMouseSchemeIndex, "Keyboard&Mouse");
    }
    const engine::InputControlScheme& GamepadScheme() { return Scheme(_gamepadSchemeIndex, "Gamepad"); }
    const engine::InputControlScheme& TouchScheme() { return Scheme(_touchSchemeIndex, "Touch"); }
    const engine::InputControlScheme& JoystickScheme() { return Scheme(_joystickSchemeIndex, "Joystick"); }
    const engine::InputControlScheme& XRScheme() { return Scheme(_xrSchemeIndex, "XR"); }

private:
    const engine::InputControlScheme& Scheme(int& index, std::string_view name);

    std::unique_ptr<engine::InputActionAsset> _asset;
    engine::InputActionMap* _basic = nullptr;
    std::vector<IBasicActions*> _basicActionsCallbackInterfaces;
    std::array<engine::InputAction*, TouchCount> _basicTouches{};
    int _keyboardMouseSchemeIndex = -1;
    int _gamepadSchemeIndex = -1;
    int _touchSchemeIndex = -1;
    int _joystickSchemeIndex = -1;
    int _xrSchemeIndex = -1;
};

}  // namespace game
