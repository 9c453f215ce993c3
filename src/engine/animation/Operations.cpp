#include "engine/animation/Operations.h"

#include <exception>

#include "engine/animation/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

float detail::EventNumber(const ClipEvent& event) { return event.number; }
const std::string& detail::EventText(const ClipEvent& event) { return event.text; }

void Operations::Add(Entry entry) {
    for (Entry& e : _entries)
        if (e.type == entry.type && e.name == entry.name) {
            e = std::move(entry);
            return;
        }
    _entries.push_back(std::move(entry));
}

int Operations::Invoke(SceneObject& object, const ClipEvent& event) const {
    int called = 0;
    // The list may change under us: an operation may add or destroy components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component* c = object.Components()[i].get();
        if (!c || !c->IsAlive() || !c->IsActiveAndEnabled()) continue;
        // One call per component, even when a class and its base both registered the name.
        for (const Entry& e : _entries) {
            if (e.name != event.operation) continue;
            try {
                if (!e.call(*c, event)) continue;
            } catch (const std::exception& error) {
                Log::Error("error in clip event '{}' on '{}': {}", event.operation, object.Name(), error.what());
            }
            ++called;
            break;
        }
    }
    return called;
}

}  // namespace engine
