/*
 * Turns an animator state's enter and exit callbacks into start events at once and finish events
 * after the cross-fade. Each callback takes a new number for its layer and starts a flow that
 * carries it; a flow whose number is no longer the latest ends silently.
 */
#include "game/combat/units/AnimationBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/content/Fields.h"

namespace game {

void AnimationBehaviour::Describe(engine::Fields<AnimationBehaviour>& fields) {
    fields.Field("_id", &AnimationBehaviour::_id);
}

void AnimationBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int layer) {
    _isActive = true;
    // Taken before the event is raised, so a listener that changes the state at once already
    // supersedes this flow.
    const unsigned change = NextChange(layer);
    OnAnimationStartEnter.Raise(_id, layer);
    FinishAfterTransition(engine::Ref<engine::Animator>(animator), layer, change, true);
}

void AnimationBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int layer) {
    _isActive = false;
    const unsigned change = NextChange(layer);
    OnAnimationStartExit.Raise(_id, layer);
    FinishAfterTransition(engine::Ref<engine::Animator>(animator), layer, change, false);
}

unsigned AnimationBehaviour::NextChange(int layer) {
    const auto index = static_cast<std::size_t>(layer);
    if (_changes.size() <= index) _changes.resize(index + 1, 0);
    return ++_changes[index];
}

unsigned AnimationBehaviour::LastChange(int layer) const {
    const auto index = static_cast<std::size_t>(layer);
    return index < _changes.size() ? _changes[index] : 0;
}

// False can mean superseded, animator gone or fade over, so the flow has to compare the number
// again afterwards.
bool AnimationBehaviour::Waiting(const engine::Ref<engine::Animator>& animator, int layer, unsigned change) const {
    // A destroyed animator fades no more.
    return change == LastChange(layer) && animator && animator->IsInTransition(layer);
}

engine::Task<> AnimationBehaviour::FinishAfterTransition(engine::Ref<engine::Animator> animator, int layer,
                                                         unsigned change, bool entering) {
    // The flow belongs to this behaviour, so the wait never tests a behaviour that is gone.
    co_await engine::WaitWhile([this, animator, layer, change] { return Waiting(animator, layer, change); });
    // If an enter takes 1 and an exit takes 2 during the fade, the enter's flow stops here and
    // only the exit's reports.
    if (change != LastChange(layer)) co_return;
    (entering ? OnAnimationFinishEnter : OnAnimationFinishExit).Raise(_id, layer);
}

}  // namespace game
