#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Type.h"
#include "engine/content/Codecs.h"

namespace engine {

// Calls wired in content. Each names an object by path (in the same scene or template), optionally a component
// class on it after ':', an operation registered for that class with Fields<T>::Operation, and its argument:
//
//     "_onOpened": [
//         {"target": "Door:DoorController", "operation": "Open"},
//         {"target": "Hall/Lamp", "operation": "SetActive", "argument": false}
//     ]
//
// Without a component class the first component of the object whose class has the operation is called; "SetActive"
// with a bool sets the object itself active when none has it. The targets are checked when the file loads.
class AuthoredEvent {
public:
    struct Call {
        std::string target;  // as authored: "Path" or "Path:Class"
        std::string operation;
        OperationArgument argument;
        Ref<Component> component;  // the component whose operation is called...
        const OperationInfo* info = nullptr;
        Ref<SceneObject> object;  // ...or, for SetActive on the object, the object
    };

    // Calls every target that still exists, in order. An error in one call is logged as one line; the others run.
    void Invoke() const;
    // Wires a call in code; throws std::invalid_argument when the component's class has no such operation or it
    // takes another kind of argument.
    void Add(Component& target, std::string_view operation, OperationArgument argument = {});
    void Clear() { _calls.clear(); }

    const std::vector<Call>& Calls() const { return _calls; }
    bool Empty() const { return _calls.empty(); }

private:
    friend class FieldCodec<AuthoredEvent>;
    std::vector<Call> _calls;
};

template <>
class FieldCodec<AuthoredEvent> final : public ValueCodec<AuthoredEvent> {
public:
    static std::string TypeName(const ClassRegistry&) { return "AuthoredEvent"; }
    void ReadValue(const Json& json, AuthoredEvent& value, ReadContext& context) const override;
    void WriteValue(Json& json, const AuthoredEvent& value, WriteContext& context) const override;
};

}  // namespace engine
