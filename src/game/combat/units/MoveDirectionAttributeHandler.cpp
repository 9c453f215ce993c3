/*
 * Keeps the move marker on a unit in step with its move direction and tells the camera when
 * walking starts or stops. A new direction arrives through the attribute's change event, is tested
 * for zero and is acted on only if it disagrees with the marker. The marker itself is the state,
 * so no separate flag has to be kept in step. The camera controller comes from the registry and
 * may be absent; the marker changes all the same.
 */
#include "game/combat/units/MoveDirectionAttributeHandler.h"

#include "engine/content/Fields.h"
#include "game/combat/units/Unit.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/VectorAttributes.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/camera/CameraController.h"

namespace game::units {

void MoveDirectionAttributeHandler::Describe(engine::Fields<MoveDirectionAttributeHandler>& fields) {
    fields.Inject(&MoveDirectionAttributeHandler::Construct);
}

void MoveDirectionAttributeHandler::Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    SetCameraController(dataManager.GetData<engine::Object>(RegistryKeys::CameraController, this,
                                                            &MoveDirectionAttributeHandler::SetCameraController));
}

void MoveDirectionAttributeHandler::SetCameraController(DataManager::Value value) {
    _cameraController = value.As<CameraController>();
}

void MoveDirectionAttributeHandler::OnEnable() {
    if (!Attributable()) return;
    _unit = Attributable().As<Unit>();
    LookUp(std::make_shared<DynamicsTag>(), _moveDirectionAttribute);
    if (!_moveDirectionAttribute) return;
    _moveDirectionAttribute->OnValueChanged().Subscribe(this,
                                                        &MoveDirectionAttributeHandler::OnMoveDirectionChangedHandler);
}

void MoveDirectionAttributeHandler::OnDisable() {
    if (_moveDirectionAttribute)
        _moveDirectionAttribute->OnValueChanged().Unsubscribe(
            this, &MoveDirectionAttributeHandler::OnMoveDirectionChangedHandler);
    if (_dataManager)
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::CameraController, this,
                                                               &MoveDirectionAttributeHandler::SetCameraController);
}

// Asks the unit when there is one, otherwise the container in which the marker is added and
// removed.
bool MoveDirectionAttributeHandler::IsMoving() const {
    if (_unit) return _unit->CheckEffectsAttribute<MoveEffectAttribute>();
    return Container().ContainAttribute<EffectsTag, MoveEffectAttribute>();
}

void MoveDirectionAttributeHandler::OnMoveDirectionChangedHandler(const engine::Vector3& direction) {
    if (!Attributable()) return;
    // The squared length spares a root: (0.3, 0, 0.4) gives 0.09 + 0.16 = 0.25 to hold against the
    // limit. Directions below it count as standing still.
    const bool zero = glm::dot(direction, direction) < SameVectorSquaredDistance;
    if (zero && IsMoving()) {
        Container().RemoveAttribute<EffectsTag, MoveEffectAttribute>();
        if (_cameraController) _cameraController->StopMotion();
    } else if (!zero && !IsMoving()) {
        // Adding the marker also reaches listeners such as PlayerAnimationsController, and this
        // happens before the camera is told.
        Container().AddAttribute<EffectsTag, MoveEffectAttribute>();
        if (_cameraController) _cameraController->StartMotion();
    }
}

}  // namespace game::units
