#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "game/core/attributes/IAttribute.h"
#include "game/core/attributes/ITag.h"

namespace game {

// The class arguments of the generic container operations, carried through their virtual forms: the exact class
// (compared with typeid), the class-or-derived test (dynamic_cast) and a default instance, which only a concrete
// class can make.
struct TagClass {
    const std::type_info& type;
    std::shared_ptr<ITag> (*create)();

    template <class T>
    static const TagClass& Of();
};

struct AttributeClass {
    const std::type_info& type;
    bool (*isInstance)(const IAttribute& attribute);
    std::shared_ptr<IAttribute> (*create)();

    template <class T>
    static const AttributeClass& Of();
};

// The exact (dynamic) class of an object.
template <class T>
const std::type_info& ClassOf(const T& object) {
    return typeid(object);
}

namespace detail {
template <class Root, class T>
constexpr auto DefaultMaker() -> std::shared_ptr<Root> (*)() {
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        return []() -> std::shared_ptr<Root> { return std::make_shared<T>(); };
    else
        return nullptr;
}
}  // namespace detail

template <class T>
const TagClass& TagClass::Of() {
    static_assert(std::is_base_of_v<ITag, T>);
    static const TagClass c{typeid(T), detail::DefaultMaker<ITag, T>()};
    return c;
}

template <class T>
const AttributeClass& AttributeClass::Of() {
    static_assert(std::is_base_of_v<IAttribute, T>);
    static const AttributeClass c{typeid(T), [](const IAttribute& a) { return dynamic_cast<const T*>(&a) != nullptr; },
                                  detail::DefaultMaker<IAttribute, T>()};
    return c;
}

}  // namespace game
