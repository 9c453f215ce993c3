#pragma once

#include <cstdint>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class T>
class Fields;

// Where a camera is, where it looks and how wide it sees.
struct CameraState {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;

    // From `a` towards `b` by t in [0, 1]; the rotation the short way.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

// A place for the real camera to be. The camera rig's brain shows the enabled virtual camera of highest priority
// (of equal ones, the one enabled last) and blends between them. Its own transform is its state: with a follow
// target it moves to the target (plus an offset, turned with the target unless it is set to stay in world space),
// with a look-at target it turns to face it, each lagging by its damping. Damping is a time in seconds: the camera
// covers about two thirds of the way left in that time; 0 keeps it exactly in place. A camera that comes on
// starts in place, without lag.
//
// A camera with collision layers keeps out of the static solid colliders on them (scenery: colliders without a
// body, triggers apart). Each frame, after it has tracked its targets, a ball of the collision radius (wide enough
// to hold the near plane) is swept from its pivot (the collision pivot, else the look-at target, else the follow
// target) to where the camera is; when it meets such a collider on the way, the camera is pulled in along that line
// to just short of it. It comes in at once and goes back out smoothly, over the back-out damping (a time as the
// other dampings). The transform stays where tracking puts it: the pulled-in place is only its State(). Without
// layers (the default) or without a pivot it stays where its transform is.
class VirtualCamera : public Component {
public:
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    const Ref<Transform>& Follow() const { return _follow; }
    void SetFollow(Transform* target) { _follow = target; }
    const Ref<Transform>& LookAt() const { return _lookAt; }
    void SetLookAt(Transform* target) { _lookAt = target; }
    const Vector3& FollowOffset() const { return _followOffset; }
    void SetFollowOffset(const Vector3& offset, bool inTargetSpace = true) {
        _followOffset = offset;
        _offsetInTargetSpace = inTargetSpace;
    }
    void SetDamping(float followSeconds, float lookAtSeconds) {
        _followDamping = followSeconds;
        _lookAtDamping = lookAtSeconds;
    }

    LayerMask CollisionLayers() const { return _collisionLayers; }
    void SetCollision(LayerMask layers, Transform* pivot = nullptr, float radius = 0.5f, float backOutSeconds = 0.3f) {
        _collisionLayers = layers;
        _collisionPivot = pivot;
        _collisionRadius = radius;
        _backOutDamping = backOutSeconds;
    }
    // The point that the camera is pulled in along the line from its pivot to, null without one.
    const Transform* CollisionPivot() const;
    // Where on the line from the pivot to `position` the ball stops short of the scenery; `position` itself when
    // nothing is in the way, or when the camera keeps out of nothing.
    Vector3 KeepOut(const Vector3& position) const;

    CameraState State() const;
    // Shown by a brain, alone or as one end of a blend.
    bool IsLive() const;
    // Rises each time a virtual camera of the world is enabled.
    std::uint64_t ActivationOrder() const { return _activation; }

    static void Describe(Fields<VirtualCamera>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRig;
    // Moves and turns towards the targets; the rig calls it once a frame, before the brains.
    void Track(float deltaSeconds);
    // How far short of `position` along the line from `pivot` the ball meets the scenery (0: nothing in the way).
    float Obstruction(const Vector3& pivot, const Vector3& position) const;

    int _priority = 10;
    float _fieldOfView = 60;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    Vector3 _followOffset{0};
    bool _offsetInTargetSpace = true;
    float _followDamping = 0;
    float _lookAtDamping = 0;
    LayerMask _collisionLayers;
    Ref<Transform> _collisionPivot;
    float _collisionRadius = 0.5f;
    float _backOutDamping = 0.3f;

    std::uint64_t _activation = 0;
    bool _settled = false;
    float _pulledIn = 0;  // how far the shown place is short of the transform, along the line from the pivot
};

}  // namespace engine
