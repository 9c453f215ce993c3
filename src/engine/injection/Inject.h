#pragma once

// The container's side of injected methods, used by Fields<T>::Inject. A parameter is `X&`, `X*`, `Ref<X>` (X an
// engine object or an interface of one), `std::shared_ptr<X>` or `Resolver&`; a parameter may also take a value of its
// own class when a registration gives it one by name. Names are positional; a parameter without a name, or whose name
// the registration gives no value for, is resolved by its class. Arguments are resolved left to right.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/base/Type.h"
#include "engine/injection/Resolver.h"

namespace engine {

namespace detail {

// The object for one parameter of class X: the registration's value of that name when it gives one, else what is
// registered under X. Null only for a named value that is empty.
template <class X>
Resolver::Found FindArgument(Resolver& resolver, const std::string& name, std::type_index requester) {
    if (!name.empty())
        if (const ParameterValue* value = resolver.FindParameter(name)) {
            if (!value->Fits<X>())
                throw InjectionError(resolver.NameOf(requester) + " asks for " + resolver.NameOf(typeid(X)) + " as " +
                                     name + ", which is given a value of another class");
            std::shared_ptr<X> shared = value->Shared<X>();
            return {shared.get(), std::move(shared)};
        }
    return resolver.ResolveFor(typeid(X), &requester);
}

template <class X>
X& Required(Resolver& resolver, const Resolver::Found& found, const std::string& name, std::type_index requester) {
    if (!found.pointer)
        throw InjectionError(resolver.NameOf(requester) + " asks for " + resolver.NameOf(typeid(X)) + " as " + name +
                             ", which is given an empty value");
    return *static_cast<X*>(found.pointer);
}

// Resolves one parameter of type P when made, and hands it to the call.
template <class P>
struct Argument;

template <class X>
struct Argument<X&> {
    using Plain = std::remove_cv_t<X>;
    Plain* pointer;
    Argument(Resolver& r, const std::string& name, std::type_index requester)
        : pointer(&Required<Plain>(r, FindArgument<Plain>(r, name, requester), name, requester)) {}
    X& Get() const { return *pointer; }
};

template <>
struct Argument<Resolver&> {
    Resolver* resolver;
    Argument(Resolver& r, const std::string&, std::type_index) : resolver(&r) {}
    Resolver& Get() const { return *resolver; }
};

template <class X>
struct Argument<X*> {
    using Plain = std::remove_cv_t<X>;
    Plain* pointer;
    Argument(Resolver& r, const std::string& name, std::type_index requester)
        : pointer(static_cast<Plain*>(FindArgument<Plain>(r, name, requester).pointer)) {}
    X* Get() const { return pointer; }
};

// X is an engine object, or an interface that engine objects implement.
template <class X>
struct Argument<Ref<X>> {
    using Plain = std::remove_cv_t<X>;
    Ref<X> ref;
    Argument(Resolver& r, const std::string& name, std::type_index requester)
        : ref(static_cast<Plain*>(FindArgument<Plain>(r, name, requester).pointer)) {}
    const Ref<X>& Get() const { return ref; }
};

template <class X>
struct Argument<std::shared_ptr<X>> {
    using Plain = std::remove_cv_t<X>;
    std::shared_ptr<X> shared;
    Argument(Resolver& r, const std::string& name, std::type_index requester) {
        Resolver::Found found = FindArgument<Plain>(r, name, requester);
        shared = std::shared_ptr<X>(std::move(found.owner), static_cast<Plain*>(found.pointer));
    }
    const std::shared_ptr<X>& Get() const { return shared; }
};

// A parameter taken by value receives a copy of the registration's named value; nothing else is copied.
template <class P>
struct Argument {
    P value;
    Argument(Resolver& r, const std::string& name, std::type_index requester) : value(Named(r, name, requester)) {}
    const P& Get() const { return value; }

private:
    static P Named(Resolver& r, const std::string& name, std::type_index requester) {
        const ParameterValue* given = name.empty() ? nullptr : r.FindParameter(name);
        if (!given)
            throw InjectionError(r.NameOf(requester) + " takes " + r.NameOf(typeid(P)) +
                                 " by value, which only a named value can give");
        return Required<P>(r, FindArgument<P>(r, name, requester), name, requester);
    }
};

// Ref<X> and shared_ptr<X> are resolved alike however they are passed; other references keep their kind.
template <class A>
struct Normalise {
    using type = A;
};
template <class X>
struct Normalise<const Ref<X>&> {
    using type = Ref<X>;
};
template <class X>
struct Normalise<const std::shared_ptr<X>&> {
    using type = std::shared_ptr<X>;
};
template <class A>
using ArgumentFor = Argument<typename Normalise<A>::type>;

template <class T, class... A, std::size_t... I>
void CallInjected(T& object, void (T::*method)(A...), Resolver& resolver,
                  const std::array<std::string, sizeof...(A)>& names, std::index_sequence<I...>) {
    const std::type_index requester = typeid(T);
    // A braced list is evaluated in order, so parameters resolve (and singletons are made) left to right.
    std::tuple<ArgumentFor<A>...> arguments{ArgumentFor<A>(resolver, names[I], requester)...};
    (object.*method)(std::get<I>(arguments).Get()...);
}

}  // namespace detail

template <class T, class... A>
InjectInfo MakeInjectInfo(void (T::*method)(A...), std::initializer_list<const char*> names) {
    if (names.size() > sizeof...(A))
        throw std::logic_error("an injected method is given more parameter names than it has parameters");
    std::array<std::string, sizeof...(A)> named;
    std::size_t i = 0;
    for (const char* name : names) named[i++] = name ? name : "";
    InjectInfo info;
    info.call = [method, named](void* object, Resolver& resolver) {
        detail::CallInjected(*static_cast<T*>(object), method, resolver, named, std::index_sequence_for<A...>{});
    };
    return info;
}

}  // namespace engine
