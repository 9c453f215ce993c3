/*
 * Tells the engine's class registry about the two camera components: which members authored data
 * fills, which method receives the injected services and which operations can be called by name.
 */
#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/camera/CameraReceiver.h"

namespace game {

// A member function, so that it can take the addresses of private fields. Each text is the name
// its field is known by outside the code, so renaming a member does not require changing it.
void CameraController::Describe(engine::Fields<CameraController>& fields) {
    fields.Field("_baseCamera", &CameraController::_baseCamera)
        .Field("_aimCamera", &CameraController::_aimCamera)
        .Field("_aimCenterCamera", &CameraController::_aimCenterCamera)
        .Field("_trackCamera", &CameraController::_trackCamera)
        .Field("_startCamera", &CameraController::_startCamera)
        .Field("_maxZoom", &CameraController::_maxZoom)
        .Field("_minZoom", &CameraController::_minZoom)
        .Field("_checkLayer", &CameraController::_checkLayer)
        .Field("_zoomStep", &CameraController::_zoomStep)
        .Field("_rotateForce", &CameraController::_rotateForce)
        .Inject(&CameraController::Construct);
    // The coroutines StartMotion and CheckZoom are not among the operations, nor is
    // BasicCameraRotate, which needs a direction.
    fields.Operation("StopMotion", &CameraController::StopMotion)
        .Operation("BasicCameraCentre", &CameraController::BasicCameraCentre)
        .Operation("AimCameraEnable", &CameraController::AimCameraEnable)
        .Operation("Aim", &CameraController::Aim);
}

void CameraReceiver::Describe(engine::Fields<CameraReceiver>& fields) {
    fields.Field("_key", &CameraReceiver::_key).Field("_canvas", &CameraReceiver::_canvas);
    fields.Inject(&CameraReceiver::Construct);
}

void RegisterCameraClasses(engine::ClassRegistry& registry) {
    engine::Register<CameraController, engine::Component>(registry, "Implementations.Cameras.CameraController");
    engine::Register<CameraReceiver, engine::Component>(registry, "Implementations.Cameras.CameraReceiver");
}

}  // namespace game
