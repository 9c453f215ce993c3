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
//         }
//     ...
//     };
//
//     engine::Register<ExplosionObject, AttributableComponent>(registry, "Implementations.Units.ExplosionObject");
//
// Field types with a codec (engine/content/Codecs.h): bool, integers, float, double, std::string, enums (by name
// or number), Vector2/3/4, Quaternion (Euler degrees), Color, std::vector<V>, std::map<std::string, V>,
// described value structs, std::shared_ptr<Base> of a registered polymorphic class ("$type" names the class),
// Ref<C> of a scene object or component (a path in the same scene or template), Ref<C> or std::shared_ptr<C> of an
// asset (a catalogue name), and AuthoredEvent. A class can give a codec of its own with FieldCodec<V>.

#include <initializer_list>
#include <string>

#include "engine/base/FieldCodec.h"
#include "engine/base/Type.h"
#include "engine/content/Codecs.h"
#include "engine/injection/Inject.h"

namespace engine {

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

    // An injected method: its parameters are resolved by class, or by name where a registration passes one.
    template <class... A>
    Fields& Inject(void (T::*method)(A...), std::initializer_list<const char*> names = {}) {
        InjectInfo i = MakeInjectInfo<T>(method, names);
        i.owner = &_info;
        _info._injections.push_back(std::move(i));
        return *this;
    }

private:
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
