#include "engine/widgets/CanvasGroup.h"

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
    // From the root down; the layout and every hit test ask this of each canvas, so it allocates nothing.
    const Transform* parent = object.GetTransform().Parent();
    return (parent ? GroupStateOf(parent->Object()) : GroupState{}).Below(object);
}

}  // namespace engine::ui
