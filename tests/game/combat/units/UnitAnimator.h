#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/animation/AnimationClasses.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/base/Curve.h"
#include "engine/content/ContentClasses.h"
#include "engine/injection/Container.h"
#include "game/Registration.h"
#include "game/combat/units/AnimationBehaviour.h"
#include "game/combat/units/AnimationsController.h"
#include "support/TestWorld.h"

namespace unit_animation_test {

using engine::AnimatorCondition;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;
using engine::ConditionMode;

// A clip that holds the unit's local x at one value, so that a cross-fade shows in its position.
inline std::shared_ptr<engine::AnimationClip> HoldX(float x, float length = 1, bool loop = true) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->length = length;
    clip->loop = loop;
    clip->curves = {{"", "localPosition.x", engine::Curve::Constant(x)}};
    return clip;
}

inline AnimatorTransition To(std::string destination, std::vector<AnimatorCondition> conditions, float seconds) {
    AnimatorTransition t;
    t.destination = std::move(destination);
    t.conditions = std::move(conditions);
    t.duration = seconds;
    return t;
}

inline engine::AnimatorState State(std::string name, std::shared_ptr<engine::AnimationClip> clip,
                                   std::vector<AnimatorTransition> transitions = {}) {
    engine::AnimatorState s;
    s.name = std::move(name);
    s.clip = std::move(clip);
    s.transitions = std::move(transitions);
    return s;
}

// Three frames at 1/60 s.
inline constexpr float Fade = 0.05f;

// A foot soldier's state machines with the drivers' default parameter names. Base layer: Idle and Walk cross-fade
// on IsMotion; GetDamage plays Hit (half a second, back to Idle) and Death plays Dead, from any state. Upper layer:
// Relaxed and Aim switch on IsAiming without a cross-fade.
inline std::shared_ptr<engine::AnimatorController> SoldierController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"IsMotion", AnimatorParameterType::Bool}, {"MotionType", AnimatorParameterType::Int},
                              {"IsAiming", AnimatorParameterType::Bool}, {"GetDamage", AnimatorParameterType::Trigger},
                              {"Death", AnimatorParameterType::Trigger}, {"Speed", AnimatorParameterType::Float, 1}};
    engine::AnimatorLayer& base = controller->layers.emplace_back();
    base.name = "Base";
    base.states = {State("Idle", HoldX(0), {To("Walk", {{"IsMotion", ConditionMode::If}}, Fade)}),
                   State("Walk", HoldX(1), {To("Idle", {{"IsMotion", ConditionMode::IfNot}}, Fade)}),
                   State("Hit", HoldX(2, 0.5f, false), {To("Idle", {}, Fade)}), State("Dead", HoldX(3, 1, false))};
    base.states[2].transitions[0].hasExitTime = true;
    base.anyStateTransitions = {To("Hit", {{"GetDamage", ConditionMode::If}}, Fade),
                                To("Dead", {{"Death", ConditionMode::If}}, Fade)};
    engine::AnimatorLayer& upper = controller->layers.emplace_back();
    upper.name = "Upper";
    upper.states = {State("Relaxed", nullptr, {To("Aim", {{"IsAiming", ConditionMode::If}}, 0)}),
                    State("Aim", nullptr, {To("Relaxed", {{"IsAiming", ConditionMode::IfNot}}, 0)})};
    return controller;
}

// A real world at 1/60 s with its animation phase, and a unit whose animator plays the soldier's state machines
// with an AnimationBehaviour on each state, its id the state's name in lower case.
struct AnimatedUnit {
    AnimatedUnit() {
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        animator.SetController(SoldierController());
        for (const char* state : {"Idle", "Walk", "Hit", "Dead", "Relaxed", "Aim"}) {
            auto behaviour = std::make_shared<game::AnimationBehaviour>();
            std::string id = state;
            id[0] = static_cast<char>(id[0] - 'A' + 'a');
            behaviour->SetId(id);
            animator.AddBehaviour(state, behaviour);
        }
    }

    game::AnimationBehaviour& Behaviour(const std::string& id) const {
        for (game::AnimationBehaviour* b : animator.GetBehaviours<game::AnimationBehaviour>())
            if (b->Id() == id) return *b;
        throw std::logic_error("no behaviour " + id);
    }
    // Adds the driver, wired to the animator (and by `wire`) and injected before it is enabled, as a scene's loading
    // does.
    template <class Driver, class Wire>
    Driver& AddDriver(Wire wire) {
        unit.SetActive(false);
        Driver& driver = unit.AddComponent<Driver>();
        driver.SetAnimator(animator);
        wire(driver);
        container->InjectSceneObject(unit);
        unit.SetActive(true);
        return driver;
    }
    template <class Driver>
    Driver& AddDriver() {
        return AddDriver<Driver>([](Driver&) {});
    }

    testing_support::TestWorld t;
    engine::AnimationSystem animation{t.world};
    std::unique_ptr<engine::Container> container = engine::ContainerBuilder(t.registry).Build();
    engine::SceneObject& unit = t.Make("soldier");
    engine::Animator& animator = unit.AddComponent<engine::Animator>();
};

// Writes down the driver's four events in order, as "start-enter walk".
struct EventLog {
    explicit EventLog(game::AnimationsController& controller) {
        controller.OnAnimationStartEnter.Subscribe(this, &EventLog::StartEnter);
        controller.OnAnimationFinishEnter.Subscribe(this, &EventLog::FinishEnter);
        controller.OnAnimationStartExit.Subscribe(this, &EventLog::StartExit);
        controller.OnAnimationFinishExit.Subscribe(this, &EventLog::FinishExit);
    }
    void StartEnter(const std::string& id) { lines.push_back("start-enter " + id); }
    void FinishEnter(const std::string& id) { lines.push_back("finish-enter " + id); }
    void StartExit(const std::string& id) { lines.push_back("start-exit " + id); }
    void FinishExit(const std::string& id) { lines.push_back("finish-exit " + id); }
    // What was written since the last call.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

}  // namespace unit_animation_test
