/*
 * Places a marker on the way from the player's eye to a target, at the target itself or where that
 * line leaves the view. The eye arrives through a data subscription that lasts while the component
 * is enabled, and the marker is placed anew in each late frame. The fade runs beside this and
 * touches only the group's alpha.
 */
#include "game/ui/hud/TargetPointer.h"

#include <algorithm>
#include <limits>

#include "engine/cameras/Camera.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "game/core/data/RegistryKeys.h"

namespace game {

void TargetPointer::Describe(engine::Fields<TargetPointer>& fields) {
    fields.Field("_marker", &TargetPointer::_marker);
    fields.Field("_target", &TargetPointer::_target);
    fields.Field("_markerFadeGroup", &TargetPointer::_markerFadeGroup);
    fields.Field("_distanceForMarker", &TargetPointer::_distanceForMarker);
    fields.Field("_alwaysEneble", &TargetPointer::_alwaysEneble);
    fields.Inject(&TargetPointer::Construct);
}

void TargetPointer::OnEnable() {
    _camera = engine::Camera::Main(GetWorld());
    FadeIn();
    if (_dataManager)
        SetPlayer(_dataManager->GetData<engine::Transform>(RegistryKeys::PlayerEye, this, &TargetPointer::SetPlayer));
}

void TargetPointer::OnDisable() {
    // Makes a fade in progress outdated, so it ends at its next check.
    ++_fade;
    if (_dataManager)
        _dataManager->UnsubscribeToDataUpdates<engine::Transform>(RegistryKeys::PlayerEye, this,
                                                                  &TargetPointer::SetPlayer);
}

void TargetPointer::SetPlayer(DataManager::Value value) { _playerEye = value.As<engine::Transform>(); }

engine::Task<> TargetPointer::FadeIn() {
    // Each fade remembers its number. Enabling gives 1, disabling 2 and enabling again 3, so the
    // first fade finds 3 instead of 1 and leaves the alpha to the new one.
    const int fade = ++_fade;
    co_await engine::Delay(500);
    if (fade != _fade || !_markerFadeGroup) co_return;
    float alpha = 0;
    while (alpha < 1) {
        alpha += 0.05f;
        _markerFadeGroup->SetAlpha(alpha);
        co_await engine::NextFrame{};
        if (fade != _fade || !_markerFadeGroup) co_return;
    }
}

void TargetPointer::OnLateFrame() {
    if (!_camera || !_playerEye || !_target || !_marker) return;
    const engine::Vector3 eye = _playerEye->Position();
    _fromPlayerToPoint = _target->Position() - eye;
    const float length = glm::length(_fromPlayerToPoint);
    // A target exactly at the eye has no direction; a fixed one avoids dividing by zero.
    const engine::Vector3 direction = length > 0 ? _fromPlayerToPoint / length : engine::Vector3{0, 0, 1};

    // Where the line from the eye leaves the view through one of the four screen edges.
    const std::array<engine::Plane, 6> planes = _camera->FrustumPlanes();
    _minDistance = std::numeric_limits<float>::infinity();
    int edge = 0;
    for (int i = 0; i < 4; ++i) {
        const float towards = glm::dot(planes[i].normal, direction);
        if (towards == 0) continue;
        // The distance along the direction at which the plane is met. An eye 2 inside a plane,
        // approaching it at -0.5 per unit, meets it at 4; negative results lie behind the eye.
        const float d = -planes[i].SignedDistance(eye) / towards;
        if (d > 0 && d < _minDistance) {
            _minDistance = d;
            edge = i;
        }
    }
    // A target inside the view is nearer than any edge, so the marker sits on the target; the same
    // holds when no plane was met and the distance is still infinite.
    _minDistance = std::clamp(_minDistance, 0.0f, length);

    engine::Transform& marker = _marker->GetTransform();
    // A marker on an interface canvas is placed through its rectangle, which the layout writes into its transform.
    const engine::Vector3 onScreen = _camera->WorldToScreenPoint(eye + direction * _minDistance);
    if (auto* rect = _marker->GetComponent<engine::ui::RectTransform>())
        rect->SetWorldPivot(onScreen);
    else
        marker.SetPosition(onScreen);
    // Indexed by the plane's number, so the order has to match that of FrustumPlanes.
    static constexpr float EdgeAngles[4] = {90, -90, 180, 0};
    marker.SetLocalEulerAngles({0, 0, EdgeAngles[edge]});
    if (!_alwaysEneble) {
        // With an edge at 10 and a marker distance of 5, a target at 30 shows the marker and one
        // at 12 does not.
        _marker->SetActive(length > _distanceForMarker + _minDistance);
        return;
    }
    if (length < _minDistance + _distanceForMarker) marker.SetLocalEulerAngles({0, 0, 180});
}

}  // namespace game
