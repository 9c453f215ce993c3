/*
 * Makes the camera components known to the class registry. Each Describe pairs a name with a
 * private member, which it can reach as a static member of the class, and RegisterCameraClasses
 * enters the classes under their dotted names.
 */
#include "engine/cameras/CameraClasses.h"

#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

// The strings are the names by which fields are looked up, so renaming a member here need not
// change its string.
void Camera::Describe(Fields<Camera>& fields) {
    fields.Field("_fieldOfView", &Camera::_fieldOfView);
    fields.Field("_nearClip", &Camera::_nearClip);
    fields.Field("_farClip", &Camera::_farClip);
    fields.Field("_depth", &Camera::_depth);
    fields.Field("_cullingMask", &Camera::_cullingMask);
    fields.Field("_viewport", &Camera::_viewport);
}

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields.Field("_priority", &VirtualCamera::_priority);
    fields.Field("_fieldOfView", &VirtualCamera::_fieldOfView);
    fields.Field("_follow", &VirtualCamera::_follow);
    fields.Field("_lookAt", &VirtualCamera::_lookAt);
    fields.Field("_followOffset", &VirtualCamera::_followOffset);
    fields.Field("_offsetInTargetSpace", &VirtualCamera::_offsetInTargetSpace);
    fields.Field("_followDamping", &VirtualCamera::_followDamping);
    fields.Field("_lookAtDamping", &VirtualCamera::_lookAtDamping);
    fields.Field("_collisionLayers", &VirtualCamera::_collisionLayers);
    fields.Field("_collisionPivot", &VirtualCamera::_collisionPivot);
    fields.Field("_collisionRadius", &VirtualCamera::_collisionRadius);
    fields.Field("_backOutDamping", &VirtualCamera::_backOutDamping);
}

// Only the blend settings are listed. The active camera and blend progress are running state that
// Update builds itself, starting with a cut because nothing has been shown yet.
void CameraBrain::Describe(Fields<CameraBrain>& fields) {
    fields.Field("_defaultBlendTime", &CameraBrain::_defaultBlendTime);
    fields.Field("_defaultBlendStyle", &CameraBrain::_defaultBlendStyle);
}

void RegisterCameraClasses(ClassRegistry& registry) {
    // Component has to be in the registry first, because a class is linked to its base when added.
    // The order of these lines is free, since none names another as its base, but a second call on
    // the same registry would throw on the duplicate.
    Register<Camera, Component>(registry, "Engine.Cameras.Camera");
    Register<VirtualCamera, Component>(registry, "Engine.Cameras.VirtualCamera");
    Register<CameraBrain, Component>(registry, "Engine.Cameras.CameraBrain");
}

}  // namespace engine
