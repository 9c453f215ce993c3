/*
 * Holds lists of calls to operations on scene objects and components: reads them from JSON, binds
 * them, runs them and writes them back. Reading stores each call's text and argument and gives the
 * context one deferred callback per call; once the target path is resolved, that callback runs
 * Bind, which picks the component and operation and fits the argument. Add does the same binding
 * at once for calls wired in code. Invoke uses only what was bound, and writing prefers the bound
 * object's current path where the context asks for it.
 */
#include "engine/content/AuthoredEvent.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {

namespace {
// The phrases carry their own article because callers set them into sentences: "a bool argument
// for "Open"" in Bind, or ""Open" takes an integer" in Add.
const char* KindName(ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None: return "no argument";
        case ArgumentKind::Bool: return "a bool";
        case ArgumentKind::Int: return "an integer";
        case ArgumentKind::Float: return "a number";
        case ArgumentKind::String: return "a text";
    }
    return "an argument";
}

// The argument as the operation takes it, or nothing when it does not fit.
std::optional<OperationArgument> Fit(const OperationArgument& given, ArgumentKind kind) {
    switch (kind) {
        case ArgumentKind::None:
            if (std::holds_alternative<std::monostate>(given)) return given;
            break;
        case ArgumentKind::Bool:
            if (std::holds_alternative<bool>(given)) return given;
            break;
        case ArgumentKind::Int:
            if (std::holds_alternative<int>(given)) return given;
            break;
        case ArgumentKind::Float:
            if (std::holds_alternative<float>(given)) return given;
            // The one conversion made: content that writes 2 for a float operation arrives as an
            // int and becomes 2.0f. The reverse is refused, so 2.0 does not fit an integer
            // operation.
            if (const int* n = std::get_if<int>(&given)) return OperationArgument(static_cast<float>(*n));
            break;
        case ArgumentKind::String:
            if (std::holds_alternative<std::string>(given)) return given;
            break;
    }
    return std::nullopt;
}

// Walks from the class up through its bases, so the message lists inherited operations too, as in
// " (its operations: Open, Close)".
std::string OperationNames(const TypeInfo& type) {
    std::string names;
    for (const TypeInfo* t = &type; t; t = t->Base())
        for (const auto& op : t->OwnOperations()) names += (names.empty() ? "" : ", ") + op.name;
    return names.empty() ? " (it has none)" : " (its operations: " + names + ")";
}

// Finds what a call names on `object`; returns what was expected when nothing fits.
std::string Bind(AuthoredEvent::Call& call, SceneObject& object, const TypeInfo* componentClass) {
    Component* chosen = nullptr;
    const OperationInfo* op = nullptr;
    for (const auto& c : object.Components()) {
        // Components without type information cannot be searched for operations, so they never
        // match.
        if (!c->Type() || (componentClass && !c->Type()->IsA(*componentClass))) continue;
        op = c->Type()->FindOperation(call.operation);
        // When a class is named, the first component of that class ends the search even if it
        // lacks the operation, so that the message below can list what the class does offer.
        // Without a class, the search goes on until some component has the operation.
        if (componentClass || op) {
            chosen = c.get();
            break;
        }
    }
    if (componentClass && !chosen) return "a " + componentClass->FullName() + " component";
    if (chosen && !op)
        return "an operation \"" + call.operation + "\" of " + chosen->Type()->FullName() +
               OperationNames(*chosen->Type());
    // No class was named and no component has the operation. Only now is "SetActive" taken as the
    // object's own, so a component that registers an operation of that name goes first.
    if (!chosen) {
        if (call.operation != "SetActive") return "a component with an operation \"" + call.operation + "\"";
        if (!std::holds_alternative<bool>(call.argument)) return "a bool argument for SetActive";
        // call.info stays null, which is how Invoke tells this case from a component call. The
        // argument was just checked to be a bool, which Invoke relies on.
        call.object = Ref<SceneObject>(object);
        return {};
    }
    std::optional<OperationArgument> fitted = Fit(call.argument, op->argument);
    if (!fitted)
        return op->argument == ArgumentKind::None
                   ? "no argument for \"" + call.operation + "\""
                   : std::string(KindName(op->argument)) + " argument for \"" + call.operation + "\"";
    // Stored only once it fits, since the messages above still need the call as authored. The
    // stored argument has exactly the type that the operation declares.
    call.argument = std::move(*fitted);
    call.component = Ref<Component>(chosen);
    call.info = op;
    return {};
}

// A JSON null means the same as leaving the argument out.
OperationArgument ReadArgument(const Json& json, ReadContext& context) {
    if (json.is_null()) return std::monostate{};
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer()) {
        // Unsigned and signed numbers are compared in their own 64-bit types, since a huge
        // unsigned value would turn negative if read as signed. An integer beyond int becomes a
        // float: 3000000000 exceeds 2147483647, so it suits a float operation but no longer an
        // integer one.
        const bool fitsInt = json.is_number_unsigned() ? json.get<std::uint64_t>() <=
                                                             static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                                       : (json.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                          json.get<std::int64_t>() <= std::numeric_limits<int>::max());
        if (fitsInt) return static_cast<int>(json.get<std::int64_t>());
        return static_cast<float>(json.get<double>());
    }
    if (json.is_number_float()) return static_cast<float>(json.get<double>());
    context.FailExpected("a bool, a number or a text", json);
}
}  // namespace

// The size is read again on each pass, so calls added by a running operation run as well, and
// clearing the event ends the loop.
void AuthoredEvent::Invoke() const {
    // By index: a call may change this event.
    for (std::size_t i = 0; i < _calls.size(); ++i) {
        // A copy, because an operation that adds to or clears this event could free the element
        // while its argument is still in use.
        const Call call = _calls[i];
        try {
            if (call.info) {
                Component* target = call.component.Get();
                if (!target || !target->Type()) continue;
                // The operation may be registered on a base class, whose part can lie at another
                // address within the object. The cast to void* gives the start of the whole
                // object, and UpcastTo goes from there to the part that the operation's owner
                // expects.
                void* object = target->Type()->UpcastTo(dynamic_cast<void*>(target), *call.info->owner);
                call.info->call(object, call.argument);
            } else if (SceneObject* object = call.object.Get()) {
                // Bind sets call.object only after checking for a bool, so std::get finds one
                // here.
                object->SetActive(std::get<bool>(call.argument));
            }
        } catch (const std::exception& e) {
            Log::Error("error in the authored call {} of \"{}\": {}", call.operation, call.target, e.what());
        }
    }
}

// Nothing is appended unless the operation exists and the argument fits, so a throw leaves the
// event as it was. The target path is set first because the message uses it and writing falls back
// to it.
void AuthoredEvent::Add(Component& target, std::string_view operation, OperationArgument argument) {
    Call call;
    call.operation = std::string(operation);
    call.target = detail::ScenePathOf(target);
    call.info = target.Type() ? target.Type()->FindOperation(operation) : nullptr;
    if (!call.info) throw std::invalid_argument("\"" + call.target + "\" has no operation \"" + call.operation + "\"");
    std::optional<OperationArgument> fitted = Fit(argument, call.info->argument);
    if (!fitted) throw std::invalid_argument("\"" + call.operation + "\" takes " + KindName(call.info->argument));
    call.argument = std::move(*fitted);
    call.component = Ref<Component>(target);
    _calls.push_back(std::move(call));
}

void FieldCodec<AuthoredEvent>::ReadValue(const Json& json, AuthoredEvent& value, ReadContext& context) const {
    if (json.is_null()) {
        value.Clear();
        return;
    }
    if (!json.is_array()) context.FailExpected("a list of calls", json);
    // Made at full size before any callback is deferred: the callbacks keep pointers to these
    // elements, and a growing vector would move them.
    std::vector<AuthoredEvent::Call> calls(json.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        auto at = context.Enter(i);
        const Json& entry = json[i];
        if (!entry.is_object()) context.FailExpected("a call {\"target\", \"operation\", \"argument\"}", entry);
        AuthoredEvent::Call& call = calls[i];
        bool hasTarget = false, hasOperation = false;
        for (const auto& [key, member] : entry.items()) {
            auto in = context.Enter(key);
            if (key == "target") {
                if (!member.is_string()) context.FailExpected("a path", member);
                call.target = member.get<std::string>();
                hasTarget = true;
            } else if (key == "operation") {
                if (!member.is_string()) context.FailExpected("an operation name", member);
                call.operation = member.get<std::string>();
                hasOperation = true;
            } else if (key == "argument") {
                call.argument = ReadArgument(member, context);
            } else {
                context.Fail("unknown key \"" + key + "\" of a call (expected target, operation, argument)");
            }
        }
        // Tests that the keys are present, not what they hold. A missing "argument" is fine here:
        // it stays std::monostate, which Bind accepts only for operations that take none.
        if (!hasTarget || !hasOperation) context.Fail("a call needs a \"target\" and an \"operation\"");
        AuthoredEvent::Call* bound = &call;
        context.DeferReference(call.target, [bound](SceneObject& object, const TypeInfo* componentClass) {
            return Bind(*bound, object, componentClass);
        });
    }
    // Moving the vector hands over its buffer, so the pointers held by the callbacks stay valid.
    // Until the references are resolved, nothing may add to or clear this event's calls.
    value._calls = std::move(calls);
}

void FieldCodec<AuthoredEvent>::WriteValue(Json& json, const AuthoredEvent& value, WriteContext& context) const {
    // Checked before the loop, so an event without calls fails in a saved record too.
    if (!context.Authored()) context.Fail("a saved record cannot hold calls to scene objects");
    json = Json::array();
    for (const auto& call : value.Calls()) {
        Json& entry = json.emplace_back(Json::object());
        // A bound target is written by its present path, so renaming or moving the object carries
        // over. A call authored as "Hall/Lamp" but bound to a component comes out with the class
        // added, such as "Hall/Lamp:Light". If the target is gone or was never bound, the authored
        // text is kept.
        if (context.BoundTargets() && call.component)
            entry["target"] = detail::ScenePathOf(*call.component);
        else if (context.BoundTargets() && call.object)
            entry["target"] = detail::ScenePathOf(*call.object);
        else
            entry["target"] = call.target;
        entry["operation"] = call.operation;
        std::visit(
            [&](const auto& a) {
                // std::monostate has no JSON value, so the key is left out, and reading the entry
                // back gives std::monostate again.
                if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>) entry["argument"] = a;
            },
            call.argument);
    }
}

}  // namespace engine
