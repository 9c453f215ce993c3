#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {

class Resolver;
class SceneObject;
template <class T>
class Fields;

// Authored in a scene to have the root scope inject that scene's objects when it is loaded: the objects listed in
// `_injectObjects`, or every object of the scene when `_injectAllObjects` is set.
class SceneScope : public Component {
public:
    static void Describe(Fields<SceneScope>& fields);

    // Injects the scope's objects with `resolver`, each with its children. An object whose injection fails is
    // logged as one error line and the others are still injected.
    void InjectWith(Resolver& resolver);

    // The authored list and flag.
    std::vector<Ref<SceneObject>>& Objects() { return _injectObjects; }
    void SetInjectAllObjects(bool all) { _injectAllObjects = all; }

private:
    std::vector<Ref<SceneObject>> _injectObjects;
    bool _injectAllObjects = false;
};

namespace detail {
// The live objects of `objects` that are not below another of them, in order, each once: injecting each of these
// with its children reaches every listed object exactly once.
std::vector<SceneObject*> Outermost(const std::vector<Ref<SceneObject>>& objects);
// Injects each object with its children; a failure is logged as one error line naming the object and `where`.
void InjectEach(Resolver& resolver, const std::vector<SceneObject*>& objects, const std::string& where);
}  // namespace detail

}  // namespace engine
