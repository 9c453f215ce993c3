#pragma once

#include "engine/base/Ref.h"
#include "engine/content/AuthoredEvent.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class Interactable;

// Authored wiring of a touch target: the calls to make when it is pressed, released and clicked (a slot button
// opening its panel, a pop-up's button closing it). Follows the target's own events, so a locked button's dropped
// click calls nothing.
class InteractableEvents : public engine::Component {
public:
    static void Describe(engine::Fields<InteractableEvents>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPointerDownHandler() { _onPointerDown.Invoke(); }
    void OnPointerUpHandler() { _onPointerUp.Invoke(); }
    void OnPointerClickHandler() { _onPointerClick.Invoke(); }

    engine::Ref<Interactable> _interactable;
    engine::AuthoredEvent _onPointerDown;
    engine::AuthoredEvent _onPointerUp;
    engine::AuthoredEvent _onPointerClick;
};

}  // namespace game
