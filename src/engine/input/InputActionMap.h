#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace engine {

class InputActionAsset;

// A named set of actions and their bindings, enabled and disabled together.
class InputActionMap {
public:
    InputActionMap(InputActionAsset& asset, std::string name, std::string id)
        : _asset(asset), _name(std::move(name)), _id(std::move(id)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputActionAsset& Asset() const { return _asset; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    // By name or id; null when there is none.
    InputAction* FindAction(std::string_view nameOrId) const;

    void Enable();
    void Disable();
    // Every action of the map is enabled.
    bool Enabled() const;

private:
    friend class InputActionAsset;
    friend class AssetReader;

    InputActionAsset& _asset;
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
    std::vector<InputBinding> _bindings;
};

}  // namespace engine
