#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/Type.h"
#include "engine/injection/Parameter.h"

namespace engine {

class SceneObject;

// A registration that is missing, made twice, given a wrong value or asked for in a circle.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Hands out what a container holds and runs injected methods with it. The container is the resolver; an injected
// method may take `Resolver&` and keep it for as long as the container lives.
class Resolver {
public:
    Resolver(const Resolver&) = delete;
    Resolver& operator=(const Resolver&) = delete;

    ClassRegistry& Registry() const { return _registry; }

    // The instance registered under T, made and injected on first use (throws InjectionError when none is).
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveFor(typeid(T), nullptr).pointer);
    }
    // The same, or null when nothing is registered under T (or what is has been destroyed).
    template <class T>
    T* TryResolve() {
        return static_cast<T*>(Lookup(typeid(T)).pointer);
    }
    // The same as Resolve, sharing ownership with the container (a registered engine object is not owned: the
    // pointer then shares nothing).
    template <class T>
    std::shared_ptr<T> ResolveShared() {
        Found found = ResolveFor(typeid(T), nullptr);
        return std::shared_ptr<T>(found.owner, static_cast<T*>(found.pointer));
    }

    // Runs the injected methods of an object's own class and its bases, bases first. A class without a registry
    // entry has no injected methods.
    template <class T>
    void Inject(T& object);
    template <class T>
    void Inject(const std::shared_ptr<T>& object) {
        if (object) Inject(*object);
    }
    // Injects every component of the object and of all its children, inactive ones too, in hierarchy order: an
    // object's components in order, then each child's tree. Stops at the first error, which it throws.
    void InjectSceneObject(SceneObject& object);

    // For injected methods (engine/injection/Inject.h).
    struct Found {
        void* pointer = nullptr;  // to an object of the class asked for
        std::shared_ptr<void> owner;
        bool destroyed = false;  // registered as an engine object that has been destroyed since
    };
    // What is registered under `wanted`, for `requester` (null when user code asks); throws when nothing is.
    Found ResolveFor(std::type_index wanted, const std::type_index* requester);
    // The named value of the registration whose instance is being injected, or null.
    const ParameterValue* FindParameter(std::string_view name) const;
    // A class as messages name it: its registered short name, else its C++ name without namespaces.
    std::string NameOf(std::type_index type) const;

protected:
    explicit Resolver(ClassRegistry& registry) : _registry(registry) {}
    virtual ~Resolver() = default;

    // What is registered under `wanted`, made on first use; a null pointer when nothing is or it is destroyed.
    virtual Found Lookup(std::type_index wanted) = 0;
    // Runs the injected methods of `type` on `object`, which points to an object of exactly that class, with the
    // named values of one registration (null for none).
    void RunInjections(const TypeInfo& type, void* object, const std::vector<ParameterValue>* parameters);

private:
    ClassRegistry& _registry;
    // The named values of each injection in progress, innermost last.
    std::vector<const std::vector<ParameterValue>*> _parameters;
};

template <class T>
void Resolver::Inject(T& object) {
    using Plain = std::remove_cv_t<T>;
    Plain& target = const_cast<Plain&>(object);
    const TypeInfo* type = _registry.Find(typeid(target));
    if (!type) return;
    if constexpr (std::is_polymorphic_v<Plain>)
        RunInjections(*type, dynamic_cast<void*>(&target), nullptr);
    else
        RunInjections(*type, &target, nullptr);
}

}  // namespace engine
