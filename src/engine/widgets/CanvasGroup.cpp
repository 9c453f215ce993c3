#include "engine/widgets/CanvasGroup.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine::ui {

GroupState GroupState::Below(const SceneObject& object) const {
    GroupState state = *this;
    for (const CanvasGroup* group : object.GetComponents<CanvasGroup>()) {
        if (!group->Enabled()) continue;
        if (group->IgnoreParentGroups()) state = GroupState{};
        state.alpha *= group->Alpha();
        state.interactable = state.interactable && group->Interactable();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
    return state;
}

GroupState GroupStateOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) chain.push_back(&t->Object());
    GroupState state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = state.Below(**it);
    return state;
}

}  // namespace engine::ui
