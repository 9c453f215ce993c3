/*
 * Bends a transform's local rotation towards a target and keeps two rotations, the one it was
 * given and the one it wrote, to tell its own output from a new pose. Enabling registers the
 * constraint with the world's AnimationSystem in the constraint pass; disabling removes it and
 * restores the given rotation if nothing else has written since. The switch passes its own enabled
 * state on to a set of constraints.
 */
#include "engine/animation/Rigging.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

Transform& AimConstraint::Constrained() const { return _constrained ? *_constrained : GetTransform(); }

void AimConstraint::SetWeight(float weight) { _weight = std::clamp(weight, 0.0f, 1.0f); }

void AimConstraint::OnEnable() {
    _hasWritten = false;
    AnimationSystem::Of(GetWorld()).Add(AnimationSystem::Pass::Constraint, *this, *this);
}

void AimConstraint::OnDisable() {
    if (auto* system = GetWorld().FindService<AnimationSystem>()) system->Remove(*this);
    Transform& t = Constrained();
    if (_hasWritten && t.IsAlive() && t.LocalRotation() == _written) t.SetLocalRotation(_given);
    _hasWritten = false;
}

void AimConstraint::Animate(float) {
    Transform& t = Constrained();
    const Quaternion local = t.LocalRotation();
    // If nothing has written since, local still equals _written and the old _given stands. Taking
    // local as input would blend again: at weight 0.5, 40 degrees off the target would become 20,
    // then 10, instead of staying at 20.
    if (!_hasWritten || local != _written) _given = local;
    Quaternion result = _given;
    const Vector3 toTarget = _target ? _target->Position() - t.Position() : Vector3(0);
    if (glm::length(toTarget) > 1e-5f) {
        const Quaternion parent = t.Parent() ? t.Parent()->Rotation() : Quaternion(1, 0, 0, 0);
        // The inverse undoes the axes' own orientation. The result is a world rotation, so _given
        // is lifted by the parent before the two are blended.
        const Quaternion aimed =
            Maths::LookRotation(toTarget, _worldUp) * glm::inverse(Maths::LookRotation(_aimAxis, _upAxis));
        result = glm::normalize(glm::inverse(parent) * glm::slerp(parent * _given, aimed, _weight));
    }
    if (result != local) t.SetLocalRotation(result);
    _written = result;
    _hasWritten = true;
}

void RigSwitch::Switch(bool on) {
    if (_constraints.empty()) {
        for (AimConstraint* c : Object().GetComponentsInChildren<AimConstraint>(true)) c->SetEnabled(on);
        return;
    }
    for (const Ref<AimConstraint>& c : _constraints)
        if (c) c->SetEnabled(on);
}

// Woken while disabled, the rig starts switched off.
void RigSwitch::OnWake() { Switch(Enabled()); }
void RigSwitch::OnEnable() { Switch(true); }
void RigSwitch::OnDisable() { Switch(false); }

}  // namespace engine
