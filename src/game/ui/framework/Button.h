#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "game/core/app/ISelectable.h"
#include "game/ui/framework/UiElement.h"

namespace engine {
class AnimationPlayer;
class SceneObject;
template <class T>
class Fields;
}  // namespace engine

namespace game {

// The game's touch button: a UI element whose pointer events the screens wire, and a member of a selection group
// that shows its selected-state object while selected. _isSelected only says whether it is the group's initial
// choice; the button never changes it.
class Button : public UiElement, public ISelectable {
public:
    static void Describe(engine::Fields<Button>& fields);

    engine::Event<ISelectable&>& OnSelected() override { return _onSelected; }
    engine::Event<ISelectable&>& OnDeselected() override { return _onDeselected; }
    bool IsSelected() const override { return _isSelected; }
    void Select() override;
    void Deselect() override;

private:
    engine::Ref<engine::SceneObject> _selectedStateObject;
    bool _isSelected = false;
    engine::Event<ISelectable&> _onSelected;
    engine::Event<ISelectable&> _onDeselected;
};

// A button that drops its clicks while its locker object is shown; presses, drags, holds and releases still pass.
class ButtonLock : public Button {
public:
    static void Describe(engine::Fields<ButtonLock>& fields);

    void PointerClick(const InputData& data) override;

private:
    engine::Ref<engine::SceneObject> _locker;
    engine::Ref<engine::AnimationPlayer> _animation;
};

}  // namespace game
