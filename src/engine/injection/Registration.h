#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/injection/EntryPoint.h"
#include "engine/injection/Parameter.h"
#include "engine/injection/Resolver.h"

namespace engine {

namespace detail {

// One registration of a container: what it makes (or was given), the classes it is reachable by, its named values
// and, for an entry point, its initialise and dispose steps.
struct Registration {
    enum class Kind { Singleton, EntryPoint, Instance };
    struct Service {
        std::type_index type;
        void* (*cast)(void*);  // from the registered class to the service class
    };

    Kind kind = Kind::Singleton;
    std::type_index type = typeid(void);
    std::shared_ptr<void> (*create)() = nullptr;
    std::function<std::shared_ptr<void>(Resolver&)> make;  // instead of `create`, for a class made by a function
    std::shared_ptr<void> instance;  // the made or given object; empty for an engine object held by reference
    void* pointer = nullptr;         // to the object, as its registered class
    std::shared_ptr<Liveness> life;  // of an engine object held by reference
    std::vector<Service> services;
    bool asSelf = false;
    std::vector<ParameterValue> parameters;
    void (*initialize)(void*) = nullptr;
    void (*dispose)(void*) = nullptr;
    bool made = false;
    bool making = false;
};

template <class T>
std::shared_ptr<void> Create() {
    return std::make_shared<T>();
}

}  // namespace detail

// Chained after a registration: the classes it is reachable by and the values it gives by name.
template <class T>
class RegistrationBuilder {
public:
    explicit RegistrationBuilder(detail::Registration& registration) : _registration(registration) {}

    // Makes the registration reachable by I. Once As names a class, the registration's own class counts only with
    // AsSelf.
    template <class I>
    RegistrationBuilder& As() {
        static_assert(std::is_base_of_v<I, T>, "a registration is reachable only by a class it is");
        _registration.services.push_back(
            {typeid(I), [](void* object) -> void* { return static_cast<I*>(static_cast<T*>(object)); }});
        return *this;
    }
    RegistrationBuilder& AsSelf() {
        _registration.asSelf = true;
        return *this;
    }
    // A value for the parameter of that name of the made object's injected methods.
    template <class V>
    RegistrationBuilder& WithParameter(std::string name, V&& value) {
        if (_registration.kind == detail::Registration::Kind::Instance)
            throw InjectionError("a ready instance is not injected, so it takes no parameter (" + name + ")");
        _registration.parameters.emplace_back(std::move(name), std::forward<V>(value));
        return *this;
    }

private:
    detail::Registration& _registration;
};

}  // namespace engine
