/*
 * Chooses which objects of a scene to inject and hands them to the resolver one tree at a time.
 * InjectWith takes the scene's roots or reduces the authored list with Outermost, because the
 * resolver descends into children by itself and a listed descendant would otherwise be injected
 * twice.
 */
#include "engine/injection/SceneScope.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/injection/Resolver.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void SceneScope::InjectWith(Resolver& resolver) {
    std::vector<SceneObject*> objects;
    if (_injectAllObjects)
        objects = Object().GetScene().Roots();
    else
        objects = detail::Outermost(_injectObjects);
    detail::InjectEach(resolver, objects, "scene '" + Object().GetScene().Path() + "'");
}

namespace detail {

std::vector<SceneObject*> Outermost(const std::vector<Ref<SceneObject>>& objects) {
    std::vector<SceneObject*> live;
    for (const Ref<SceneObject>& object : objects)
        if (object && std::find(live.begin(), live.end(), object.Get()) == live.end()) live.push_back(object.Get());
    std::vector<SceneObject*> result;
    // Climbs from each object to the root: with A, its grandchild C and an unrelated B listed, C
    // meets A and is dropped, leaving A and B.
    for (SceneObject* object : live) {
        bool below = false;
        for (const Transform* t = object->GetTransform().Parent(); t && !below; t = t->Parent())
            below = std::find(live.begin(), live.end(), &t->Object()) != live.end();
        if (!below) result.push_back(object);
    }
    return result;
}

void InjectEach(Resolver& resolver, const std::vector<SceneObject*>& objects, const std::string& where) {
    for (SceneObject* object : objects) {
        // Caught per object, so a failure ends only that object's tree.
        try {
            resolver.InjectSceneObject(*object);
        } catch (const std::exception& e) {
            Log::Error("error injecting '{}' of {}: {}", object->Name(), where, e.what());
        } catch (...) {
            Log::Error("error injecting '{}' of {}: unknown exception", object->Name(), where);
        }
    }
}

}  // namespace detail

}  // namespace engine
