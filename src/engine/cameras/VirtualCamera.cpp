#include "engine/cameras/VirtualCamera.h"

#include <cmath>

#include "engine/cameras/CameraRig.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

namespace {
// The share of the remaining way covered in one frame.
float Catch(float damping, float deltaSeconds) { return damping > 0 ? 1.0f - std::exp(-deltaSeconds / damping) : 1.0f; }
}  // namespace

CameraState VirtualCamera::State() const {
    const Transform& t = GetTransform();
    return {t.Position(), t.Rotation(), _fieldOfView};
}

bool VirtualCamera::IsLive() const {
    const CameraRig* rig = GetWorld().FindService<CameraRig>();
    return rig && rig->IsLive(*this);
}

void VirtualCamera::OnEnable() {
    _settled = false;
    CameraRig::Of(GetWorld()).Add(*this);
}

void VirtualCamera::OnDisable() {
    if (auto* rig = GetWorld().FindService<CameraRig>()) rig->Remove(*this);
}

void VirtualCamera::Track(float deltaSeconds) {
    Transform& t = GetTransform();
    const bool snap = !_settled;
    _settled = true;
    if (_follow) {
        const Vector3 offset = _offsetInTargetSpace ? _follow->Rotation() * _followOffset : _followOffset;
        const Vector3 wanted = _follow->Position() + offset;
        const Vector3 now = t.Position();
        t.SetPosition(snap ? wanted : glm::mix(now, wanted, Catch(_followDamping, deltaSeconds)));
    }
    if (_lookAt) {
        const Vector3 toTarget = _lookAt->Position() - t.Position();
        if (glm::length(toTarget) > 1e-5f) {
            const Quaternion wanted = Maths::LookRotation(toTarget);
            t.SetRotation(snap ? wanted : glm::slerp(t.Rotation(), wanted, Catch(_lookAtDamping, deltaSeconds)));
        }
    }
}

}  // namespace engine
