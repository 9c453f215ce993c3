#pragma once

#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Flow.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Placed on an animator state: reports under its authored id when the state starts and finishes being entered and
// left. A state is entered and left when a transition into or out of it begins; the matching "finish" follows once
// the animator's cross-fade on that layer is over, checked once per frame from the next one on (so a switch without
// a cross-fade finishes one frame later). Each enter or exit supersedes the one before: a state left again before
// its entering cross-fade is over never reports the finish of that entering, one entered again before its leaving
// cross-fade is over never reports the finish of that leaving, and each finish is reported at most once.
class AnimationBehaviour : public engine::StateBehaviour {
public:
    static void Describe(engine::Fields<AnimationBehaviour>& fields);

    const std::string& Id() const { return _id; }
    // For behaviours put together in code rather than from authored data.
    void SetId(std::string id) { _id = std::move(id); }
    // Between the state's enter and its exit.
    bool IsActive() const { return _isActive; }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    // Each with (id, layer).
    engine::Event<const std::string&, int> OnAnimationStartEnter;
    engine::Event<const std::string&, int> OnAnimationFinishEnter;
    engine::Event<const std::string&, int> OnAnimationStartExit;
    engine::Event<const std::string&, int> OnAnimationFinishExit;

private:
    // Waits out the layer's cross-fade while no later enter or exit has come, then reports the finish.
    engine::Task<> FinishAfterTransition(engine::Ref<engine::Animator> animator, int layer, unsigned change,
                                         bool entering);
    bool Waiting(const engine::Ref<engine::Animator>& animator, int layer, unsigned change) const;
    unsigned NextChange(int layer);
    unsigned LastChange(int layer) const;

    std::string _id;
    bool _isActive = false;
    // Counts enters and exits per layer, so that a flow knows when a later one on its layer has superseded it.
    std::vector<unsigned> _changes;
};

}  // namespace game
