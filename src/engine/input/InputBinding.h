#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One binding as an action description gives it. A composite binding names a registered composite in `path` and is
// followed by its parts, each naming the part in `name` and a control in `path`.
struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    // Binding groups, separated by ';' (control schemes select bindings by group).
    std::string groups;
    // The action's name or id.
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    // True when `group` is one of the binding's groups.
    bool InGroup(std::string_view group) const;
};

// A named set of devices and the binding group that belongs to it.
struct InputControlScheme {
    struct Device {
        std::string devicePath;
        bool isOptional = false;
        bool isOR = false;
    };
    std::string name;
    std::string bindingGroup;
    std::vector<Device> devices;
};

}  // namespace engine
