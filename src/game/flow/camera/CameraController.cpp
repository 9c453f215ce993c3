/*
 * Switches a level's virtual cameras by changing their priorities or activating their objects, and
 * steps the aim camera's field of view in coroutines. Walking goes through StartMotion,
 * BasicCameraRotate and StopMotion; aiming goes through AimCameraEnable, Aim and CheckZoom. The
 * aiming coroutines work together through shared members: _isCheckEnemy keeps the check running,
 * while _isZoom and _zoomRun decide which zoom run may go on.
 */
#include "game/flow/camera/CameraController.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/level/GameplayController.h"

namespace game {

namespace {
constexpr double StartCameraDelayMilliseconds = 250;
constexpr float ZoomCastRadius = 0.1f;
constexpr float ZoomCastLength = 500;
// The share of the way that one call of BasicCameraRotate turns, per second of physics step.
constexpr float RotateBlendPerStep = 1.5f;
// Priorities: walking puts the base camera over the track camera, standing the other way round.
constexpr int MotionBasePriority = 5;
constexpr int MotionTrackPriority = 1;
constexpr int StandBasePriority = 2;
constexpr int StandTrackPriority = 3;
}  // namespace

// The cameras have to be set before Construct, which records the aim-centre camera's pose. maxZoom
// is the lower bound of the field of view and minZoom the upper one, 35 and 60 by default.
void CameraController::Setup(const Rig& rig) {
    _baseCamera = rig.baseCamera;
    _aimCamera = rig.aimCamera;
    _aimCenterCamera = rig.aimCenterCamera;
    _trackCamera = rig.trackCamera;
    _startCamera = rig.startCamera;
    _maxZoom = rig.maxZoom;
    _minZoom = rig.minZoom;
    _checkLayer = rig.checkLayer;
    _zoomStep = rig.zoomStep;
    _rotateForce = rig.rotateForce;
}

GameplayController* CameraController::Gameplay() const { return _gameplayController.Get(); }

void CameraController::Construct(DataManager& dataManager) {
    _dataManager = &dataManager;
    const std::string key(RegistryKeys::GameplayController);
    SetGameplayController(dataManager.GetData<engine::Object>(key, this, &CameraController::SetGameplayController));

    // Cleared first, so that a world without a main camera leaves no earlier brain behind;
    // StartMotion then goes ahead without waiting.
    _cameraBrain.Reset();
    if (engine::SceneObject* main = GetWorld().FindWithTag("MainCamera"))
        _cameraBrain = main->GetComponent<engine::CameraBrain>();

    if (_aimCenterCamera) {
        _startPosition = _aimCenterCamera->GetTransform().LocalPosition();
        _startRotation = _aimCenterCamera->GetTransform().LocalRotation();
    }
}

void CameraController::SetGameplayController(DataManager::Value object) {
    _gameplayController = object.As<GameplayController>();
    if (!_gameplayController) return;
    // The same controller published again is followed once.
    if (!_gameplayController->OnLevelStarted.Contains(this, &CameraController::StartCameraDisable))
        _gameplayController->OnLevelStarted.Subscribe(this, &CameraController::StartCameraDisable);
}

void CameraController::StartCameraDisable() { StartCameraDisableFlow(); }

engine::Task<> CameraController::StartCameraDisableFlow() {
    // Both subscriptions end before the delay, so a second level start during the wait does not
    // begin another one.
    if (_gameplayController)
        _gameplayController->OnLevelStarted.Unsubscribe(this, &CameraController::StartCameraDisable);
    if (_dataManager)
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::GameplayController, this,
                                                               &CameraController::SetGameplayController);
    co_await engine::Delay(StartCameraDelayMilliseconds);
    if (_startCamera) _startCamera->Object().SetActive(false);
}

engine::Task<> CameraController::StartMotion() {
    while (_cameraBrain && _cameraBrain->IsBlending()) co_await engine::NextFrame{};
    // Centred before the priorities change, so that the base camera already stands at the track
    // camera's pose when it goes live.
    BasicCameraCentre();
    if (_trackCamera) _trackCamera->SetPriority(MotionTrackPriority);
    if (_baseCamera) _baseCamera->SetPriority(MotionBasePriority);
}

void CameraController::StopMotion() {
    if (_baseCamera) _baseCamera->SetPriority(StandBasePriority);
    if (_trackCamera) _trackCamera->SetPriority(StandTrackPriority);
}

void CameraController::BasicCameraCentre() {
    if (!_baseCamera || !_trackCamera) return;
    engine::Transform& base = _baseCamera->GetTransform();
    const engine::Transform& track = _trackCamera->GetTransform();
    base.SetPositionAndRotation(track.Position(), track.Rotation());
    _currentBasicRotate = base.LocalEulerAngles();
}

void CameraController::BasicCameraRotate(engine::Vector2 direction) {
    if (!_baseCamera) return;
    engine::Transform& base = _baseCamera->GetTransform();
    // The target is measured from the yaw remembered at centring, not from the present one, so a
    // held stick approaches a fixed angle: with x = 1 and a force of 45, a camera centred at 350
    // heads for 395, which is the same as 35.
    const engine::Vector3 target = _currentBasicRotate + engine::Vector3(0, direction.x * _rotateForce, 0);
    const float t = std::clamp(GetWorld().GetTime().fixedDeltaTime * RotateBlendPerStep, 0.0f, 1.0f);
    // Angles read back in [0, 360): a plain blend from 359 toward 361 would turn the long way round.
    const engine::Vector3 current = base.LocalEulerAngles();
    // With a physics step of 0.02 s, t is 0.03: from 359 toward 361 the difference is 2 and the
    // yaw becomes 359.06.
    engine::Vector3 blended;
    for (int axis = 0; axis < 3; ++axis)
        blended[axis] = current[axis] + engine::Maths::DeltaAngle(current[axis], target[axis]) * t;
    base.SetLocalEulerAngles(blended);
}

void CameraController::AimCameraEnable(bool enable) {
    // CheckZoom is not started here. Its loop reads this flag, so the caller enables aiming first;
    // a check begun while the flag is false ends at once.
    _isCheckEnemy = enable;
    if (enable) {
        if (_aimCenterCamera) {
            _aimCenterCamera->GetTransform().SetLocalPosition(_startPosition);
            _aimCenterCamera->GetTransform().SetLocalRotation(_startRotation);
        }
    } else {
        _aimLookAt = false;
        ZoomOut();
    }
    if (_aimCenterCamera) _aimCenterCamera->Object().SetActive(enable);
}

void CameraController::Aim(bool enable) {
    if (enable) {
        // Aim(false) leaves this set, so the aim-centre camera goes on copying the aim camera
        // until AimCameraEnable(false).
        _aimLookAt = true;
        if (_aimCamera && _aimCenterCamera) {
            const engine::Transform& centre = _aimCenterCamera->GetTransform();
            _aimCamera->GetTransform().SetPositionAndRotation(centre.Position(), centre.Rotation());
        }
    }
    if (_aimCamera) _aimCamera->Object().SetActive(enable);
}

void CameraController::OnLateFrame() {
    if (!_aimLookAt || !_aimCamera || !_aimCenterCamera) return;
    const engine::Transform& aim = _aimCamera->GetTransform();
    _aimCenterCamera->GetTransform().SetPositionAndRotation(aim.Position(), aim.Rotation());
}

engine::Task<> CameraController::CheckZoom() {
    if (_aimCamera) _currentZoom = _aimCamera->FieldOfView();
    while (_isCheckEnemy) {
        bool onTarget = false;
        if (_aimCamera) {
            const engine::Transform& aim = _aimCamera->GetTransform();
            engine::RaycastHit hit;
            // The layer is tested on the hit that comes back and is not passed to the cast as a
            // filter, so a hit on a collider of another layer counts as no target.
            onTarget =
                engine::Physics::SphereCast(aim.Position(), ZoomCastRadius, aim.Forward(), hit, ZoomCastLength) &&
                hit.collider && _checkLayer.Contains(hit.collider->Layer());
        }
        if (onTarget) {
            // _isZoom lets a run start on a change of state alone; without it, every frame on
            // target would start a new run and cut off the one before.
            if (!_isZoom) ZoomIn();
        } else if (_isZoom) {
            ZoomOut();
        }
        co_await engine::NextFrame{};
    }
}

engine::Task<> CameraController::ZoomIn() {
    _isZoom = true;
    const std::uint64_t run = ++_zoomRun;
    // With a step of 3, a field of view of 60 goes down through 36 to 33, which is below 35 and
    // ends the loop; ZoomOut then climbs from 33 back to 60.
    while (_currentZoom > _maxZoom && _isZoom && run == _zoomRun) {
        _currentZoom -= _zoomStep;
        if (_aimCamera) _aimCamera->SetFieldOfView(_currentZoom);
        co_await engine::WaitForPhysicsStep{};
    }
}

engine::Task<> CameraController::ZoomOut() {
    _isZoom = false;
    const std::uint64_t run = ++_zoomRun;
    while (_currentZoom < _minZoom && !_isZoom && run == _zoomRun) {
        _currentZoom += _zoomStep;
        if (_aimCamera) _aimCamera->SetFieldOfView(_currentZoom);
        co_await engine::WaitForPhysicsStep{};
    }
}

}  // namespace game
