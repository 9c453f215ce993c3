/*
 * Follows the player's position and turns toward what a rig camera looks at. Construct fetches the
 * player and the camera controller from the registry and subscribes to later values, which arrive
 * through the same two setters. OnLateFrame reads whatever those setters stored last, and
 * OnDisable ends both subscriptions.
 */
#include "game/combat/units/TransformController.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "game/combat/units/Unit.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/camera/CameraController.h"

namespace game::units {

void TransformController::Describe(engine::Fields<TransformController>& fields) {
    fields.Field("_cameraType", &TransformController::_cameraType);
    fields.Inject(&TransformController::Construct);
}

// Each GetData call hands back the present value and also registers the setter, so the value is
// passed on by hand here and later ones come through the callback.
void TransformController::Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    SetTargetPosition(
        dataManager.GetData<engine::Object>(RegistryKeys::Player, this, &TransformController::SetTargetPosition));
    SetCameraController(dataManager.GetData<engine::Object>(RegistryKeys::CameraController, this,
                                                            &TransformController::SetCameraController));
}

void TransformController::SetTargetPosition(DataManager::Value value) { _player = value.As<Player>(); }

void TransformController::SetCameraController(DataManager::Value value) {
    _cameraController = value.As<CameraController>();
}

void TransformController::OnLateFrame() {
    engine::Transform& transform = GetTransform();
    if (_cameraController) {
        // Only targetCamera selects the track camera; any other value falls back to the base
        // camera.
        const engine::VirtualCamera* camera = _cameraType == CameraTypes::targetCamera
                                                  ? _cameraController->TrackCamera()
                                                  : _cameraController->BaseCamera();
        if (camera && camera->LookAt()) transform.LookAt(camera->LookAt()->Position());
    }
    // The turn above is worked out from the position the last move left behind, so swapping the
    // two steps would change the facing whenever the player has moved.
    if (_player) transform.SetPosition(_player->GetTransform().Position());
}

void TransformController::OnDisable() {
    // Without a Construct call there is no registry and nothing to unsubscribe. The key, object
    // and method below must match those given to GetData.
    if (!_dataManager) return;
    _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::Player, this,
                                                           &TransformController::SetTargetPosition);
    _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::CameraController, this,
                                                           &TransformController::SetCameraController);
}

}  // namespace game::units
