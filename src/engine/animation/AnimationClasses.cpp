/*
 * Ties the animation types to the names that content uses for them. Each Describe lists the fields
 * of one type as pairs of a name and a member pointer, the EnumNames functions do the same for
 * enum values, and RegisterAnimationClasses enters the types in a registry under their full names.
 * The types nest: a controller holds layers, a layer states, a state transitions and a transition
 * conditions, so one controller asset passes through most of the descriptions here.
 */
#include "engine/animation/AnimationClasses.h"

#include <array>
#include <utility>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rigging.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/base/Curve.h"
#include "engine/content/DataAsset.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

void ClipCurve::Describe(Fields<ClipCurve>& fields) {
    // The string is the name seen by content and is independent of the member. Renaming the member
    // is harmless, while changing the string changes what content has to say; this holds for every
    // field below.
    fields.Field("path", &ClipCurve::path);
    fields.Field("property", &ClipCurve::property);
    fields.Field("curve", &ClipCurve::curve);
}

void ClipEvent::Describe(Fields<ClipEvent>& fields) {
    fields.Field("time", &ClipEvent::time);
    fields.Field("operation", &ClipEvent::operation);
    fields.Field("text", &ClipEvent::text);
    fields.Field("number", &ClipEvent::number);
}

// Curves and events are fields whose elements are described by the two functions above, so a new
// member of a curve or an event is added there and not here.
void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Field("name", &AnimationClip::name);
    fields.Field("length", &AnimationClip::length);
    fields.Field("loop", &AnimationClip::loop);
    fields.Field("curves", &AnimationClip::curves);
    fields.Field("events", &AnimationClip::events);
}

// Parameter types and condition modes are authored by name.
constexpr auto EnumNames(AnimatorParameterType) {
    // The pairs decay their literals to plain character pointers, so names of different lengths
    // still give one element type, which the array needs. A new parameter type needs its pair here
    // to have a name.
    return std::array{std::pair{AnimatorParameterType::Float, "Float"}, std::pair{AnimatorParameterType::Int, "Int"},
                      std::pair{AnimatorParameterType::Bool, "Bool"},
                      std::pair{AnimatorParameterType::Trigger, "Trigger"}};
}

// Overloaded on the enum type alone; the argument has no name because its value is not used.
constexpr auto EnumNames(ConditionMode) {
    return std::array{std::pair{ConditionMode::If, "If"},           std::pair{ConditionMode::IfNot, "IfNot"},
                      std::pair{ConditionMode::Greater, "Greater"}, std::pair{ConditionMode::Less, "Less"},
                      std::pair{ConditionMode::Equals, "Equals"},   std::pair{ConditionMode::NotEqual, "NotEqual"}};
}

void AnimatorParameter::Describe(Fields<AnimatorParameter>& fields) {
    fields.Field("name", &AnimatorParameter::name);
    fields.Field("type", &AnimatorParameter::type);
    // The one name in this group that differs from its member: default is a reserved word in C++
    // and cannot name a field.
    fields.Field("default", &AnimatorParameter::defaultValue);
}

void AnimatorCondition::Describe(Fields<AnimatorCondition>& fields) {
    fields.Field("parameter", &AnimatorCondition::parameter);
    fields.Field("mode", &AnimatorCondition::mode);
    fields.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorTransition::Describe(Fields<AnimatorTransition>& fields) {
    // The destination stands beside the conditions and timing because a transition is stored with
    // the state it leaves, or with the layer's anyStateTransitions, and so names only where it
    // goes.
    fields.Field("destination", &AnimatorTransition::destination);
    fields.Field("conditions", &AnimatorTransition::conditions);
    fields.Field("hasExitTime", &AnimatorTransition::hasExitTime);
    fields.Field("exitTime", &AnimatorTransition::exitTime);
    fields.Field("duration", &AnimatorTransition::duration);
    fields.Field("offset", &AnimatorTransition::offset);
    fields.Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
}

void AnimatorState::Describe(Fields<AnimatorState>& fields) {
    fields.Field("name", &AnimatorState::name);
    fields.Field("clip", &AnimatorState::clip);
    fields.Field("speed", &AnimatorState::speed);
    fields.Field("speedParameter", &AnimatorState::speedParameter);
    fields.Field("transitions", &AnimatorState::transitions);
}

void AnimatorLayer::Describe(Fields<AnimatorLayer>& fields) {
    fields.Field("name", &AnimatorLayer::name);
    fields.Field("weight", &AnimatorLayer::weight);
    fields.Field("defaultState", &AnimatorLayer::defaultState);
    fields.Field("states", &AnimatorLayer::states);
    // Kept on the layer, apart from the transitions listed in each state.
    fields.Field("anyStateTransitions", &AnimatorLayer::anyStateTransitions);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Field("parameters", &AnimatorController::parameters);
    fields.Field("layers", &AnimatorController::layers);
}

void StateBehaviourSlot::Describe(Fields<StateBehaviourSlot>& fields) {
    fields.Field("state", &StateBehaviourSlot::state);
    fields.Field("behaviour", &StateBehaviourSlot::behaviour);
}

void Animator::Describe(Fields<Animator>& fields) {
    // Describe is a member function, so it may name fields that are not public. Component fields
    // keep their leading underscore in content, unlike those of the plain value types above.
    fields.Field("_controller", &Animator::_controller);
    fields.Field("_behaviours", &Animator::_behaviours);
    fields.Field("_speed", &Animator::_speed);
    fields.Field("_keepStateOnDisable", &Animator::_keepStateOnDisable);
}

void AnimationPlayer::Describe(Fields<AnimationPlayer>& fields) {
    fields.Field("_clip", &AnimationPlayer::_clip);
    fields.Field("_clips", &AnimationPlayer::_clips);
    fields.Field("_playAutomatically", &AnimationPlayer::_playAutomatically);
    fields.Field("_speed", &AnimationPlayer::_speed);
}

void AimConstraint::Describe(Fields<AimConstraint>& fields) {
    fields.Field("_constrained", &AimConstraint::_constrained);
    fields.Field("_target", &AimConstraint::_target);
    fields.Field("_weight", &AimConstraint::_weight);
    fields.Field("_aimAxis", &AimConstraint::_aimAxis);
    fields.Field("_upAxis", &AimConstraint::_upAxis);
    fields.Field("_worldUp", &AimConstraint::_worldUp);
}

void RigSwitch::Describe(Fields<RigSwitch>& fields) { fields.Field("_constraints", &RigSwitch::_constraints); }

// Goes from the inside out: keyframes before curves, conditions before transitions, states, layers
// and controllers, and the value types before the assets and components that hold them. Apart from
// the guarded types, the entries are made without a check, so this is meant to run once for a
// registry.
void RegisterAnimationClasses(ClassRegistry& registry) {
    // The value types inside clips and controllers, so that content can write them out; curves may be registered
    // already by another module that reads them.
    if (!registry.Find<Keyframe>()) Register<Keyframe>(registry, "Engine.Keyframe");
    // Checked like the keyframe above, so that whichever module comes first makes the entry and
    // the others leave it.
    if (!registry.Find<Curve>()) Register<Curve>(registry, "Engine.Curve");
    Register<ClipCurve>(registry, "Engine.Animation.ClipCurve");
    Register<ClipEvent>(registry, "Engine.Animation.ClipEvent");
    Register<AnimatorParameter>(registry, "Engine.Animation.AnimatorParameter");
    Register<AnimatorCondition>(registry, "Engine.Animation.AnimatorCondition");
    Register<AnimatorTransition>(registry, "Engine.Animation.AnimatorTransition");
    Register<AnimatorState>(registry, "Engine.Animation.AnimatorState");
    Register<AnimatorLayer>(registry, "Engine.Animation.AnimatorLayer");
    Register<StateBehaviourSlot>(registry, "Engine.Animation.StateBehaviourSlot");
    // The two asset classes below name DataAsset as their base, so it has to be there first. When
    // the content module has already run, as in RegisterEngineClasses, the check finds it and adds
    // nothing.
    if (!registry.Find<DataAsset>()) Register<DataAsset>(registry, "Engine.DataAsset");
    Register<AnimationClip, DataAsset>(registry, "Engine.Animation.AnimationClip");
    Register<AnimatorController, DataAsset>(registry, "Engine.Animation.AnimatorController");
    // Registered without a base, so a state behaviour is not a component; animators hold
    // behaviours through their slots.
    Register<StateBehaviour>(registry, "Engine.Animation.StateBehaviour");
    // Component is the base from here on and has no guard like DataAsset's, so it must have been
    // registered before this function is called.
    Register<Animator, Component>(registry, "Engine.Animation.Animator");
    Register<AnimationPlayer, Component>(registry, "Engine.Animation.AnimationPlayer");
    Register<AimConstraint, Component>(registry, "Engine.Animation.AimConstraint");
    Register<RigSwitch, Component>(registry, "Engine.Animation.RigSwitch");
}

}  // namespace engine
