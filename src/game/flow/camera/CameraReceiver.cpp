/*
 * Hands the registry's camera to the canvas, first directly in Construct and later through a
 * subscription that Enable makes and OnDisable ends.
 */
#include "game/flow/camera/CameraReceiver.h"

#include "engine/cameras/Camera.h"

namespace game {

void CameraReceiver::Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    engine::Ref<engine::Camera> camera = dataManager.GetData<engine::Camera>(_key).As<engine::Camera>();
    if (_canvas) _canvas->SetWorldCamera(camera.Get());
    // Set last: Enable waits for this flag before it uses _dataManager.
    _isConstructed = true;
}

void CameraReceiver::OnEnable() { Enable(); }

engine::Task<> CameraReceiver::Enable() {
    while (!_isConstructed || !IsActiveAndEnabled()) co_await engine::NextFrame{};
    // Enabled again before an earlier wait was over: that one has subscribed.
    if (_isSubscribed) co_return;
    _dataManager->SubscribeToDataUpdates<engine::Camera>(_key, this, &CameraReceiver::OnCameraReceiveHandler);
    _isSubscribed = true;
}

void CameraReceiver::OnDisable() {
    // Disabled while Enable still waits, there is nothing to undo; the wait itself goes on until
    // the component is active again.
    if (!_isSubscribed) return;
    _dataManager->UnsubscribeToDataUpdates<engine::Camera>(_key, this, &CameraReceiver::OnCameraReceiveHandler);
    _isSubscribed = false;
}

void CameraReceiver::OnCameraReceiveHandler(DataManager::Value object) {
    engine::Ref<engine::Camera> camera = object.As<engine::Camera>();
    if (camera && _canvas) _canvas->SetWorldCamera(camera.Get());
}

}  // namespace game
