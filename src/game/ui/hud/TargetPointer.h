#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/core/data/DataManager.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
template <class T>
class Fields;
namespace ui {
class CanvasGroup;
}  // namespace ui
}  // namespace engine

namespace game {

// Marks a target at the edge of the screen: the marker sits where the line from the player's eye to the target
// leaves the view, turned towards the edge it crosses, and is shown while the target is off-screen by more than a
// margin (or always, pointing down at a target in view).
class TargetPointer : public engine::Component {
public:
    static void Describe(engine::Fields<TargetPointer>& fields);

    void SetPlayer(DataManager::Value value);
    // For pointers put together in code.
    void Set(engine::Ref<engine::SceneObject> marker, engine::Ref<engine::Transform> target,
             engine::Ref<engine::ui::CanvasGroup> fadeGroup, float distanceForMarker, bool alwaysEnable) {
        _marker = std::move(marker);
        _target = std::move(target);
        _markerFadeGroup = std::move(fadeGroup);
        _distanceForMarker = distanceForMarker;
        _alwaysEneble = alwaysEnable;
    }
    // The marker at the screen's edge; active while it points.
    const engine::Ref<engine::SceneObject>& Marker() const { return _marker; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Construct(DataManager& dataManager) { _dataManager = &dataManager; }
    engine::Task<> FadeIn();

    engine::Ref<engine::SceneObject> _marker;
    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::ui::CanvasGroup> _markerFadeGroup;
    float _distanceForMarker = 0;
    bool _alwaysEneble = false;
    engine::Ref<engine::Camera> _camera;
    DataManager* _dataManager = nullptr;
    engine::Ref<engine::Transform> _playerEye;
    engine::Vector3 _fromPlayerToPoint{0};
    float _minDistance = 0;
    int _fade = 0;  // fades so far: a later enable stops the fade of an earlier one
};

}  // namespace game
