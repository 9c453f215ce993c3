/*
 * Lets a component be switched on or off and its routines be stopped; the world hears of a switch
 * only while the object is active.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return _object->GetTransform(); }

World& Component::GetWorld() const { return _object->GetWorld(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled || _destroyed) return;
    _enabled = enabled;
    if (!_object->ActiveInHierarchy()) return;
    if (enabled)
        _object->GetWorld().OnActivated(*this);
    else
        _object->GetWorld().OnDeactivated(*this);
}

void Component::StopAllRoutines() {
    // Taken out first, because cancelling can run code that attaches new routines to this list.
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& weak : routines)
        if (auto routine = weak.lock()) routine->Cancel();
}

}  // namespace engine
