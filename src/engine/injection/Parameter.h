#pragma once

#include <any>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

namespace detail {
template <class V>
struct PointeeOf {
    using type = void;
};
template <class X>
struct PointeeOf<Ref<X>> {
    using type = X;
};
template <class X>
struct PointeeOf<std::shared_ptr<X>> {
    using type = X;
};
template <class X>
struct PointeeOf<X*> {
    using type = X;
};
template <class V>
inline constexpr bool IsShared = false;
template <class X>
inline constexpr bool IsShared<std::shared_ptr<X>> = true;
template <class V>
inline constexpr bool IsRef = false;
template <class X>
inline constexpr bool IsRef<Ref<X>> = true;
// True when V refers to an engine object: a Ref (to an engine object or to an interface of one), or a shared_ptr or
// pointer to an engine object.
template <class V>
inline constexpr bool RefersToObject =
    IsRef<V> || std::is_base_of_v<Object, std::remove_cv_t<typename PointeeOf<V>::type>>;
}  // namespace detail

// A value given by name to one registration (ContainerBuilder's WithParameter), handed to the parameter of the same
// name of an injected method. A value that refers to an engine object (Ref, shared_ptr, pointer or reference) fits a
// parameter of any class that object is; another value fits a parameter of its own class, given as X, X* or
// shared_ptr<X>. A text literal is kept as a std::string.
class ParameterValue {
public:
    template <class V>
        requires(!std::is_base_of_v<Object, V>)
    ParameterValue(std::string name, V value) : _name(std::move(name)) {
        if constexpr (std::is_same_v<V, const char*> || std::is_same_v<V, char*>) {
            _value = std::string(value);
        } else if constexpr (detail::RefersToObject<V>) {
            using X = std::remove_cv_t<typename detail::PointeeOf<V>::type>;
            X* pointer = nullptr;
            if constexpr (std::is_pointer_v<V>) {
                pointer = const_cast<X*>(value);
            } else if constexpr (detail::IsShared<V>) {
                pointer = const_cast<X*>(value.get());
                _owner = std::const_pointer_cast<X>(value);
            } else {
                pointer = const_cast<X*>(value.Get());
            }
            if constexpr (std::is_base_of_v<Object, X>)
                _object = Ref<Object>(pointer);
            else
                _object = Ref<Object>(dynamic_cast<Object*>(pointer));
            _isObject = true;
        } else {
            _value = std::move(value);
        }
    }
    // An engine object given by reference: referred to, not copied.
    template <class X>
        requires std::is_base_of_v<Object, X>
    ParameterValue(std::string name, X& object) : ParameterValue(std::move(name), Ref<X>(object)) {}

    const std::string& Name() const { return _name; }
    // The value is of class X, or an empty reference.
    template <class X>
    bool Fits() const;
    // The value as an X, or null when it is empty or of another class.
    template <class X>
    X* Pointer() const;
    // The same, sharing ownership when the value was given as a shared_ptr.
    template <class X>
    std::shared_ptr<X> Shared() const;

private:
    std::string _name;
    std::any _value;
    Ref<Object> _object;
    std::shared_ptr<void> _owner;
    bool _isObject = false;
};

template <class X>
bool ParameterValue::Fits() const {
    if (_isObject) return !_object || Pointer<X>();
    return std::any_cast<std::shared_ptr<X>>(&_value) || std::any_cast<X*>(&_value) || std::any_cast<X>(&_value);
}

template <class X>
X* ParameterValue::Pointer() const {
    if (_isObject) {
        if constexpr (std::is_class_v<X>)
            return dynamic_cast<X*>(_object.Get());
        else
            return nullptr;
    }
    if (auto* shared = std::any_cast<std::shared_ptr<X>>(&_value)) return shared->get();
    if (auto* pointer = std::any_cast<X*>(&_value)) return *pointer;
    // A plain value lives in this parameter, which lives as long as its container.
    return const_cast<X*>(std::any_cast<X>(&_value));
}

template <class X>
std::shared_ptr<X> ParameterValue::Shared() const {
    X* pointer = Pointer<X>();
    if (!pointer) return nullptr;
    if (!_isObject)
        if (auto* shared = std::any_cast<std::shared_ptr<X>>(&_value)) return *shared;
    // Shares the given owner when there is one; otherwise a non-owning pointer.
    return std::shared_ptr<X>(_owner, pointer);
}

}  // namespace engine
