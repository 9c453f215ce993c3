#pragma once

#include <typeindex>
#include <typeinfo>

namespace game {

// What every handler of a service (prices, rewards) has: the class of the subjects it serves (a registered class),
// and a step that runs once, when the service maps the handler, before the handler is injected.
class IServiceHandler {
public:
    virtual ~IServiceHandler() = default;

    virtual std::type_index ServedType() const = 0;
    virtual void Initialize() = 0;
};

// A handler of the service interface Interface for the subjects of class T.
template <class Interface, class T>
class HandlerOf : public Interface {
public:
    std::type_index ServedType() const final { return typeid(T); }
};

}  // namespace game
