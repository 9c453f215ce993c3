/*
 * Turns touches into a direction of limited length and reports it through events. Pointer handlers
 * update the stored direction and the visuals, while OnFrame compares it with the previous one and
 * raises the events. Enabling waits for the injected data manager, from which the camera used to
 * place the base is followed until the joystick is disabled.
 */
#include "game/flow/joystick/Joystick.h"

#include <algorithm>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiSystem.h"

namespace game {

float Joystick::Horizontal() const { return IsInteractable() ? _direction.x : 0.0f; }

float Joystick::Vertical() const { return IsInteractable() ? _direction.y : 0.0f; }

engine::Vector2 Joystick::Direction() const { return IsInteractable() ? _direction : engine::Vector2{0}; }

void Joystick::Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    _isConstructed = true;
}

void Joystick::OnWake() {
    const engine::Screen& screen = GetWorld().GetScreen();
    // A 3840 x 1080 screen against a 1920 x 1080 reference gives min(0.5, 1) = 0.5.
    _scaleFactor = std::min(_referenceResolution.x / static_cast<float>(screen.width),
                            _referenceResolution.y / static_cast<float>(screen.height));
    _layoutRect = GetComponent<engine::ui::RectTransform>();
}

void Joystick::OnEnable() { Enable(); }

engine::Task<> Joystick::Enable() {
    while (!_isConstructed && IsActiveAndEnabled()) co_await engine::NextFrame{};
    // Switched off before it was injected: the next enabling starts over.
    if (!_isConstructed || !IsActiveAndEnabled() || _isSubscribed) co_return;
    // The value returned now goes through the same handler as later updates, so the camera is set
    // in one place.
    OnCameraChanged(_dataManager->GetData<engine::Camera>(_cameraId, this, &Joystick::OnCameraChanged));
    _isSubscribed = true;
    Interactable::OnEnable();
}

void Joystick::OnDisable() {
    // The flag also guards the pointer: before injection there is no data manager to call.
    if (_isSubscribed)
        _dataManager->UnsubscribeToDataUpdates<engine::Camera>(_cameraId, this, &Joystick::OnCameraChanged);
    _isSubscribed = false;
    Interactable::OnDisable();
}

void Joystick::OnCameraChanged(DataManager::Value object) { _camera = object.As<engine::Camera>(); }

engine::Vector2 Joystick::ScreenToAnchoredPosition(const engine::Vector2& screenPoint) const {
    if (!_layoutRect) return {0, 0};
    const std::optional<engine::Vector2> local =
        engine::ui::UiSystem::ScreenPointToLocalPoint(*_layoutRect, screenPoint, _camera.Get());
    if (!local) return {0, 0};
    const engine::Vector2 size = _layoutRect->Size();
    const engine::Vector2 anchor = _joystick ? _joystick->AnchorMax() : engine::Vector2{0};
    // The local point is measured from the pivot. Adding pivot x size measures it from the
    // rectangle's lower-left corner, and subtracting anchor x size measures it from the anchor.
    // For a 400 x 200 rectangle with pivot (0.5, 0.5) and anchor (0, 0), local (0, 0) becomes
    // (200, 100).
    return *local - anchor * size + _layoutRect->Pivot() * size;
}

void Joystick::PointerDown(const InputData& data) {
    if (_joystick) {
        _joystick->SetAnchoredPosition(ScreenToAnchoredPosition(data.GetPointer().Position));
        _joystick->Object().SetActive(true);
    }
    Interactable::PointerDown(data);
}

void Joystick::PointerDrag(const InputData& data) {
    if (!_joystick || !_joystick->Object().ActiveInHierarchy()) return;
    _cachedDirection = _direction;
    // A sample made in code carries no touch, and so no offset.
    const engine::Vector2 offset = data.GetTouch() ? data.GetTouch()->AbsoluteDelta() : engine::Vector2{0};
    engine::Vector2 deflection = offset * _scaleFactor / _radius;
    const float length = glm::length(deflection);
    if (length > 1) deflection /= length;
    // With scale 0.5, radius 100 and the default linear curve, an offset of (100, 0) deflects by
    // 0.5, and the curve's 0.5 makes the direction 0.25, with the stick 25 units out.
    _direction = deflection * _smoothingCurve.Evaluate(glm::length(deflection));
    if (_stickTransform) _stickTransform->SetAnchoredPosition(_direction * _radius);
    Interactable::PointerDrag(data);
}

void Joystick::PointerUp(const InputData& data) {
    // Done first, so that whatever the base handler sets off already reads a zero direction.
    Release();
    Interactable::PointerUp(data);
}

void Joystick::DisableJoystick() { Release(); }

void Joystick::Release() {
    if (_joystick) _joystick->Object().SetActive(false);
    if (_stickTransform) _stickTransform->SetAnchoredPosition({0, 0});
    // Keeping the old direction leaves a difference for OnFrame to see, so the return to zero is
    // reported.
    _cachedDirection = _direction;
    _direction = {0, 0};
}

void Joystick::OnFrame() {
    if (!IsInteractable()) return;
    if (glm::length(_direction - _cachedDirection) <= 0) return;
    _onHorizontalChanged.Raise(_direction.x);
    _onVerticalChanged.Raise(_direction.y);
    _onDirectionChanged.Raise(_direction);
}

}  // namespace game
