#include "engine/cameras/CameraBrain.h"

#include <algorithm>

#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraRig.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

bool CameraBrain::Shows(const VirtualCamera& camera) const {
    return _active.Get() == &camera || (_blending && _from.Get() == &camera);
}

void CameraBrain::OnEnable() { CameraRig::Of(GetWorld()).Add(*this); }

void CameraBrain::OnDisable() {
    if (auto* rig = GetWorld().FindService<CameraRig>()) rig->Remove(*this);
}

void CameraBrain::Update(float deltaSeconds) {
    VirtualCamera* best = CameraRig::Of(GetWorld()).Best();
    if (!best) {
        _active.Reset();
        _blending = false;
        return;
    }
    bool started = false;
    if (best != _active.Get()) {
        // With the camera it showed gone (none was enabled, or it was destroyed with its level), what was shown
        // belongs to a place that is no more: the next camera is cut to.
        const bool cut = !_hasOutput || !_active || _defaultBlendStyle == BlendStyle::Cut || _defaultBlendTime <= 0;
        if (!cut) {
            if (_blending) {
                _from.Reset();
                _fromState = _output;
            } else {
                _from = _active;
            }
            _elapsed = 0;
            _duration = _defaultBlendTime;
            started = true;
        }
        _blending = !cut;
        _active = Ref<VirtualCamera>(*best);
    }
    if (_blending && !started) {
        _elapsed += deltaSeconds;
        // Frame times summed in floats fall a hair short: a one-second blend at 60 frames a second ends on the 60th.
        if (_elapsed >= _duration - 1e-5f) _blending = false;
    }

    const CameraState target = best->State();
    if (_blending) {
        // A camera blended from that is destroyed meanwhile leaves its last state behind.
        if (_from) _fromState = _from->State();
        float t = std::clamp(_elapsed / _duration, 0.0f, 1.0f);
        if (_defaultBlendStyle == BlendStyle::EaseInOut) t = t * t * (3 - 2 * t);
        _output = CameraState::Lerp(_fromState, target, t);
        // Both ends keep out of the scenery, but the way between them may cross it.
        _output.position = best->KeepOut(_output.position);
    } else {
        _from.Reset();
        _output = target;
    }
    _hasOutput = true;
    GetTransform().SetPositionAndRotation(_output.position, _output.rotation);
    if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(_output.fieldOfView);
}

}  // namespace engine
