#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// The jointed bodies of a character (the Rigidbody components on this object and its children). While alive they
// are kinematic and follow the animated bones. Kill makes them dynamic and joins each to its nearest parent part at
// the part's origin, so the body falls in one piece. Freeze makes them kinematic again where they lie: the body
// holds its pose and moves with its root (it sinks with it). It finds its parts when it is enabled and again when
// it is killed.
class RagdollController final : public Component {
public:
    enum class State { Animated, Killed, Frozen };

    State GetState() const { return _state; }
    bool IsKilled() const { return _state != State::Animated; }
    // Does nothing unless animated; the parts keep the velocity of the animation.
    void Kill();
    // Does nothing unless killed.
    void Freeze();
    const std::vector<Ref<Rigidbody>>& Parts() const { return _parts; }

    template <class F>
    static void Describe(F& fields) {
        fields.Field("_animator", &RagdollController::_animator);
        fields.Field("_swingLimit", &RagdollController::_swingLimit);
        fields.Field("_twistLimit", &RagdollController::_twistLimit);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FindParts();
    void SetKinematic(bool kinematic);
    void RemoveJoints();

    // The component that poses the bones; it is disabled when the body is killed.
    Ref<Component> _animator;
    float _swingLimit = 40;  // degrees a part may swing away from its pose at death
    float _twistLimit = 20;  // degrees it may twist about its bone
    State _state = State::Animated;
    std::vector<Ref<Rigidbody>> _parts;
    std::vector<int> _joints;
};

}  // namespace engine
