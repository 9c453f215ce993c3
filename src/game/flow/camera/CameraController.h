#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/core/data/DataManager.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class GameplayController;

// Drives a level's virtual-camera rig: the start camera, the track camera that follows the standing player, the
// free base camera that the joystick turns while the player walks, and the aim-centre and aim cameras, all seen
// through the brain on the main camera, which shows the live camera of highest priority and blends between them.
//
// The start camera goes 250 ms of game time after the level starts. Walking hands over to the base camera (priority
// 5 over the track camera's 1) once the brain has finished any blend; standing hands back (track 3 over base 2).
// While aiming, a sphere cast along the aim camera's view zooms it in, one step per physics step down to the
// smallest field of view, while the cast meets a collider of the check layers, and back out up to the largest
// otherwise. Each zoom run stops once the other direction starts; the last step may pass a bound by less than a step.
//
// A scene component of each level, published under "CameraController"; the player movement, the aim rotation and
// the fire controllers find it there. Main thread only.
class CameraController : public engine::Component {
public:
    static void Describe(engine::Fields<CameraController>& fields);

    engine::VirtualCamera* BaseCamera() const { return _baseCamera.Get(); }
    engine::VirtualCamera* AimCamera() const { return _aimCamera.Get(); }
    engine::VirtualCamera* TrackCamera() const { return _trackCamera.Get(); }
    GameplayController* Gameplay() const;

    // Follows the gameplay controller's publications, finds the main camera's brain and remembers where the
    // aim-centre camera starts.
    void Construct(DataManager& dataManager);
    // The controller when the object is one, else none; a controller's level start is followed once.
    void SetGameplayController(DataManager::Value object);

    // Once the brain has stopped blending: centres the base camera on the track camera and makes it live.
    engine::Task<> StartMotion();
    // The track camera is live again.
    void StopMotion();
    // Puts the base camera where the track camera is and remembers its angles, the origin of the turns that follow.
    void BasicCameraCentre();
    // Turns the base camera a share of the way toward the remembered yaw plus direction.x times the rotate force.
    // The share is 1.5 physics steps (clamped to 1) per call. Each angle takes the shorter way round, so turning
    // across yaw 0 goes on smoothly.
    void BasicCameraRotate(engine::Vector2 direction);
    // Switches the aim-centre camera and the zoom check on (the camera back where it started) or off (zooming out).
    void AimCameraEnable(bool enable);
    // Switches the aim camera on, placed at the aim-centre camera, which then follows it every frame; or off.
    void Aim(bool enable);
    // The zoom check, once a frame until AimCameraEnable(false).
    engine::Task<> CheckZoom();

    float CurrentZoom() const { return _currentZoom; }
    bool IsZoom() const { return _isZoom; }

    // For rigs put together in code rather than from authored data.
    struct Rig {
        engine::VirtualCamera* baseCamera = nullptr;
        engine::VirtualCamera* aimCamera = nullptr;
        engine::VirtualCamera* aimCenterCamera = nullptr;
        engine::VirtualCamera* trackCamera = nullptr;
        engine::VirtualCamera* startCamera = nullptr;
        float maxZoom = 35;
        float minZoom = 60;
        engine::LayerMask checkLayer;
        float zoomStep = 3;
        float rotateForce = 45;
    };
    void Setup(const Rig& rig);

protected:
    // The aim-centre camera follows the aim camera.
    void OnLateFrame() override;

private:
    void StartCameraDisable();
    engine::Task<> StartCameraDisableFlow();
    engine::Task<> ZoomIn();
    engine::Task<> ZoomOut();

    engine::Ref<engine::VirtualCamera> _baseCamera;
    engine::Ref<engine::VirtualCamera> _aimCamera;
    engine::Ref<engine::VirtualCamera> _aimCenterCamera;
    engine::Ref<engine::VirtualCamera> _trackCamera;
    engine::Ref<engine::VirtualCamera> _startCamera;
    float _maxZoom = 35;
    float _minZoom = 60;
    engine::LayerMask _checkLayer;
    float _zoomStep = 1;
    float _rotateForce = 45;
    DataManager* _dataManager = nullptr;
    engine::Ref<GameplayController> _gameplayController;
    engine::Ref<engine::CameraBrain> _cameraBrain;
    engine::Vector3 _currentBasicRotate{0};
    float _currentZoom = 0;
    bool _isZoom = false;
    bool _isCheckEnemy = false;
    bool _aimLookAt = false;
    engine::Vector3 _startPosition{0};
    engine::Quaternion _startRotation{1, 0, 0, 0};
    // Bumped by every zoom run that starts: an older run stops at its next step even when the direction it zooms
    // in has been set again meanwhile, so two runs never step the field of view at once.
    std::uint64_t _zoomRun = 0;
};

}  // namespace game
