#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/cameras/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/core/data/DataManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Publishes one authored object under one authored key of the DataManager, in bucket T, when it is injected. A
// provider in a loaded scene is injected when the scene loads; one made from a template, by whoever made it.
template <class T>
class DataProvider : public engine::Component {
public:
    static void Describe(engine::Fields<DataProvider>& fields) {
        fields.Field("_id", &DataProvider::_id);
        fields.Field("_object", &DataProvider::_object);
        fields.Inject(&DataProvider::Construct);
    }

    void Construct(DataManager& dataManager) { dataManager.SetData<T>(_id, _object); }

    const std::string& Id() const { return _id; }
    const engine::Ref<T>& Published() const { return _object; }
    // For objects put together in code rather than from authored data.
    void Set(std::string id, engine::Ref<T> object) {
        _id = std::move(id);
        _object = std::move(object);
    }

private:
    std::string _id;
    engine::Ref<T> _object;
};

// Publishes in the bucket of any engine object: the player unit, the gameplay controller, the camera controller.
class ObjectProvider : public DataProvider<engine::Object> {};
// Publishes a transform: the projectiles container, the player's eye point.
class TransformProvider : public DataProvider<engine::Transform> {};
// Publishes a camera: the main camera and the cameras that canvases and the joystick render with.
class CameraProvider : public DataProvider<engine::Camera> {};

}  // namespace game
