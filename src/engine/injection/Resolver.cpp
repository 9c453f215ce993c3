/*
 * Looks classes up for injected methods and runs those methods on objects. RunInjections is the
 * centre: it pushes one registration's named values on a stack, then calls each injected method
 * with this resolver, through which the method gets its arguments. Since an injected method can
 * start another injection, these runs may nest, and the stack keeps the values of each level
 * apart.
 */
#include "engine/injection/Resolver.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
// The C++ name of a class without its namespaces ("game::UiManager" -> "UiManager"); template arguments are kept.
std::string PlainName(const char* mangled) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, or null on failure, so the text is copied before
    // the free; on failure the mangled name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    std::size_t start = 0;
    // Only a "::" outside brackets moves the start: "a::Box<b::Item>" gives "Box<b::Item>".
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        const char c = name[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

// Pushes the named values of one injection for as long as it runs.
class ParameterScope {
public:
    ParameterScope(std::vector<const std::vector<ParameterValue>*>& stack, const std::vector<ParameterValue>* values)
        : _stack(stack) {
        _stack.push_back(values);
    }
    // Popping here keeps the stack balanced when an injected method throws.
    ~ParameterScope() { _stack.pop_back(); }
    ParameterScope(const ParameterScope&) = delete;
    ParameterScope& operator=(const ParameterScope&) = delete;

private:
    std::vector<const std::vector<ParameterValue>*>& _stack;
};
}  // namespace

Resolver::Found Resolver::ResolveFor(std::type_index wanted, const std::type_index* requester) {
    Found found = Lookup(wanted);
    if (found.pointer) return found;
    const char* what = found.destroyed ? "has been destroyed" : "is not registered";
    if (requester) throw InjectionError(NameOf(*requester) + " asks for " + NameOf(wanted) + ", which " + what);
    throw InjectionError(NameOf(wanted) + " " + what);
}

const ParameterValue* Resolver::FindParameter(std::string_view name) const {
    // Only the innermost injection counts: when it has no values, those of an outer one stay
    // hidden.
    if (_parameters.empty() || !_parameters.back()) return nullptr;
    for (const ParameterValue& value : *_parameters.back())
        if (value.Name() == name) return &value;
    return nullptr;
}

std::string Resolver::NameOf(std::type_index type) const {
    if (const TypeInfo* info = _registry.Find(type)) return info->Name();
    return PlainName(type.name());
}

void Resolver::RunInjections(const TypeInfo& type, void* object, const std::vector<ParameterValue>* parameters) {
    ParameterScope scope(_parameters, parameters);
    // A method may belong to a base, whose part of the object can lie at another address, hence
    // the upcast to its owner.
    for (const InjectInfo* injection : type.AllInjections())
        injection->call(type.UpcastTo(object, *injection->owner), *this);
}

void Resolver::InjectSceneObject(SceneObject& object) {
    if (!object.IsAlive()) return;
    // Snapshots, so that an injected method that adds components or children does not disturb the walk.
    std::vector<Component*> components;
    for (const auto& component : object.Components()) components.push_back(component.get());
    for (Component* component : components) {
        if (!component->IsAlive()) continue;
        const TypeInfo* type = component->Type();
        // RunInjections needs the exact class, so a missing type or one that differs from the
        // dynamic type is looked up again.
        if (!type || type->Id() != std::type_index(typeid(*component))) type = _registry.Find(typeid(*component));
        if (type) RunInjections(*type, dynamic_cast<void*>(component), nullptr);
    }
    // Taken after the components ran, so children they added are walked too.
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children)
        if (child->IsAlive()) InjectSceneObject(child->Object());
}

}  // namespace engine
