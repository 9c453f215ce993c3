/*
 * Looks up states by name with linear searches that answer -1 on no match, and gathers the
 * distinct clips of all layers.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

#include "engine/animation/AnimationClip.h"

namespace engine {

int AnimatorLayer::FindState(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

int AnimatorLayer::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    // A default name that matches no state gives -1 instead of falling back to the first state, so
    // check the result before indexing.
    return FindState(defaultState);
}

std::vector<const AnimationClip*> AnimatorController::Clips() const {
    std::vector<const AnimationClip*> clips;
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip.get()) == clips.end())
                clips.push_back(state.clip.get());
    return clips;
}

}  // namespace engine
