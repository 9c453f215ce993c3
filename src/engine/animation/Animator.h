#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/PoseBinding.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace engine {

struct ClipEvent;

// Plays an animator controller's state machines on the transforms and properties below its object.
//
// Each frame (in the animation phase, while enabled) every layer advances its state, passes the clip events it
// plays over, and takes at most one transition: those out of any state first, then the state's own, in authored
// order. A transition cross-fades over its duration from the state it leaves (which plays on) to the one it enters;
// one taken during a cross-fade fades from the pose shown at that moment. Values that no clip of the first layer
// animates return to their rest pose. State behaviours, the enter and exit events and clip events are called after
// the frame's pose is written, in the order they happened.
//
// Disabling resets the state machines and parameters, unless it is set to keep them.
class Animator : public Component, private IAnimated {
public:
    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& Controller() const { return _controller; }
    // Binds anew: parameters at their defaults, each layer back to its default state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // Parameters. Setting or reading one the controller does not have, or as another type, logs a warning once.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    int LayerCount() const;
    void SetLayerWeight(int layer, float weight);
    // True while the layer cross-fades between two states.
    bool IsInTransition(int layer = 0) const;
    // The state the layer plays, or enters during a cross-fade.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    // Switches to a state at the next update, at a point in loops of its clip, or cross-fades to it.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds, int layer = 0);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    bool KeepStateOnDisable() const { return _keepStateOnDisable; }
    void SetKeepStateOnDisable(bool keep) { _keepStateOnDisable = keep; }

    // Finds the animated objects again by path, puts them back in their rest pose, resets the parameters and sends
    // every layer back to its default state (entered at the next update; Update(0) enters it at once).
    void Rebind();
    // Advances by `deltaSeconds` (the animation phase calls it; 0 applies the current pose).
    void Update(float deltaSeconds);

    void AddBehaviour(std::string state, std::shared_ptr<StateBehaviour> behaviour);
    const std::vector<StateBehaviourSlot>& Behaviours() const { return _behaviours; }
    template <class T>
    std::vector<T*> GetBehaviours() const;

    // Raised after the behaviours of the state, with the state entered or left.
    Event<const AnimatorStateInfo&> OnStateEntered;
    Event<const AnimatorStateInfo&> OnStateExited;

    static void Describe(Fields<Animator>& fields);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter;
    struct StateRun;
    struct Layer;
    struct Note;

    void Animate(float deltaSeconds) override;
    void Prepare();
    void ResetParameters();
    void ResetLayers();
    Parameter* Find(std::string_view name, AnimatorParameterType type);
    const Parameter* Find(std::string_view name, AnimatorParameterType type) const;
    void WarnOnce(std::string_view name, const char* what) const;

    void Step(int index, float deltaSeconds);
    const AnimatorTransition* ChooseTransition(int index, float before, float after) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void Request(std::string_view state, int layer, float duration, float offset);
    void Begin(int index, int state, float duration, float offset);
    void SampleRun(int index, const StateRun& run, Pose& out) const;
    void WritePose();
    void Dispatch();

    const AnimatorState* StateOf(int layer, int state) const;
    float StateLength(int layer, int state) const;
    float StateSpeed(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer, const StateRun& run) const;

    std::shared_ptr<AnimatorController> _controller;
    std::vector<StateBehaviourSlot> _behaviours;
    float _speed = 1;
    bool _keepStateOnDisable = false;

    bool _prepared = false;
    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    PoseBinding _binding;
    Pose _pose;
    std::vector<Note> _notes;
    std::vector<const ClipEvent*> _passed;
    mutable std::vector<std::string> _warned;
};

template <class T>
std::vector<T*> Animator::GetBehaviours() const {
    std::vector<T*> result;
    for (const StateBehaviourSlot& slot : _behaviours)
        if (auto* t = dynamic_cast<T*>(slot.behaviour.get())) result.push_back(t);
    return result;
}

}  // namespace engine
