#pragma once

// The container that builds the game's managers and services and hands them to injected methods; docs/architecture.md
// ("The container") describes the four kinds of registration, the build order and the scopes.
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Object.h"
#include "engine/injection/EntryPoint.h"
#include "engine/injection/Registration.h"
#include "engine/injection/Resolver.h"

namespace engine {

class Component;
class ContainerBuilder;
class World;

// Registers one manager or service on the builder. An installer may also have injected methods.
class IInstaller {
public:
    virtual ~IInstaller() = default;
    virtual void Install(ContainerBuilder& builder) = 0;
};

// A built container: the resolver of what it holds. It owns what it made and runs the entry points' dispose steps
// when it is destroyed.
class Container final : public Resolver {
public:
    ~Container() override;

    // Runs the dispose steps of the entry points, last registered first; only the first call does anything. An
    // error thrown by one is logged as one line and the others still run.
    void Dispose();

protected:
    Found Lookup(std::type_index wanted) override;

private:
    friend class ContainerBuilder;
    Container(ClassRegistry& registry, std::vector<std::unique_ptr<detail::Registration>> registrations);
    void Make(detail::Registration& registration);
    void RunInitializeSteps();

    struct Service {
        detail::Registration* registration;
        void* (*cast)(void*);
    };
    std::vector<std::unique_ptr<detail::Registration>> _registrations;
    std::unordered_map<std::type_index, Service> _services;
    std::vector<detail::Registration*> _making;  // the registrations being made, outermost first
    std::vector<detail::Registration*> _made;    // in the order they were made
    bool _disposed = false;
};

// Collects registrations, then builds one container.
class ContainerBuilder {
public:
    // `world` is the world of the scope being built, for installers that make scene objects while they install.
    explicit ContainerBuilder(ClassRegistry& registry, World* world = nullptr);
    ~ContainerBuilder();
    ContainerBuilder(const ContainerBuilder&) = delete;
    ContainerBuilder& operator=(const ContainerBuilder&) = delete;

    ClassRegistry& Registry() const { return _registry; }
    // The world of the scope being built, or null for a container built outside one.
    World* GetWorld() const { return _world; }

    // A plain singleton: made on first use, without initialise or dispose steps.
    template <class T>
    RegistrationBuilder<T> Register() {
        return RegistrationBuilder<T>(Add<T>(detail::Registration::Kind::Singleton));
    }
    // A plain singleton made on first use by `make`, for a class that needs constructor arguments (which `make`
    // may resolve); its injected methods then run as for any other.
    template <class T>
    RegistrationBuilder<T> Register(std::function<std::shared_ptr<T>(Resolver&)> make);
    // An entry point: made when the container is built; its Initialize (IInitializable) runs right after, its
    // Dispose (IDisposable) when the container ends.
    template <class T>
    RegistrationBuilder<T> RegisterEntryPoint();
    // A ready instance, shared with the container; it is not injected.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(std::shared_ptr<T> instance);
    // A ready object that the container does not own, such as a component; an engine object that is destroyed
    // can no longer be resolved.
    template <class T>
    RegistrationBuilder<T> RegisterInstance(T& object);

    // Builds the container: makes the entry points in registration order, calls `beforeInitialize` (a scope
    // becomes the root there), then runs the entry points' initialise steps in registration order. Throws when a
    // class is registered twice or an entry point cannot be made. A builder builds once.
    std::unique_ptr<Container> Build(const std::function<void(Container&)>& beforeInitialize = {});

private:
    template <class T>
    detail::Registration& Add(detail::Registration::Kind kind);
    detail::Registration& AddRegistration(std::unique_ptr<detail::Registration> registration);

    ClassRegistry& _registry;
    World* _world;
    std::vector<std::unique_ptr<detail::Registration>> _registrations;
    bool _built = false;
};

template <class T>
RegistrationBuilder<T> ContainerBuilder::Register(std::function<std::shared_ptr<T>(Resolver&)> make) {
    static_assert(!std::is_base_of_v<Component, T>, "a component is made on a scene object, not by the container");
    if (!make) throw InjectionError("an empty function is registered to make " + std::string(typeid(T).name()));
    auto registration = std::make_unique<detail::Registration>();
    registration->kind = detail::Registration::Kind::Singleton;
    registration->type = typeid(T);
    registration->make = [make = std::move(make)](Resolver& resolver) -> std::shared_ptr<void> {
        std::shared_ptr<T> made = make(resolver);
        if (!made) throw InjectionError("the function that makes " + resolver.NameOf(typeid(T)) + " made nothing");
        return std::const_pointer_cast<std::remove_cv_t<T>>(std::move(made));
    };
    return RegistrationBuilder<T>(AddRegistration(std::move(registration)));
}

template <class T>
detail::Registration& ContainerBuilder::Add(detail::Registration::Kind kind) {
    static_assert(std::is_class_v<T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>,
                  "the container makes classes with their default constructor");
    static_assert(!std::is_base_of_v<Component, T>, "a component is made on a scene object, not by the container");
    auto registration = std::make_unique<detail::Registration>();
    registration->kind = kind;
    registration->type = typeid(T);
    registration->create = &detail::Create<T>;
    return AddRegistration(std::move(registration));
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterEntryPoint() {
    detail::Registration& registration = Add<T>(detail::Registration::Kind::EntryPoint);
    if constexpr (std::is_base_of_v<IInitializable, T>)
        registration.initialize = [](void* object) {
            static_cast<IInitializable*>(static_cast<T*>(object))->Initialize();
        };
    if constexpr (std::is_base_of_v<IDisposable, T>)
        registration.dispose = [](void* object) { static_cast<IDisposable*>(static_cast<T*>(object))->Dispose(); };
    return RegistrationBuilder<T>(registration);
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterInstance(std::shared_ptr<T> instance) {
    if (!instance) throw InjectionError("an empty instance is registered as " + std::string(typeid(T).name()));
    auto registration = std::make_unique<detail::Registration>();
    registration->kind = detail::Registration::Kind::Instance;
    registration->type = typeid(T);
    registration->pointer = const_cast<std::remove_cv_t<T>*>(instance.get());
    registration->instance = std::const_pointer_cast<std::remove_cv_t<T>>(std::move(instance));
    registration->made = true;
    return RegistrationBuilder<T>(AddRegistration(std::move(registration)));
}

template <class T>
RegistrationBuilder<T> ContainerBuilder::RegisterInstance(T& object) {
    auto registration = std::make_unique<detail::Registration>();
    registration->kind = detail::Registration::Kind::Instance;
    registration->type = typeid(T);
    registration->pointer = const_cast<std::remove_cv_t<T>*>(&object);
    if constexpr (std::is_base_of_v<Object, T>) {
        registration->life = object.Life();
    } else if constexpr (std::is_polymorphic_v<T>) {
        if (auto* engineObject = dynamic_cast<const Object*>(&object)) registration->life = engineObject->Life();
    }
    registration->made = true;
    return RegistrationBuilder<T>(AddRegistration(std::move(registration)));
}

}  // namespace engine
