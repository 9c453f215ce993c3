/*
 * Writes changed materials and meshes into the engine objects that the handlers took from their
 * target attributes on enabling; without a target, a change is dropped.
 */
#include "game/core/attributes/RenderHandlers.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

void MaterialAttributeHandler::Apply(const std::shared_ptr<engine::Material>& material) {
    if (!_renderer) return;
    // Edited as a local list, so the renderer changes only through SetMaterials and its other
    // slots keep their materials.
    std::vector<std::shared_ptr<engine::Material>> materials = _renderer->SharedMaterials();
    // With 2 materials, indices 0 and 1 pass; -1 and 2 are logged and the renderer keeps its list.
    if (_materialIndex < 0 || static_cast<std::size_t>(_materialIndex) >= materials.size()) {
        engine::Log::Error("material handler on {}: slot {} is not in the renderer's {} materials", Object().Name(),
                           _materialIndex, materials.size());
        return;
    }
    materials[static_cast<std::size_t>(_materialIndex)] = material;
    _renderer->SetMaterials(std::move(materials));
}

void MeshAttributeHandler::Apply(const std::shared_ptr<engine::Mesh>& mesh) {
    if (_meshHolder) _meshHolder->SetSharedMesh(mesh);
}

void SkinnedMeshAttributeHandler::TakeTarget(const SkinnedRendererAttribute& attribute) {
    const engine::Ref<engine::Renderer>& renderer = attribute.Value();
    // Assigned even when the renderer is not skinned, so a target from an earlier enabling is not
    // kept.
    _skinnedRenderer = renderer.As<engine::SkinnedRenderer>();
    if (renderer && !_skinnedRenderer)
        engine::Log::Error("skinned mesh handler on {}: the renderer of its attribute is not skinned", Object().Name());
}

void SkinnedMeshAttributeHandler::Apply(const std::shared_ptr<engine::Mesh>& mesh) {
    if (_skinnedRenderer) _skinnedRenderer->SetSharedMesh(mesh);
}

}  // namespace game
