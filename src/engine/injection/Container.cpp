/*
 * Makes singletons and entry points from a list of registrations and hands them out by type. The
 * builder collects the registrations and moves them into a container, which indexes them by
 * service type. A lookup makes an object the first time it is wanted, and injecting that object
 * can cause further lookups, so making is recursive. Dispose steps run in reverse registration
 * order, while instances are released in reverse order of making.
 */
#include "engine/injection/Container.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Runs one initialise or dispose step; an error ends that step with one log line.
void Guarded(const char* step, const std::string& name, void (*call)(void*), void* object) {
    try {
        call(object);
    } catch (const std::exception& e) {
        Log::Error("error in {} of {}: {}", step, name, e.what());
    } catch (...) {
        Log::Error("error in {} of {}: unknown exception", step, name);
    }
}

void* Same(void* object) { return object; }
}  // namespace

Container::Container(ClassRegistry& registry, std::vector<std::unique_ptr<detail::Registration>> registrations)
    : Resolver(registry), _registrations(std::move(registrations)) {
    for (auto& registration : _registrations) {
        // A registration that lists services without asSelf is not found under its own class.
        if (registration->services.empty() || registration->asSelf)
            registration->services.push_back({registration->type, &Same});
        for (const auto& service : registration->services) {
            const auto [it, added] = _services.emplace(service.type, Service{registration.get(), service.cast});
            if (!added) throw InjectionError(NameOf(service.type) + " is registered twice");
        }
    }
}

Container::~Container() {
    Dispose();
    // What was made last may depend on what was made before it.
    for (auto it = _made.rbegin(); it != _made.rend(); ++it) (*it)->instance.reset();
}

void Container::Dispose() {
    if (_disposed) return;
    _disposed = true;
    for (auto it = _registrations.rbegin(); it != _registrations.rend(); ++it) {
        detail::Registration& r = **it;
        // An entry point is still unmade here when an earlier one threw during Build; its dispose
        // step is then skipped.
        if (r.kind == detail::Registration::Kind::EntryPoint && r.made && r.dispose)
            Guarded("Dispose", NameOf(r.type), r.dispose, r.pointer);
    }
}

Resolver::Found Container::Lookup(std::type_index wanted) {
    const auto it = _services.find(wanted);
    if (it == _services.end()) return {};
    detail::Registration& r = *it->second.registration;
    if (!r.made) Make(r);
    // The pointer to a destroyed engine object stays in the registration, so this check has to
    // come before the cast.
    if (r.life && !r.life->alive) return {nullptr, nullptr, true};
    return {it->second.cast(r.pointer), r.instance};
}

void Container::Make(detail::Registration& r) {
    if (r.making) {
        std::string chain;
        bool inCycle = false;
        // With X, A and B in _making and A wanted again, X is skipped and the message ends in A ->
        // B -> A.
        for (detail::Registration* making : _making) {
            inCycle = inCycle || making == &r;
            if (inCycle) chain += NameOf(making->type) + " -> ";
        }
        throw InjectionError("circular dependency: " + chain + NameOf(r.type));
    }
    r.making = true;
    _making.push_back(&r);
    struct Unwind {
        Container& container;
        detail::Registration& r;
        ~Unwind() {
            r.making = false;
            container._making.pop_back();
        }
    } unwind{*this, r};

    std::shared_ptr<void> instance = r.make ? r.make(*this) : r.create();
    if (const TypeInfo* type = Registry().Find(r.type)) RunInjections(*type, instance.get(), &r.parameters);
    // Stored only once injection has succeeded: after a throw the registration stays unmade, and a
    // later lookup tries again. Dependencies finish first, so they come earlier in _made.
    r.instance = std::move(instance);
    r.pointer = r.instance.get();
    r.made = true;
    _made.push_back(&r);
}

void Container::RunInitializeSteps() {
    for (auto& r : _registrations)
        if (r->kind == detail::Registration::Kind::EntryPoint && r->initialize)
            Guarded("Initialize", NameOf(r->type), r->initialize, r->pointer);
}

ContainerBuilder::ContainerBuilder(ClassRegistry& registry, World* world) : _registry(registry), _world(world) {}
ContainerBuilder::~ContainerBuilder() = default;

detail::Registration& ContainerBuilder::AddRegistration(std::unique_ptr<detail::Registration> registration) {
    if (_built) throw InjectionError("registration after the container was built");
    _registrations.push_back(std::move(registration));
    return *_registrations.back();
}

std::unique_ptr<Container> ContainerBuilder::Build(const std::function<void(Container&)>& beforeInitialize) {
    if (_built) throw InjectionError("a container builder builds once");
    _built = true;
    std::unique_ptr<Container> container(new Container(_registry, std::move(_registrations)));
    _registrations.clear();
    // An entry point may already have been made as a dependency of an earlier one, hence the check
    // of made. If making one throws, the container is destroyed on the way out, which disposes
    // those already made.
    for (auto& r : container->_registrations)
        if (r->kind == detail::Registration::Kind::EntryPoint && !r->made) container->Make(*r);
    if (beforeInitialize) beforeInitialize(*container);
    container->RunInitializeSteps();
    return container;
}

}  // namespace engine
