#pragma once

// A class lists its authored and saved fields once, in a static Describe, and that one list serves scenes,
// templates, data assets and saved records:
//
//     class ExplosionObject : public AttributableComponent {
//     public:
//         static void Describe(engine::Fields<ExplosionObject>& fields) {
//             fields.Field("_radius", &ExplosionObject::_radius);
//             fields.Field("_sphereCollider", &ExplosionObject::_sphereCollider);   // Ref<SphereCollider>: a path
//             fields.Inject(&ExplosionObject::Construct);                            // an injected method
//             fields.Operation("Explode", &ExplosionObject::Explode);               // callable from content
//         }
//     ...
//     };
//
//     engine::Register<ExplosionObject, AttributableComponent>(registry, "Implementations.Units.ExplosionObject");
//
// Field types with a codec (engine/content/Codecs.h): bool, integers, float, double, std::string, enums (by name
// or number), Vector2/3/4, Quaternion (Euler degrees), Color, Bounds, std::vector<V>, std::map<std::string, V>,
// OrderedMap<V>, std::optional<V>, described value structs, std::shared_ptr<Base> and std::unique_ptr<Base> of a
// registered polymorphic class ("$type" names the class), Ref<C> of a scene object, component or interface (a path
// in the same scene or template), Ref<C> or std::shared_ptr<C> of a data asset (a catalogue name), AssetReference
// and AuthoredEvent. A class can give a codec of its own with FieldCodec<V>.

#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/base/FieldCodec.h"
#include "engine/base/Type.h"
#include "engine/content/Codecs.h"
#include "engine/injection/Inject.h"

namespace engine {

namespace detail {
template <class A>
constexpr ArgumentKind ArgumentKindOf() {
    using V = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<V, bool>)
        return ArgumentKind::Bool;
    else if constexpr (std::is_same_v<V, int>)
        return ArgumentKind::Int;
    else if constexpr (std::is_same_v<V, float>)
        return ArgumentKind::Float;
    else if constexpr (std::is_same_v<V, std::string>)
        return ArgumentKind::String;
    else
        static_assert(sizeof(A) == 0, "an operation takes no argument or one bool, int, float or std::string");
}
}  // namespace detail

template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& info) : _info(info) {}

    template <class V>
    Fields& Field(std::string name, V T::* member) {
        FieldInfo f;
        f.name = std::move(name);
        f.owner = &_info;
        f.address = [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); };
        f.codec = &CodecFor<V>();
        _info._fields.push_back(std::move(f));
        return *this;
    }
    // The same for a field that T inherits from a base class.
    template <class V, class B>
        requires(!std::is_same_v<B, T> && std::is_base_of_v<B, T>)
    Fields& Field(std::string name, V B::* member) {
        return Field(std::move(name), static_cast<V T::*>(member));
    }

    // An injected method: its parameters are resolved by class, or by name where a registration passes one.
    template <class... A>
    Fields& Inject(void (T::*method)(A...), std::initializer_list<const char*> names = {}) {
        InjectInfo i = MakeInjectInfo<T>(method, names);
        i.owner = &_info;
        _info._injections.push_back(std::move(i));
        return *this;
    }
    // The same for a method that T inherits from a base class.
    template <class B, class... A>
        requires(!std::is_same_v<B, T> && std::is_base_of_v<B, T>)
    Fields& Inject(void (B::*method)(A...), std::initializer_list<const char*> names = {}) {
        return Inject(static_cast<void (T::*)(A...)>(method), names);
    }

    // An operation that content can call by name (authored events): a method with no argument or one bool, int,
    // float or std::string. Its result, if any, is dropped.
    template <class R, class... A>
    Fields& Operation(std::string name, R (T::*method)(A...)) {
        return AddOperation<A...>(std::move(name), [method](T& object, auto&&... args) { (object.*method)(args...); });
    }
    template <class R, class... A>
    Fields& Operation(std::string name, R (T::*method)(A...) const) {
        return AddOperation<A...>(std::move(name), [method](T& object, auto&&... args) { (object.*method)(args...); });
    }

private:
    template <class... A, class Call>
    Fields& AddOperation(std::string name, Call call) {
        static_assert(sizeof...(A) <= 1, "an operation takes at most one argument");
        OperationInfo op;
        op.name = std::move(name);
        op.owner = &_info;
        if constexpr (sizeof...(A) == 0) {
            op.argument = ArgumentKind::None;
            op.call = [call](void* object, const OperationArgument&) { call(*static_cast<T*>(object)); };
        } else {
            using Arg = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
            op.argument = detail::ArgumentKindOf<Arg>();
            op.call = [call](void* object, const OperationArgument& argument) {
                call(*static_cast<T*>(object), std::get<Arg>(argument));
            };
        }
        _info._operations.push_back(std::move(op));
        return *this;
    }

    TypeInfo& _info;
};

// Registers T with its registered base and, when it has one, its static Describe(Fields<T>&).
template <class T, class Base = void>
TypeInfo& Register(ClassRegistry& registry, std::string fullName) {
    TypeInfo& info = registry.Add<T, Base>(std::move(fullName));
    if constexpr (requires(Fields<T>& f) { T::Describe(f); }) {
        Fields<T> fields(info);
        T::Describe(fields);
    }
    return info;
}

}  // namespace engine
