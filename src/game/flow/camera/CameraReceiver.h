#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "engine/widgets/Canvas.h"
#include "game/core/data/DataManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Gives a canvas the camera published under a key of the run-time registry: the one there when it is injected,
// then each later one while it is enabled. Anything published under the key that is not a camera is ignored.
class CameraReceiver : public engine::Component {
public:
    static void Describe(engine::Fields<CameraReceiver>& fields);

    void Construct(DataManager& dataManager);
    bool IsConstructed() const { return _isConstructed; }

    // For receivers put together in code rather than from authored data.
    void Setup(std::string key, engine::ui::Canvas* canvas) {
        _key = std::move(key);
        _canvas = canvas;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A camera becomes the canvas's world camera.
    virtual void OnCameraReceiveHandler(DataManager::Value object);

private:
    engine::Task<> Enable();

    std::string _key;
    engine::Ref<engine::ui::Canvas> _canvas;
    DataManager* _dataManager = nullptr;
    bool _isConstructed = false;
    bool _isSubscribed = false;
};

}  // namespace game
