/*
 * Turns the aiming pivot from two sources: pointer drags, which come through OnPointerMove to
 * Rotate, and the timed swings in Aiming and CancelAiming. Attribute events choose the routine,
 * and the routines open and close the drag path through _isCanRotation. The camera controller
 * comes from the data registry and may be absent or replaced at any moment, so each step tests it
 * again after a wait. Construct has to run before OnEnable for the pointer subscription to be
 * made.
 */
#include "game/combat/units/AimRotationAttributeHandler.h"

#include <cmath>

#include "engine/animation/Tweens.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/combat/units/Unit.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/RegistryKeys.h"
#include "game/core/input/InputData.h"
#include "game/core/input/InputManager.h"
#include "game/flow/camera/CameraController.h"
#include "game/ui/hud/HealthBar.h"

namespace game::units {

namespace {
// The engine reads angles back in [0, 360); the limits are meant for -180 to 180.
float Signed(float degrees) {
    // An angle of 350 becomes -10. Without this, a pivot tilted slightly below zero would read as
    // far above the top limit and Rotate would snap it there.
    if (degrees > 180) return degrees - 360;
    if (degrees < -180) return degrees + 360;
    return degrees;
}
}  // namespace

void AimRotationAttributeHandler::Describe(engine::Fields<AimRotationAttributeHandler>& fields) {
    fields.Field("_rotationObject", &AimRotationAttributeHandler::_rotationObject);
    fields.Field("_healthBar", &AimRotationAttributeHandler::_healthBar);
    fields.Field("_baseVerticalSense", &AimRotationAttributeHandler::_baseVerticalSense);
    fields.Field("_baseHorizontalSense", &AimRotationAttributeHandler::_baseHorizontalSense);
    fields.Field("_verticalTopLimit", &AimRotationAttributeHandler::_verticalTopLimit);
    fields.Field("_verticalBottomLimit", &AimRotationAttributeHandler::_verticalBottomLimit);
    fields.Inject(&AimRotationAttributeHandler::Construct);
}

void AimRotationAttributeHandler::Setup(const Settings& settings) {
    _rotationObject = settings.rotationObject;
    _healthBar = settings.healthBar;
    _baseVerticalSense = settings.baseVerticalSense;
    _baseHorizontalSense = settings.baseHorizontalSense;
    _verticalTopLimit = settings.verticalTopLimit;
    _verticalBottomLimit = settings.verticalBottomLimit;
}

void AimRotationAttributeHandler::Construct(InputManager& inputManager, DataManager& dataManager) {
    _inputManager = &inputManager;
    _dataManager = &dataManager;
    // The same method takes the value present now and those registered later, so the order in
    // which this handler and the camera controller appear does not matter.
    SetCamera(dataManager.GetData<engine::Object>(RegistryKeys::CameraController, this,
                                                  &AimRotationAttributeHandler::SetCamera));
}

void AimRotationAttributeHandler::SetCamera(DataManager::Value value) {
    _cameraController = value.As<CameraController>();
}

void AimRotationAttributeHandler::OnEnable() {
    if (Attributable()) {
        Attributable()->OnAttributeAdded().Subscribe(this, &AimRotationAttributeHandler::AddAimAttribute);
        Attributable()->OnAttributeRemoved().Subscribe(this, &AimRotationAttributeHandler::RemoveAimAttribute);
    }
    if (_inputManager) _inputManager->OnPointerMove.Subscribe(this, &AimRotationAttributeHandler::OnPointerMove);
    // Stays empty when the attributable is not a Unit; Body then falls back to the attributable
    // itself.
    _unit = Attributable().As<Unit>();
}

void AimRotationAttributeHandler::OnDisable() {
    if (Attributable()) {
        Attributable()->OnAttributeAdded().Unsubscribe(this, &AimRotationAttributeHandler::AddAimAttribute);
        Attributable()->OnAttributeRemoved().Unsubscribe(this, &AimRotationAttributeHandler::RemoveAimAttribute);
    }
    if (_inputManager) _inputManager->OnPointerMove.Unsubscribe(this, &AimRotationAttributeHandler::OnPointerMove);
    if (_dataManager)
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::CameraController, this,
                                                               &AimRotationAttributeHandler::SetCamera);
}

IAttributable* AimRotationAttributeHandler::Body() const {
    if (_unit) return _unit.Get();
    return Attributable().Get();
}

void AimRotationAttributeHandler::OnPointerMove(const InputData& data) {
    if (_isCanRotation && data.GetTouch()) Rotate(*data.GetTouch());
}

void AimRotationAttributeHandler::Rotate(const Touch& touch) {
    // Rotate is public and can be reached without the check in OnPointerMove, so it guards itself
    // against a disabled handler and a missing pivot.
    if (!IsActiveAndEnabled() || !_rotationObject) return;
    engine::Transform& pivot = *_rotationObject;
    const engine::Vector3 euler = pivot.LocalEulerAngles();
    const engine::Vector2 delta = touch.Delta();
    const engine::Screen& screen = GetWorld().GetScreen();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const float step = GetWorld().GetTime().fixedDeltaTime;

    // Dividing by the screen size makes a drag over a tenth of the height turn equally far at any
    // resolution. With a step of 0.02, a sense of 100 and a drag of 108 pixels on a height of
    // 1080, the pitch falls by 0.02 x 100 x 0.1 = 0.2 degrees.
    float pitch = Signed(euler.x - step * _baseVerticalSense * (delta.y / height));
    // Yaw has no limits and only wraps: 179 plus 2 gives 181, which becomes -179, so the pivot can
    // turn full circle.
    const float yaw = Signed(euler.y + step * _baseHorizontalSense * (delta.x / width));
    // The bottom limit is given as a positive size: with 30, a pitch of -35 is held at -30.
    if (pitch < -_verticalBottomLimit)
        pitch = -_verticalBottomLimit;
    else if (pitch > _verticalTopLimit)
        pitch = _verticalTopLimit;
    pivot.SetLocalEulerAngles({std::fmod(pitch, 360.0f), std::fmod(yaw, 360.0f), euler.z});
}

void AimRotationAttributeHandler::AddAimAttribute(const std::shared_ptr<ITag>&,
                                                  const std::shared_ptr<IAttribute>& attribute) {
    if (dynamic_cast<const StartAimEffectAttribute*>(attribute.get())) {
        // A CancelAiming still waiting would otherwise wake during the new aim, switch the
        // aim-centre camera off and swing the pivot back. For example, aiming again 0.1 s after a
        // release would lose that camera 0.15 s later.
        StopAllRoutines();
        Aiming();
    } else if (dynamic_cast<const DeathEffectAttribute*>(attribute.get())) {
        _isCanRotation = false;
    }
}

void AimRotationAttributeHandler::RemoveAimAttribute(const std::shared_ptr<ITag>&,
                                                     const std::shared_ptr<IAttribute>& attribute) {
    if (!dynamic_cast<const StartAimEffectAttribute*>(attribute.get())) return;
    // When the aim ends within its first half second, this stops Aiming before it adds the aiming
    // marker and calls Aim(true); otherwise both would come after the aim was over.
    StopAllRoutines();
    CancelAiming();
}

engine::Routine AimRotationAttributeHandler::Aiming() {
    if (_healthBar) {
        _healthBar->AimController(true);
        _healthBar->SliderActivator(false);
    }
    if (_cameraController && _rotationObject) {
        // Without a track camera the pivot keeps its own world yaw, so the swing only levels its
        // pitch and roll.
        const float yaw = _cameraController->TrackCamera()
                              ? _cameraController->TrackCamera()->GetTransform().EulerAngles().y
                              : _rotationObject->EulerAngles().y;
        engine::Tweens::Of(GetWorld()).Rotate(*_rotationObject, {0, yaw, 0}, SwingInSeconds);
    }
    if (_cameraController) _cameraController->AimCameraEnable(true);
    _isCanRotation = true;
    if (_cameraController) _cameraController->CheckZoom();
    // The wait lasts as long as the swing, so the aiming marker and the aim camera come when the
    // pivot's turn is due to end.
    co_await engine::WaitForSeconds(SwingInSeconds);
    if (IAttributable* body = Body()) body->AddAttribute<EffectsTag, AimingEffectAttribute>();
    if (_cameraController) _cameraController->Aim(true);
}

engine::Routine AimRotationAttributeHandler::CancelAiming() {
    // Drags are shut off before the first wait, so they cannot turn the pivot while it is on its
    // way back.
    _isCanRotation = false;
    if (IAttributable* body = Body()) body->RemoveAttribute<EffectsTag, AimingEffectAttribute>();
    if (_cameraController) _cameraController->Aim(false);
    co_await engine::WaitForSeconds(AimCameraOffSeconds);
    if (_cameraController) _cameraController->AimCameraEnable(false);
    // This swing is local, to the parent's own heading, while the one in Aiming uses a world yaw.
    // It starts 0.25 s after the removal and ends at 0.75 s; the health bar returns at 1.25 s.
    if (_rotationObject) engine::Tweens::Of(GetWorld()).LocalRotate(*_rotationObject, {0, 0, 0}, SwingOutSeconds);
    co_await engine::WaitForSeconds(HealthBarBackSeconds);
    if (_healthBar) {
        _healthBar->AimController(false);
        _healthBar->SliderActivator(true);
    }
}

}  // namespace game::units
