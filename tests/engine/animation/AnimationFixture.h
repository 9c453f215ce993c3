/*
 * Gives the animation tests a world with an animation system attached, and short builders for what
 * it plays. The builders nest: curves and events go into a clip, a clip and transitions into a
 * state, and states into a controller with one layer. They take their arguments by value and move
 * them into place, so a test can pass temporaries.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "support/TestWorld.h"

namespace animation_test {

using engine::AnimatorCondition;
using engine::AnimatorTransition;
using engine::ClipCurve;
using engine::ClipEvent;
using engine::ConditionMode;
using engine::Curve;

// A world stepped at 1/60 s with its animation phase.
struct AnimatedWorld {
    testing_support::TestWorld t;
    // Built from t.world, so it must stay declared after t: members are constructed in this order
    // and destroyed in reverse.
    engine::AnimationSystem animation{t.world};
};

inline std::shared_ptr<engine::AnimationClip> MakeClip(std::string name, float length, bool loop,
                                                       std::vector<ClipCurve> curves,
                                                       std::vector<ClipEvent> events = {}) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = length;
    clip->loop = loop;
    clip->curves = std::move(curves);
    clip->events = std::move(events);
    return clip;
}

// A clip that holds the root's local x at one value.
inline std::shared_ptr<engine::AnimationClip> HoldX(std::string name, float x, float length = 1, bool loop = true) {
    // The empty path stands for the animated object itself; a child is written as "Panel/Icon".
    return MakeClip(std::move(name), length, loop, {{"", "localPosition.x", Curve::Constant(x)}});
}

// The event's number keeps its default; a test that needs one sets it on the returned event.
inline ClipEvent At(float time, std::string operation, std::string text = {}) {
    ClipEvent e;
    e.time = time;
    e.operation = std::move(operation);
    e.text = std::move(text);
    return e;
}

inline AnimatorTransition To(std::string destination, std::vector<AnimatorCondition> conditions, float duration = 0) {
    AnimatorTransition t;
    t.destination = std::move(destination);
    t.conditions = std::move(conditions);
    t.duration = duration;
    return t;
}

// The clip is shared, so several states may hold the same one.
inline engine::AnimatorState State(std::string name, std::shared_ptr<engine::AnimationClip> clip,
                                   std::vector<AnimatorTransition> transitions = {}) {
    engine::AnimatorState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.transitions = std::move(transitions);
    return s;
}

inline std::shared_ptr<engine::AnimatorController> OneLayer(std::vector<engine::AnimatorParameter> parameters,
                                                            std::vector<engine::AnimatorState> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = std::move(parameters);
    // This reference points into the vector of layers and would dangle if another layer were added
    // while it is in use.
    engine::AnimatorLayer& layer = controller->layers.emplace_back();
    layer.name = "Base";
    layer.states = std::move(states);
    return controller;
}

}  // namespace animation_test
