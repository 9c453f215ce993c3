#pragma once

#include "engine/content/AuthoredEvent.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Sits on an object with a trigger collider: a collider entering it on a layer of the mask invokes the authored
// event, and, unless reusable, the trigger's object is deactivated so that it fires once. A collider on another
// layer does nothing and leaves the trigger armed.
class EventTrigger : public engine::Component {
public:
    static void Describe(engine::Fields<EventTrigger>& fields);

    // For triggers made in code.
    void Setup(bool reusable, engine::LayerMask layerMask) {
        _reusable = reusable;
        _layerMask = layerMask;
    }
    engine::AuthoredEvent& Event() { return _eventTrigger; }

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool _reusable = false;
    engine::AuthoredEvent _eventTrigger;
    engine::LayerMask _layerMask;
};

}  // namespace game
