#pragma once

#include <type_traits>

#include "engine/base/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/core/assets/IAssetInstance.h"

namespace game {

// The class that a request asks for, as the providers need to know it once the request's type argument is gone:
// whether an engine object is one, and the first component of a scene object (its own, not its children's) that
// is one. T is an engine object class or an interface of engine objects.
struct AssetType {
    bool (*isA)(const engine::Object& object) = nullptr;
    engine::Component* (*componentOf)(const engine::SceneObject& object) = nullptr;

    template <class T>
    static const AssetType& Of() {
        static const AssetType type{
            [](const engine::Object& object) { return dynamic_cast<const T*>(&object) != nullptr; },
            [](const engine::SceneObject& object) -> engine::Component* {
                for (const auto& component : object.Components())
                    if (component->IsAlive() && dynamic_cast<T*>(component.get())) return component.get();
                return nullptr;
            }};
        return type;
    }
};

// True for IAssetInstance and the classes that implement it: what such a contract yields can be pooled.
template <class T>
inline constexpr bool IsAssetInstance = std::is_base_of_v<IAssetInstance, T>;

}  // namespace game
