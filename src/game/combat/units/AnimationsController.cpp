/*
 * Links one animator with listeners that know states by id: parameter calls go down to the
 * animator, and behaviour events come up through four private handlers. Construct makes that
 * upward link, so the animator must be set before it runs; until then no event is passed on.
 */
#include "game/combat/units/AnimationsController.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/injection/Resolver.h"

namespace game {

void AnimationsController::Describe(engine::Fields<AnimationsController>& fields) {
    fields.Field("_animator", &AnimationsController::_animator);
    fields.Inject(&AnimationsController::Construct);
}

engine::Animator& AnimationsController::Animator() const {
    // Construct and the parameter setters all come through here, so each of them throws when the
    // animator is missing.
    if (!_animator) throw std::logic_error("the animations controller on '" + Object().Name() + "' has no animator");
    return *_animator;
}

void AnimationsController::Construct(engine::Resolver& resolver) {
    std::vector<std::shared_ptr<AnimationBehaviour>> found;
    // Behaviours of other types fail the cast and are left out.
    for (const engine::StateBehaviourSlot& slot : Animator().Behaviours())
        if (auto behaviour = std::dynamic_pointer_cast<AnimationBehaviour>(slot.behaviour)) found.push_back(behaviour);
    for (const std::shared_ptr<AnimationBehaviour>& behaviour : found) {
        // Injected before subscribing, so a behaviour has its dependencies before its events are
        // heard here.
        resolver.Inject(behaviour);
        behaviour->OnAnimationStartEnter.Subscribe(this, &AnimationsController::StartEnter);
        behaviour->OnAnimationFinishEnter.Subscribe(this, &AnimationsController::FinishEnter);
        behaviour->OnAnimationStartExit.Subscribe(this, &AnimationsController::StartExit);
        behaviour->OnAnimationFinishExit.Subscribe(this, &AnimationsController::FinishExit);
    }
    _animationsBehaviours.insert(_animationsBehaviours.end(), found.begin(), found.end());
}

void AnimationsController::SetTrigger(std::string_view name) { Animator().SetTrigger(name); }
// The argument's type picks the animator parameter: true sets a bool, 3 an integer, 0.5f a float.
// A plain 0.5 is a double and does not compile, as the three overloads are equally good.
void AnimationsController::SetValue(std::string_view name, bool value) { Animator().SetBool(name, value); }
void AnimationsController::SetValue(std::string_view name, int value) { Animator().SetInteger(name, value); }
void AnimationsController::SetValue(std::string_view name, float value) { Animator().SetFloat(name, value); }

// The layer is dropped here, so listeners cannot tell apart two layers that report the same id.
void AnimationsController::StartEnter(const std::string& id, int) { OnAnimationStartEnter.Raise(id); }
void AnimationsController::FinishEnter(const std::string& id, int) { OnAnimationFinishEnter.Raise(id); }
void AnimationsController::StartExit(const std::string& id, int) { OnAnimationStartExit.Raise(id); }
void AnimationsController::FinishExit(const std::string& id, int) { OnAnimationFinishExit.Raise(id); }

}  // namespace game
