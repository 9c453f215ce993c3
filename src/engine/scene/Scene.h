#pragma once

#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class SceneObject;
class World;

// A loaded scene: a named set of root objects. The world owns the objects; the scene lists its roots in order.
class Scene : public engine::Object {
public:
    const std::string& Path() const { return _path; }
    bool IsLoaded() const { return _loaded; }
    const std::vector<SceneObject*>& Roots() const { return _roots; }
    // The root object with that name, or null.
    SceneObject* FindRoot(std::string_view name) const;

private:
    friend class World;
    friend class SceneObject;
    friend class Transform;
    std::string _path;
    bool _loaded = true;
    bool _persistent = false;
    std::vector<SceneObject*> _roots;
};

}  // namespace engine
