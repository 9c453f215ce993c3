#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "game/ui/framework/UiElement.h"

namespace engine {
class Animator;
template <class T>
class Fields;
}  // namespace engine

namespace game {

// A UI element whose appearance and disappearance are animated: Display and Hide set the authored animator
// triggers, and events at the end of the two clips report that they have played. Neither shows nor hides the
// element itself; that is the UI manager's.
class AbstractScreen : public UiElement {
public:
    static void Describe(engine::Fields<AbstractScreen>& fields);

    virtual void Display();
    virtual void Hide();

    // Called by the events authored at the end of the display and hide clips.
    void OnDisplayAnimationEnded() { OnDisplay.Raise(); }
    void OnHideAnimationEnded() { OnHide.Raise(); }

    engine::Event<> OnDisplay;
    engine::Event<> OnHide;

protected:
    AbstractScreen() = default;

    const engine::Ref<engine::Animator>& ScreenAnimator() const { return _animator; }

private:
    engine::Ref<engine::Animator> _animator;
    std::string _displayAnimationKey;
    std::string _hideAnimationKey;
};

}  // namespace game
