#pragma once

#include "engine/base/Ref.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;

enum class BlendStyle { Cut, Linear, EaseInOut };

// Sits on the real camera and puts it where the world's best virtual camera is (CameraRig::Best), once a frame in
// the camera-rig phase, after OnLateFrame. When the best one changes it blends position, rotation and field of view
// over its default blend time, from the camera it leaves (which goes on moving) to the new one; when that happens
// again mid-blend, the new blend starts from what was shown at that moment; a blend that would cross scenery is
// pulled in towards the new camera's pivot (see VirtualCamera). The first camera it shows, it cuts to,
// and so the next one once the camera it showed is gone (destroyed, or none enabled for a frame). With no virtual
// camera enabled, the real camera stays where it is.
class CameraBrain : public Component {
public:
    float DefaultBlendTime() const { return _defaultBlendTime; }
    BlendStyle DefaultBlendStyle() const { return _defaultBlendStyle; }
    void SetDefaultBlend(BlendStyle style, float seconds) {
        _defaultBlendStyle = style;
        _defaultBlendTime = seconds;
    }

    // The virtual camera shown, or being blended to.
    VirtualCamera* ActiveCamera() const { return _active.Get(); }
    bool IsBlending() const { return _blending; }
    // True for the active camera and, during a blend, the one it comes from.
    bool Shows(const VirtualCamera& camera) const;
    const CameraState& Output() const { return _output; }

    static void Describe(Fields<CameraBrain>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;
    void Update(float deltaSeconds);

    float _defaultBlendTime = 2;
    BlendStyle _defaultBlendStyle = BlendStyle::EaseInOut;

    Ref<VirtualCamera> _active;
    Ref<VirtualCamera> _from;  // empty: the blend starts from _fromState, a still
    CameraState _fromState;
    bool _blending = false;
    float _elapsed = 0;
    float _duration = 0;
    CameraState _output;
    bool _hasOutput = false;
};

}  // namespace engine
