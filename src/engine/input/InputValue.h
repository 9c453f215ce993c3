#pragma once

#include <any>
#include <typeinfo>
#include <utility>

#include "engine/base/Maths.h"

namespace engine {

// The value of an action: nothing, a float (buttons and axes), a Vector2, or what a composite makes (any type that
// is default-constructible and has ==). Values compare by type and contents.
class InputValue {
public:
    InputValue() = default;
    template <class T>
    InputValue(T value) : _value(std::move(value)), _ops(&OpsFor<T>()) {}

    bool HasValue() const { return _ops != nullptr; }
    const std::type_info& Type() const { return _value.type(); }
    template <class T>
    const T* Get() const {
        return std::any_cast<T>(&_value);
    }
    // Nothing, or a value equal to its type's default: a released button, a zero vector, a default composite value.
    bool IsDefault() const { return !_ops || _ops->isDefault(_value); }
    // How far a float or a vector is actuated; -1 for other types, whose actuation is unknown.
    float Magnitude() const {
        if (const float* f = Get<float>()) return *f < 0 ? -*f : *f;
        if (const Vector2* v = Get<Vector2>()) return glm::length(*v);
        return _ops ? -1.0f : 0.0f;
    }

    friend bool operator==(const InputValue& a, const InputValue& b) {
        if (a._ops != b._ops) return false;
        return !a._ops || a._ops->equal(a._value, b._value);
    }

private:
    struct Ops {
        bool (*equal)(const std::any&, const std::any&);
        bool (*isDefault)(const std::any&);
    };
    template <class T>
    static const Ops& OpsFor() {
        static const Ops ops{
            [](const std::any& a, const std::any& b) { return *std::any_cast<T>(&a) == *std::any_cast<T>(&b); },
            [](const std::any& a) { return *std::any_cast<T>(&a) == T{}; },
        };
        return ops;
    }

    std::any _value;
    const Ops* _ops = nullptr;
};

}  // namespace engine
