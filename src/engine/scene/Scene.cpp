/*
 * Looks up a scene's live root by exact name; the earliest in root order wins.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/SceneObject.h"

namespace engine {

SceneObject* Scene::FindRoot(std::string_view name) const {
    for (SceneObject* root : _roots)
        if (root->IsAlive() && root->Name() == name) return root;
    return nullptr;
}

}  // namespace engine
