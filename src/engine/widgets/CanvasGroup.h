#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace engine::ui {

// Fades and switches off the interface below it together. What it sets is inherited: alpha multiplies down the
// tree, and a group that is not interactable or does not block raycasts makes everything below it the same,
// unless a group below ignores its parents.
class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    static void Describe(Fields<CanvasGroup>& fields);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// What the canvas groups at and above an object leave it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // The state of an object whose parent has this state (for walks from the root down).
    GroupState Below(const SceneObject& object) const;
};

// The state of an object, from the groups on it and above it.
GroupState GroupStateOf(const SceneObject& object);

// Clips the drawing and the raycasts of everything below it to its own rectangle.
class RectMask : public Component {};

}  // namespace engine::ui
