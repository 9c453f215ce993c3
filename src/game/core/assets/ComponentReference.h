#pragma once

#include <string>
#include <string_view>

#include "engine/content/AssetReference.h"
#include "engine/content/Codecs.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A catalogue reference to a template whose root object carries a component of class T. Authored as the
// template's catalogue name, like any AssetReference.
template <class T>
struct ComponentReference : engine::AssetReference {
    // True exactly for a scene object that carries a T (the template's root, once made).
    static bool ValidateAsset(const engine::SceneObject& object) { return object.GetComponent<T>() != nullptr; }
    // A bare catalogue path is never enough: the check needs the object.
    static bool ValidateAsset(std::string_view) { return false; }
};

}  // namespace game

namespace engine {

template <class T>
class FieldCodec<game::ComponentReference<T>> final : public ValueCodec<game::ComponentReference<T>> {
public:
    static std::string TypeName(const ClassRegistry& registry) { return TypeNameFor<AssetReference>(registry); }
    void ReadValue(const Json& json, game::ComponentReference<T>& value, ReadContext& context) const override {
        CodecFor<AssetReference>().Read(json, static_cast<AssetReference*>(&value), context);
    }
    void WriteValue(Json& json, const game::ComponentReference<T>& value, WriteContext& context) const override {
        CodecFor<AssetReference>().Write(json, static_cast<const AssetReference*>(&value), context);
    }
};

}  // namespace engine
