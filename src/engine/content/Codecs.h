#pragma once

// How each field type is read from and written to JSON: one codec per type, reached through CodecFor<V>().
//
//   bool, integers (range-checked), float, double, std::string
//   enums                      a number, or a name where the enum gives names:
//                                  constexpr auto EnumNames(Mode) { return std::array{std::pair{Mode::A, "A"}, ...}; }
//   Vector2/3/4                [x, y, z]
//   Quaternion                 Euler degrees [x, y, z]
//   Color                      [r, g, b, a] (a may be left out) or "#rrggbb" / "#rrggbbaa"
//   Bounds                     {"center": [x, y, z], "size": [x, y, z]}
//   std::vector<V>             an array; in saved records with type names {"$type": "List[V]", "$values": [...]}
//   std::map<std::string, V>, OrderedMap<V>
//                              an object; in saved records with type names "$type": "Map[V]" comes first
//   std::optional<V>           null or the value
//   a described class by value an object of its fields (static Describe, registered)
//   std::shared_ptr<B>, std::unique_ptr<B>
//                              an object whose "$type" names a registered class that is B or derives from it;
//                              a shared_ptr to a DataAsset class may also be a catalogue name
//   Ref<C>                     a path in the same scene or template, resolved once the whole file is built: the
//                              object ("Body/Gun"), or its first component that is a C ("Body/Gun:Weapon" names
//                              the component's class); C may be Object, a component class or an interface. A Ref
//                              to a data asset class is a catalogue name.
//
// A class of your own gets a codec by specialising FieldCodec: derive from ValueCodec<V> (or IFieldCodec) and give
// a static TypeName(const ClassRegistry&), the name that saved list wrappers use for it.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/FieldCodec.h"
#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/base/Type.h"
#include "engine/content/Context.h"
#include "engine/content/DataAsset.h"
#include "engine/content/JsonAccess.h"
#include "engine/content/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace engine {

template <class T>
class Fields;

// The codec of values of V. The primary template serves described classes used by value.
template <class V>
class FieldCodec;

// The one codec of V.
template <class V>
const IFieldCodec& CodecFor() {
    static const FieldCodec<V> codec;
    return codec;
}

// The name that saved list and map wrappers use for V.
template <class V>
std::string TypeNameFor(const ClassRegistry& registry) {
    if constexpr (requires { FieldCodec<V>::TypeName(registry); })
        return FieldCodec<V>::TypeName(registry);
    else
        return "object";
}

// A codec over typed values.
template <class V>
class ValueCodec : public IFieldCodec {
public:
    virtual void ReadValue(const Json& json, V& value, ReadContext& context) const = 0;
    virtual void WriteValue(Json& json, const V& value, WriteContext& context) const = 0;

    void Read(const Json& json, void* field, ReadContext& context) const final {
        ReadValue(json, *static_cast<V*>(field), context);
    }
    void Write(Json& json, const void* field, WriteContext& context) const final {
        WriteValue(json, *static_cast<const V*>(field), context);
    }
};

namespace detail {
std::int64_t ReadSigned(const Json& json, ReadContext& context, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& json, ReadContext& context, std::uint64_t max);
std::string ClassNameOr(const ClassRegistry& registry, const std::type_info& type, std::string_view otherwise);
// "Root/Child" of a scene object, "Root/Child:Class" of a component: the path a reference is written as.
std::string ScenePathOf(const SceneObject& object);
std::string ScenePathOf(const Component& component);

// The address of the whole object behind a pointer, as the class's field accessors expect it.
template <class T>
void* MostDerived(T* object) {
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<void*>(object);
    else
        return object;
}
template <class T>
const void* MostDerived(const T* object) {
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(object);
    else
        return object;
}
template <class T>
const std::type_info& DynamicType(const T& object) {
    if constexpr (std::is_polymorphic_v<T>)
        return typeid(object);
    else
        return typeid(T);
}
}  // namespace detail

// Described classes used by value: an object of their fields.
template <class V>
class FieldCodec : public ValueCodec<V> {
    static constexpr bool Described = requires(Fields<V>& f) { V::Describe(f); };

public:
    static std::string TypeName(const ClassRegistry& registry) {
        return detail::ClassNameOr(registry, typeid(V), "object");
    }
    void ReadValue(const Json& json, V& value, ReadContext& context) const override {
        static_assert(Described,
                      "no codec for this field type: give the class a static Describe and register it, or specialise "
                      "engine::FieldCodec for it");
        const TypeInfo& type = context.ClassFor(detail::DynamicType(value), "a described value");
        if (&context.ReadClass(json, type, &type) != &type) context.Fail("expected a " + type.Name() + " here");
        context.ReadFields(json, type, detail::MostDerived(&value));
    }
    void WriteValue(Json& json, const V& value, WriteContext& context) const override {
        const TypeInfo* type = context.Registry().Find(detail::DynamicType(value));
        if (!type) context.Fail("class not registered: " + std::string(typeid(V).name()));
        context.WriteObject(json, *type, detail::MostDerived(&value), context.ObjectsTyped(false));
    }
};

// NOLINTBEGIN(bugprone-macro-parentheses): V is a template argument
#define ENGINE_PLAIN_CODEC(V, NAME)                                                        \
    template <>                                                                            \
    class FieldCodec<V> final : public ValueCodec<V> {                                     \
    public:                                                                                \
        static std::string TypeName(const ClassRegistry&) { return NAME; }                 \
        void ReadValue(const Json& json, V& value, ReadContext& context) const override;   \
        void WriteValue(Json& json, const V& value, WriteContext& context) const override; \
    };
ENGINE_PLAIN_CODEC(bool, "bool")
ENGINE_PLAIN_CODEC(float, "float")
ENGINE_PLAIN_CODEC(double, "double")
ENGINE_PLAIN_CODEC(std::string, "string")
ENGINE_PLAIN_CODEC(Vector2, "Vector2")
ENGINE_PLAIN_CODEC(Vector3, "Vector3")
ENGINE_PLAIN_CODEC(Vector4, "Vector4")
ENGINE_PLAIN_CODEC(Quaternion, "Quaternion")
ENGINE_PLAIN_CODEC(Color, "Color")
ENGINE_PLAIN_CODEC(Bounds, "Bounds")
#undef ENGINE_PLAIN_CODEC
// NOLINTEND(bugprone-macro-parentheses)

template <class V>
    requires(std::is_integral_v<V> && !std::is_same_v<V, bool>)
class FieldCodec<V> final : public ValueCodec<V> {
public:
    static std::string TypeName(const ClassRegistry&) {
        return (std::is_signed_v<V> ? "int" : "uint") + std::to_string(8 * sizeof(V));
    }
    void ReadValue(const Json& json, V& value, ReadContext& context) const override {
        if constexpr (std::is_signed_v<V>)
            value = static_cast<V>(
                detail::ReadSigned(json, context, std::numeric_limits<V>::min(), std::numeric_limits<V>::max()));
        else
            value = static_cast<V>(detail::ReadUnsigned(json, context, std::numeric_limits<V>::max()));
    }
    void WriteValue(Json& json, const V& value, WriteContext&) const override {
        if constexpr (std::is_signed_v<V>)
            JsonAccess::Set(json, static_cast<std::int64_t>(value));
        else
            JsonAccess::Set(json, static_cast<std::uint64_t>(value));
    }
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames(E{}); };

template <class E>
    requires std::is_enum_v<E>
class FieldCodec<E> final : public ValueCodec<E> {
    using U = std::underlying_type_t<E>;

public:
    static std::string TypeName(const ClassRegistry& registry) { return TypeNameFor<U>(registry); }
    void ReadValue(const Json& json, E& value, ReadContext& context) const override {
        if (const std::string* text = JsonAccess::AsString(json)) {
            if constexpr (NamedEnum<E>) {
                std::string names;
                for (const auto& [v, name] : EnumNames(E{})) {
                    if (std::string_view(name) == *text) {
                        value = v;
                        return;
                    }
                    names += (names.empty() ? "" : ", ") + std::string(name);
                }
                context.Fail("unknown value \"" + *text + "\" (expected one of " + names + ")");
            } else {
                context.FailExpected("a number", json);
            }
        }
        U n{};
        CodecFor<U>().Read(json, &n, context);
        value = static_cast<E>(n);
    }
    void WriteValue(Json& json, const E& value, WriteContext& context) const override {
        if constexpr (NamedEnum<E>) {
            if (context.Authored())
                for (const auto& [v, name] : EnumNames(E{}))
                    if (v == value) {
                        JsonAccess::Set(json, std::string_view(name));
                        return;
                    }
        }
        const U n = static_cast<U>(value);
        CodecFor<U>().Write(json, &n, context);
    }
};

template <class V>
class FieldCodec<std::vector<V>> final : public ValueCodec<std::vector<V>> {
    static_assert(std::is_default_constructible_v<V>, "list elements are made before they are read");

public:
    static std::string TypeName(const ClassRegistry& registry) { return "List[" + TypeNameFor<V>(registry) + "]"; }
    void ReadValue(const Json& json, std::vector<V>& value, ReadContext& context) const override {
        std::optional<CodecContext::Scope> values;
        const Json& items = context.ListItems(json, TypeName(context.Registry()), values);
        const std::size_t n = JsonAccess::Size(items);
        // Made whole first: references waiting for the file point into these elements, and moving the vector in
        // keeps them where they are.
        std::vector<V> result(n);
        for (std::size_t i = 0; i < n; ++i) {
            auto at = context.Enter(i);
            if constexpr (std::is_same_v<V, bool>) {
                bool b = false;
                CodecFor<bool>().Read(JsonAccess::Element(items, i), &b, context);
                result[i] = b;
            } else {
                CodecFor<V>().Read(JsonAccess::Element(items, i), &result[i], context);
            }
        }
        value = std::move(result);
    }
    void WriteValue(Json& json, const std::vector<V>& value, WriteContext& context) const override {
        Json& items = context.BeginList(json, TypeName(context.Registry()));
        for (std::size_t i = 0; i < value.size(); ++i) {
            auto at = context.Enter(i);
            if constexpr (std::is_same_v<V, bool>) {
                const bool b = value[i];
                CodecFor<bool>().Write(JsonAccess::Append(items), &b, context);
            } else {
                CodecFor<V>().Write(JsonAccess::Append(items), &value[i], context);
            }
        }
    }
};

namespace detail {
template <class Map, class V>
class MapCodec : public ValueCodec<Map> {
public:
    static std::string TypeName(const ClassRegistry& registry) { return "Map[" + TypeNameFor<V>(registry) + "]"; }
    void ReadValue(const Json& json, Map& value, ReadContext& context) const override {
        const std::size_t first = context.MapEntries(json, TypeName(context.Registry()));
        const std::size_t n = JsonAccess::Size(json);
        Map result;
        // Every key first, so that the values read next stay where they are.
        for (std::size_t i = first; i < n; ++i) result[JsonAccess::Key(json, i)];
        for (std::size_t i = first; i < n; ++i) {
            const std::string& key = JsonAccess::Key(json, i);
            auto at = context.Enter(key);
            CodecFor<V>().Read(JsonAccess::Value(json, i), Slot(result, key), context);
        }
        value = std::move(result);
    }
    void WriteValue(Json& json, const Map& value, WriteContext& context) const override {
        Json& object = context.BeginMap(json, TypeName(context.Registry()));
        for (const auto& [key, v] : value) {
            if (context.TypeNames() && key == "$type")
                context.Fail("a map key \"$type\" cannot be saved with type names");
            auto at = context.Enter(key);
            CodecFor<V>().Write(JsonAccess::Add(object, key), &v, context);
        }
    }

private:
    static V* Slot(std::map<std::string, V>& map, const std::string& key) { return &map.find(key)->second; }
    static V* Slot(OrderedMap<V>& map, const std::string& key) { return map.Find(key); }
};
}  // namespace detail

template <class V>
class FieldCodec<std::map<std::string, V>> final : public detail::MapCodec<std::map<std::string, V>, V> {};
template <class V>
class FieldCodec<OrderedMap<V>> final : public detail::MapCodec<OrderedMap<V>, V> {};

template <class V>
class FieldCodec<std::optional<V>> final : public ValueCodec<std::optional<V>> {
public:
    static std::string TypeName(const ClassRegistry& registry) { return TypeNameFor<V>(registry) + "?"; }
    void ReadValue(const Json& json, std::optional<V>& value, ReadContext& context) const override {
        if (JsonAccess::IsNull(json)) {
            value.reset();
            return;
        }
        value.emplace();
        CodecFor<V>().Read(json, &*value, context);
    }
    void WriteValue(Json& json, const std::optional<V>& value, WriteContext& context) const override {
        if (!value)
            JsonAccess::SetNull(json);
        else
            CodecFor<V>().Write(json, &*value, context);
    }
};

namespace detail {
// A new object of the class that "$type" names, B or derived from it, with its fields read.
template <class B>
std::unique_ptr<B> ReadNew(const Json& json, ReadContext& context) {
    const TypeInfo& base = context.ClassFor(typeid(B), "a pointer's class");
    const TypeInfo& type = context.ReadClass(json, base, base.IsAbstract() ? nullptr : &base);
    if constexpr (!std::is_polymorphic_v<B>)
        if (&type != &base) context.Fail(base.Name() + " has no virtual members: only a " + base.Name() + " fits here");
    std::unique_ptr<B> made = type.template CreateUnique<B>();
    context.ReadFields(json, type, MostDerived(made.get()));
    return made;
}

template <class B>
void WritePointee(Json& json, const B& object, WriteContext& context) {
    const TypeInfo* type = context.Registry().Find(DynamicType(object));
    if (!type) context.Fail("class not registered: " + std::string(DynamicType(object).name()));
    context.WriteObject(json, *type, MostDerived(&object), context.ObjectsTyped(true));
}

std::shared_ptr<DataAsset> LoadAsset(const Json& json, ReadContext& context);
void WriteAssetName(Json& json, const DataAsset& asset, WriteContext& context);
}  // namespace detail

template <class B>
class FieldCodec<std::unique_ptr<B>> final : public ValueCodec<std::unique_ptr<B>> {
public:
    static std::string TypeName(const ClassRegistry& registry) {
        return detail::ClassNameOr(registry, typeid(B), "object");
    }
    void ReadValue(const Json& json, std::unique_ptr<B>& value, ReadContext& context) const override {
        if (JsonAccess::IsNull(json))
            value.reset();
        else
            value = detail::ReadNew<B>(json, context);
    }
    void WriteValue(Json& json, const std::unique_ptr<B>& value, WriteContext& context) const override {
        if (!value)
            JsonAccess::SetNull(json);
        else
            detail::WritePointee(json, *value, context);
    }
};

template <class B>
class FieldCodec<std::shared_ptr<B>> final : public ValueCodec<std::shared_ptr<B>> {
    static constexpr bool IsAsset = std::is_base_of_v<DataAsset, B>;

public:
    static std::string TypeName(const ClassRegistry& registry) {
        return detail::ClassNameOr(registry, typeid(B), "object");
    }
    void ReadValue(const Json& json, std::shared_ptr<B>& value, ReadContext& context) const override {
        if (JsonAccess::IsNull(json)) {
            value.reset();
            return;
        }
        if constexpr (IsAsset) {
            if (JsonAccess::AsString(json)) {
                std::shared_ptr<DataAsset> asset = detail::LoadAsset(json, context);
                auto typed = std::dynamic_pointer_cast<B>(asset);
                if (!typed)
                    context.Fail("asset \"" + asset->CatalogueName() + "\" is not a " +
                                 detail::ClassNameOr(context.Registry(), typeid(B), "fitting asset"));
                value = std::move(typed);
                return;
            }
        }
        value = detail::ReadNew<B>(json, context);
    }
    void WriteValue(Json& json, const std::shared_ptr<B>& value, WriteContext& context) const override {
        if (!value) {
            JsonAccess::SetNull(json);
            return;
        }
        if constexpr (IsAsset)
            if (!value->CatalogueName().empty()) {
                detail::WriteAssetName(json, *value, context);
                return;
            }
        detail::WritePointee(json, *value, context);
    }
};

template <class C>
class FieldCodec<Ref<C>> final : public ValueCodec<Ref<C>> {
    static constexpr bool IsAsset = std::is_base_of_v<DataAsset, C>;
    static constexpr bool IsComponent = std::is_base_of_v<Component, C>;
    static_assert(std::is_polymorphic_v<C>, "a Ref field refers to an engine object or an interface that one has");

public:
    static std::string TypeName(const ClassRegistry& registry) {
        return detail::ClassNameOr(registry, typeid(C), std::is_same_v<C, SceneObject> ? "SceneObject" : "object");
    }
    void ReadValue(const Json& json, Ref<C>& value, ReadContext& context) const override {
        if (JsonAccess::IsNull(json)) {
            value.Reset();
            return;
        }
        const std::string* text = JsonAccess::AsString(json);
        if (!text) context.FailExpected(IsAsset ? "an asset name" : "a path", json);
        if constexpr (IsAsset) {
            std::shared_ptr<DataAsset> asset = detail::LoadAsset(json, context);
            C* typed = dynamic_cast<C*>(asset.get());
            if (!typed) context.Fail("asset \"" + *text + "\" is not a " + TypeName(context.Registry()));
            value = Ref<C>(typed);
        } else {
            // The object itself when it fits (and no component class is named), else its first component that
            // fits, of the named class when there is one.
            Ref<C>* field = &value;
            std::string expected = "a " + TypeName(context.Registry()) + (IsComponent ? " component" : "");
            context.DeferReference(
                *text, [field, expected](SceneObject& object, const TypeInfo* componentClass) -> std::string {
                    if (!componentClass)
                        if (C* typed = dynamic_cast<C*>(&object)) {
                            *field = Ref<C>(typed);
                            return {};
                        }
                    for (const auto& c : object.Components()) {
                        if (componentClass && !(c->Type() && c->Type()->IsA(*componentClass))) continue;
                        if (C* typed = dynamic_cast<C*>(c.get())) {
                            *field = Ref<C>(typed);
                            return {};
                        }
                    }
                    return expected;
                });
        }
    }
    void WriteValue(Json& json, const Ref<C>& value, WriteContext& context) const override {
        if (!value) {
            JsonAccess::SetNull(json);
        } else if (const auto* asset = dynamic_cast<const DataAsset*>(value.Get())) {
            detail::WriteAssetName(json, *asset, context);
        } else {
            if (!context.Authored()) context.Fail("a saved record cannot hold a reference to a scene object");
            if (const auto* component = dynamic_cast<const Component*>(value.Get()))
                JsonAccess::Set(json, detail::ScenePathOf(*component));
            else if (const auto* object = dynamic_cast<const SceneObject*>(value.Get()))
                JsonAccess::Set(json, detail::ScenePathOf(*object));
            else
                context.Fail("a reference to something that is neither a scene object nor a component");
        }
    }
};

}  // namespace engine
