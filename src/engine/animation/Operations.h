#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/base/Type.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;
struct ClipEvent;

// The operations of component classes that authored clip events call by name ("OnHideAnimationEnded" of a screen),
// one table per class registry (ClassRegistry::Extension<Operations>()). Registered next to the class:
//
//     AddOperation(registry, "Disable", &BloodScreen::Disable);
//
// An operation takes no argument, or one: a float or an int (the event's number) or a string (the event's text).
class Operations {
public:
    struct Entry {
        std::type_index type = typeid(void);
        std::string name;
        // Calls the operation when the component is of the entry's class; answers whether it was.
        std::function<bool(Component&, const ClipEvent&)> call;
    };

    void Add(Entry entry);
    // Calls the operation once on every enabled component of `object` that has it, in component order; answers
    // how many were called. An error thrown by one is logged and the others still run.
    int Invoke(SceneObject& object, const ClipEvent& event) const;

private:
    std::vector<Entry> _entries;
};

namespace detail {
float EventNumber(const ClipEvent& event);
const std::string& EventText(const ClipEvent& event);

template <class A>
decltype(auto) EventArgument(const ClipEvent& event) {
    using Arg = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Arg, std::string>)
        return EventText(event);
    else if constexpr (std::is_same_v<Arg, float>)
        return EventNumber(event);
    else if constexpr (std::is_same_v<Arg, int>)
        return static_cast<int>(EventNumber(event));
    else
        static_assert(sizeof(Arg) == 0, "an operation's argument is a float, an int or a string");
}

template <class T, class Call>
void AddOperation(ClassRegistry& registry, std::string name, Call call) {
    static_assert(std::is_base_of_v<Component, T>);
    Operations::Entry entry;
    entry.type = typeid(T);
    entry.name = std::move(name);
    entry.call = [call](Component& c, const ClipEvent& event) {
        T* target = dynamic_cast<T*>(&c);
        if (target) call(*target, event);
        return target != nullptr;
    };
    registry.Extension<Operations>().Add(std::move(entry));
}
}  // namespace detail

template <class T>
void AddOperation(ClassRegistry& registry, std::string name, void (T::*method)()) {
    detail::AddOperation<T>(registry, std::move(name), [method](T& t, const ClipEvent&) { (t.*method)(); });
}

template <class T, class A>
void AddOperation(ClassRegistry& registry, std::string name, void (T::*method)(A)) {
    detail::AddOperation<T>(registry, std::move(name),
                            [method](T& t, const ClipEvent& event) { (t.*method)(detail::EventArgument<A>(event)); });
}

}  // namespace engine
