/*
 * Publishes the trigger's settings by name and, when a collider enters, filters it by layer before
 * firing the authored event.
 */
#include "game/flow/level/EventTrigger.h"

#include "engine/content/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace game {

void EventTrigger::Describe(engine::Fields<EventTrigger>& fields) {
    fields.Field("_reusable", &EventTrigger::_reusable);
    fields.Field("_eventTrigger", &EventTrigger::_eventTrigger);
    fields.Field("_layerMask", &EventTrigger::_layerMask);
}

void EventTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!_layerMask.Contains(other.Object().Layer())) return;
    _eventTrigger.Invoke();
    // Comes after the event, so the object is not yet switched off by this when handlers start.
    if (!_reusable) Object().SetActive(false);
}

}  // namespace game
