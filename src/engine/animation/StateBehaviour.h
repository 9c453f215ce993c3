#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Object.h"

namespace engine {

template <class T>
class Fields;
class Animator;

// What an animator reports of a state it is entering, leaving or playing.
struct AnimatorStateInfo {
    std::string_view name;  // valid while the animator keeps its controller
    int layer = 0;
    // Loops of the state's clip since the state began (1.5 is halfway through the second loop).
    float normalizedTime = 0;
    // Seconds of one loop of its clip (1 for a state without a clip).
    float length = 1;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Code that runs when an animator enters or leaves a state. A state is entered when a transition into it begins;
// it is left when a transition out of it begins, and the leaving comes first. Each animator holds behaviours of its
// own, so they can keep state; an error thrown by one is logged and the animator goes on.
class StateBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {}
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {}
};

// A behaviour and the name of the state it belongs to (in any layer that has a state of that name).
struct StateBehaviourSlot {
    std::string state;
    std::shared_ptr<StateBehaviour> behaviour;

    static void Describe(Fields<StateBehaviourSlot>& fields);
};

}  // namespace engine
