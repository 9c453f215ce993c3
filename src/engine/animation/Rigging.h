#pragma once

#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

template <class T>
class Fields;

// Turns a transform (its own, unless it names another, such as a bone below it) so that its aim axis points at a
// target, after the animators have posed it: the rotation it was given is blended towards the aiming one by its
// weight. Disabled, it gives the transform back the rotation it was given.
class AimConstraint : public Component, private IAnimated {
public:
    Transform& Constrained() const;
    void SetConstrained(Transform* constrained) { _constrained = constrained; }
    const Ref<Transform>& Target() const { return _target; }
    void SetTarget(Transform* target) { _target = target; }
    float Weight() const { return _weight; }
    void SetWeight(float weight);
    // In the constrained transform's own space: the axis that points at the target, and the one kept upwards.
    void SetAxes(const Vector3& aim, const Vector3& up) {
        _aimAxis = aim;
        _upAxis = up;
    }
    void SetWorldUp(const Vector3& up) { _worldUp = up; }

    static void Describe(Fields<AimConstraint>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(float deltaSeconds) override;

    Ref<Transform> _constrained;
    Ref<Transform> _target;
    float _weight = 1;
    Vector3 _aimAxis{0, 0, 1};
    Vector3 _upAxis{0, 1, 0};
    Vector3 _worldUp{0, 1, 0};

    // The local rotation it was given, and the one it wrote: a rotation unlike the one it wrote was given by an
    // animator or by code since.
    Quaternion _given{1, 0, 0, 0};
    Quaternion _written{1, 0, 0, 0};
    bool _hasWritten = false;
};

// Turns a rig's constraints on and off with its own enabled state: a unit enables it when it starts to aim and
// disables it when it dies. Without a list it switches every aim constraint on its object and below.
class RigSwitch : public Component {
public:
    const std::vector<Ref<AimConstraint>>& Constraints() const { return _constraints; }
    void AddConstraint(AimConstraint& constraint) { _constraints.emplace_back(constraint); }

    static void Describe(Fields<RigSwitch>& fields);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Switch(bool on);

    std::vector<Ref<AimConstraint>> _constraints;
};

}  // namespace engine
