/*
 * Finds objects by path and holds references until the objects they name exist. Reading a file
 * queues references through Defer; once the tree is built, Resolve looks each one up with Find and
 * hands the object to the stored callback. A template root, when set, takes the place of the list
 * of scene roots as the starting point.
 */
#include "engine/content/ObjectScope.h"

#include "engine/base/Type.h"
#include "engine/content/ContentError.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject* ObjectScope::Find(std::string_view path, std::string& problem) const {
    // Null in a scene, where the first name is then looked up among the roots.
    SceneObject* current = _templateRoot;
    std::string walked;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts and "." are skipped, so "./Body//Gun" means "Body/Gun".
        if (name.empty() || name == ".") continue;
        if (name == "..") {
            problem = "\"..\" leaves the objects of this file";
            return nullptr;
        }
        SceneObject* next = nullptr;
        if (current) {
            next = current->FindChild(name);
        } else {
            // When live roots share a name, the one added first is found.
            for (SceneObject* root : _roots)
                if (root->IsAlive() && root->Name() == name) {
                    next = root;
                    break;
                }
        }
        if (!next) {
            problem = walked.empty() ? "there is no object \"" + std::string(name) + "\"" +
                                           (_templateRoot ? " under the root" : "")
                                     : "\"" + walked + "\" has no child \"" + std::string(name) + "\"";
            return nullptr;
        }
        walked += (walked.empty() ? "" : "/") + std::string(name);
        current = next;
    }
    // Only a scene gets here with nothing; in a template the empty path has already given the
    // root.
    if (!current) problem = "an empty path names no object in a scene";
    return current;
}

void ObjectScope::Defer(const ReadContext& context, std::string path, ReadContext::PathAssign assign) {
    // File and place are stored now, because the context will have moved on by the time an error
    // is reported.
    _waiting.push_back(Pending{context.File(), context.Place(), std::move(path), std::move(assign)});
}

void ObjectScope::Resolve(const ClassRegistry& registry) {
    // Takes the whole list out first: a reference deferred by a callback waits for another
    // Resolve, and after a failure the rest are dropped.
    std::vector<Pending> waiting = std::move(_waiting);
    _waiting.clear();
    for (Pending& w : waiting) {
        const auto fail = [&](const std::string& problem) {
            throw ContentError(w.file, w.place, "reference \"" + w.path + "\": " + problem);
        };
        // ":Health" leaves an empty object path and the class "Health"; without a colon the class
        // stays null.
        std::string_view objectPath = w.path;
        const TypeInfo* componentClass = nullptr;
        if (const auto colon = w.path.rfind(':'); colon != std::string::npos) {
            const std::string className = w.path.substr(colon + 1);
            objectPath = std::string_view(w.path).substr(0, colon);
            componentClass = registry.FindByName(className);
            if (!componentClass) fail("unknown class \"" + className + "\"");
        }
        std::string problem;
        SceneObject* object = Find(objectPath, problem);
        if (!object) fail(problem);
        // Mapped after the lookup, because paths name the originals. An object outside the copied
        // subtree has no entry and stays the target.
        if (const auto copy = _copies.find(object); copy != _copies.end()) object = copy->second;
        // The callback returns an empty text on success, otherwise what it expected to find.
        const std::string expected = w.assign(*object, componentClass);
        if (!expected.empty()) fail("expected " + expected + " there");
    }
}

}  // namespace engine
