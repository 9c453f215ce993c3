#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"

namespace engine {

template <class T>
class Fields;
class AnimationClip;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// A parameter of an animator's state machine, with its starting value (a bool or trigger is set when it is not 0).
struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;

    static void Describe(Fields<AnimatorParameter>& fields);
};

// If and IfNot test a bool or trigger; Greater and Less an int or float; Equals and NotEqual an int.
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;

    static void Describe(Fields<AnimatorCondition>& fields);
};

// A way out of a state (or out of any state of a layer) into `destination`, taken when all its conditions hold,
// and, with an exit time, only once the state has played that far (in loops of its clip: 0.75 is three quarters
// through; below 1 it is tested in every loop). A transition with neither conditions nor an exit time is never
// taken. The triggers it tests are consumed when it is taken.
struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    // The cross-fade, in seconds; 0 switches at once.
    float duration = 0.25f;
    // Where the destination starts, in loops of its clip.
    float offset = 0;
    // For a transition out of any state: whether it may restart the state it would leave.
    bool canTransitionToSelf = false;

    static void Describe(Fields<AnimatorTransition>& fields);
};

// A state plays one clip (or none) at its speed, multiplied by a float parameter when it names one.
struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;

    static void Describe(Fields<AnimatorState>& fields);
};

// A state machine. Layers after the first override what their clips animate, by their weight.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    // Empty: the first state.
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;

    // The state's index, or -1.
    int FindState(std::string_view stateName) const;
    int DefaultStateIndex() const;

    static void Describe(Fields<AnimatorLayer>& fields);
};

// Authored state machines with their parameters, shared by every animator that plays them; a data asset, so that
// the animators of every unit of a kind name one file (or hold one inline).
class AnimatorController : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    // Every clip its states play, each once.
    std::vector<const AnimationClip*> Clips() const;

    static void Describe(Fields<AnimatorController>& fields);
};

}  // namespace engine
