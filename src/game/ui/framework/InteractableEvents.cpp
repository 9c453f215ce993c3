/*
 * Passes an interactable's pointer events on to authored calls. Enabling subscribes one handler
 * for each of press, release and click, and a handler does no more than invoke the authored event
 * that matches it. Disabling removes the same three pairs of object and method, so repeated
 * enabling does not pile up calls.
 */
#include "game/ui/framework/InteractableEvents.h"

#include "engine/content/Fields.h"
#include "game/core/input/Interactable.h"

namespace game {

void InteractableEvents::Describe(engine::Fields<InteractableEvents>& fields) {
    fields.Field("_interactable", &InteractableEvents::_interactable);
    fields.Field("_onPointerDown", &InteractableEvents::_onPointerDown);
    fields.Field("_onPointerUp", &InteractableEvents::_onPointerUp);
    fields.Field("_onPointerClick", &InteractableEvents::_onPointerClick);
}

void InteractableEvents::OnEnable() {
    if (!_interactable) return;
    _interactable->OnPointerDown.Subscribe(this, &InteractableEvents::OnPointerDownHandler);
    _interactable->OnPointerUp.Subscribe(this, &InteractableEvents::OnPointerUpHandler);
    _interactable->OnPointerClick.Subscribe(this, &InteractableEvents::OnPointerClickHandler);
}

void InteractableEvents::OnDisable() {
    // Tested again because the target may have been destroyed since OnEnable.
    if (!_interactable) return;
    _interactable->OnPointerDown.Unsubscribe(this, &InteractableEvents::OnPointerDownHandler);
    _interactable->OnPointerUp.Unsubscribe(this, &InteractableEvents::OnPointerUpHandler);
    _interactable->OnPointerClick.Unsubscribe(this, &InteractableEvents::OnPointerClickHandler);
}

}  // namespace game
