#pragma once

#include <string>

#include "engine/base/Event.h"

namespace engine {
class SceneObject;
}

namespace game {

// A spawned scene component that can go back to a pool: it reports, at most once per activation, that its object
// is done with (OnReleased, raised with the instance itself).
class IAssetInstance {
public:
    using Released = engine::Event<IAssetInstance&>;

    virtual ~IAssetInstance() = default;

    // The pool key, written by the provider that made the instance.
    virtual const std::string& AssetGUID() const = 0;
    virtual void SetAssetGUID(std::string guid) = 0;
    // The scene object of the instance.
    virtual engine::SceneObject& AssetObject() const = 0;
    virtual Released& OnReleased() = 0;
};

}  // namespace game
