/*
 * Moves a virtual camera after its targets and works out where it is shown when scenery stands in
 * between. Track() sets the transform first, then measures from the new place how much of the line
 * to the pivot is blocked and keeps that as _pulledIn. State() only subtracts this stored length,
 * so the transform itself is not pulled in. OnEnable() clears _settled, which makes the next
 * Track() jump into place without damping.
 */
#include "engine/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/cameras/CameraRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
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

const Transform* VirtualCamera::CollisionPivot() const {
    if (_collisionPivot) return _collisionPivot.Get();
    if (_lookAt) return _lookAt.Get();
    return _follow.Get();
}

float VirtualCamera::Obstruction(const Vector3& pivot, const Vector3& position) const {
    PhysicsWorld* physics = PhysicsWorld::Of(GetWorld());
    const float length = glm::distance(pivot, position);
    // Below 1e-5 the line has no usable direction, and the division by its length could divide by
    // zero.
    if (!physics || _collisionLayers == LayerMask::None() || length < 1e-5f) return 0;
    const Vector3 direction = (position - pivot) / length;
    float clear = length;
    std::vector<RaycastHit> hits;
    // The nearest scenery hit, moved back by `back`; hits come nearest first.
    auto nearest = [&](float back) {
        for (const RaycastHit& hit : hits) {
            const Collider* c = hit.collider.Get();
            if (!c || c->AttachedRigidbody()) continue;
            clear = std::min(clear, std::max(0.0f, hit.distance - back));
            return;
        }
    };
    physics->SphereCastAll(pivot, _collisionRadius, direction, hits, length, _collisionLayers, TriggerQuery::Ignore);
    nearest(0);
    // The ball passes through what it starts touching, as when the pivot stands close to a wall; a ray does not.
    physics->RaycastAll(pivot, direction, hits, length + _collisionRadius, _collisionLayers, TriggerQuery::Ignore);
    // With the position 5 from the pivot, a radius of 0.5 and a wall 4 along the ray, 4 - 0.5
    // leaves 3.5 clear, so the result is 1.5. The ray runs one radius past the position to find
    // walls that the ball would overlap there.
    nearest(_collisionRadius);
    return length - clear;
}

Vector3 VirtualCamera::KeepOut(const Vector3& position) const {
    const Transform* pivot = CollisionPivot();
    if (!pivot) return position;
    const float shortBy = Obstruction(pivot->Position(), position);
    if (shortBy <= 0) return position;
    const Vector3 line = position - pivot->Position();
    // A shortfall above 0 means the line was at least 1e-5 long, so normalize() has a direction to
    // work with.
    return position - glm::normalize(line) * shortBy;
}

CameraState VirtualCamera::State() const {
    const Transform& t = GetTransform();
    Vector3 position = t.Position();
    const Transform* pivot = CollisionPivot();
    if (_pulledIn > 0 && pivot) {
        const Vector3 line = position - pivot->Position();
        const float length = glm::length(line);
        // The pivot may have moved since Track() measured; the cap stops the camera at the pivot
        // instead of beyond it.
        if (length > 1e-5f) position -= line / length * std::min(_pulledIn, length);
    }
    return {position, t.Rotation(), _fieldOfView};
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
        // With 0.5 s of damping, a 0.1 s frame covers 1 - exp(-0.2), about 18% of the way left.
        t.SetPosition(snap ? wanted : glm::mix(now, wanted, Catch(_followDamping, deltaSeconds)));
    }
    if (_lookAt) {
        // Taken after the follow step, so the camera turns from where it now stands.
        const Vector3 toTarget = _lookAt->Position() - t.Position();
        if (glm::length(toTarget) > 1e-5f) {
            const Quaternion wanted = Maths::LookRotation(toTarget);
            t.SetRotation(snap ? wanted : glm::slerp(t.Rotation(), wanted, Catch(_lookAtDamping, deltaSeconds)));
        }
    }
    // In at once, out over the back-out damping.
    const Transform* pivot = CollisionPivot();
    const float needed = pivot ? Obstruction(pivot->Position(), t.Position()) : 0.0f;
    // From 0.5, a need of 2 is taken at once. From 2, a need of 0 with 0.3 s of damping and a 0.03
    // s frame goes down to about 1.81.
    if (snap || needed >= _pulledIn)
        _pulledIn = needed;
    else
        _pulledIn += (needed - _pulledIn) * Catch(_backOutDamping, deltaSeconds);
}

}  // namespace engine
