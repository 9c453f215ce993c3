#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Context.h"

namespace engine {

class ClassRegistry;
class SceneObject;

// The objects that the paths of one file name, and the references of that file that wait for it to be built.
//
// A path is object names joined by '/', optionally followed by ':' and a component class ("Body/Gun:Weapon"). In a
// scene it begins with the name of one of the scene's root objects; in a template it is relative to the template's
// root, which is the empty path (":Health" is the root's Health component). ".." is refused: a file names only
// its own objects.
class ObjectScope {
public:
    // The scope of a scene file, whose root objects are added as they are built; or, once SetTemplateRoot is called,
    // of a template instance.
    ObjectScope() = default;
    explicit ObjectScope(SceneObject& templateRoot) : _templateRoot(&templateRoot) {}
    void SetTemplateRoot(SceneObject& root) { _templateRoot = &root; }
    ObjectScope(const ObjectScope&) = delete;
    ObjectScope& operator=(const ObjectScope&) = delete;

    void AddRoot(SceneObject& root) { _roots.push_back(&root); }
    // While an object is copied: a reference that resolves to `original` gets `copy` instead, so that the copy's
    // references among its own objects point into the copy.
    void MapCopy(const SceneObject& original, SceneObject& copy) { _copies[&original] = &copy; }
    // The object at an object path (no component part), or null with the reason in `problem`.
    SceneObject* Find(std::string_view path, std::string& problem) const;

    void Defer(const ReadContext& context, std::string path, ReadContext::PathAssign assign);
    // Resolves every waiting reference, in the order they were read; the first that fails throws its ContentError.
    void Resolve(const ClassRegistry& registry);
    std::size_t WaitingCount() const { return _waiting.size(); }

private:
    struct Pending {
        std::string file;
        std::string place;
        std::string path;
        ReadContext::PathAssign assign;
    };
    SceneObject* _templateRoot = nullptr;
    std::vector<SceneObject*> _roots;
    std::unordered_map<const SceneObject*, SceneObject*> _copies;
    std::vector<Pending> _waiting;
};

}  // namespace engine
