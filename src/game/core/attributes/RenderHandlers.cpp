#include "game/core/attributes/RenderHandlers.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

void MaterialAttributeHandler::OnEnable() {
    LookUp(_tag, _rendererAttribute);
    LookUp(_tag, _materialAttribute);
    if (_rendererAttribute) _renderer = _rendererAttribute->Value();
    if (_materialAttribute)
        _materialAttribute->OnValueChanged().Subscribe(this, &MaterialAttributeHandler::HandleMaterialAttributeChanged);
}

void MaterialAttributeHandler::OnDisable() {
    if (_materialAttribute)
        _materialAttribute->OnValueChanged().Unsubscribe(this,
                                                         &MaterialAttributeHandler::HandleMaterialAttributeChanged);
}

void MaterialAttributeHandler::HandleMaterialAttributeChanged(const std::shared_ptr<engine::Material>& material) {
    if (!_renderer) return;
    std::vector<std::shared_ptr<engine::Material>> materials = _renderer->SharedMaterials();
    if (_materialIndex < 0 || static_cast<std::size_t>(_materialIndex) >= materials.size()) {
        engine::Log::Error("material handler on {}: slot {} is not in the renderer's {} materials", Object().Name(),
                           _materialIndex, materials.size());
        return;
    }
    materials[static_cast<std::size_t>(_materialIndex)] = material;
    _renderer->SetMaterials(std::move(materials));
}

void MeshAttributeHandler::OnEnable() {
    LookUp(_tag, _meshHolderAttribute);
    LookUp(_tag, _meshAttribute);
    if (_meshHolderAttribute) _meshHolder = _meshHolderAttribute->Value();
    if (_meshAttribute)
        _meshAttribute->OnValueChanged().Subscribe(this, &MeshAttributeHandler::HandleMeshAttributeChanged);
}

void MeshAttributeHandler::OnDisable() {
    if (_meshAttribute)
        _meshAttribute->OnValueChanged().Unsubscribe(this, &MeshAttributeHandler::HandleMeshAttributeChanged);
}

void MeshAttributeHandler::HandleMeshAttributeChanged(const std::shared_ptr<engine::Mesh>& mesh) {
    if (_meshHolder) _meshHolder->SetSharedMesh(mesh);
}

void SkinnedMeshAttributeHandler::OnEnable() {
    LookUp(_tag, _skinnedRendererAttribute);
    LookUp(_tag, _meshAttribute);
    if (_skinnedRendererAttribute) {
        const engine::Ref<engine::Renderer>& renderer = _skinnedRendererAttribute->Value();
        _skinnedRenderer = renderer.As<engine::SkinnedRenderer>();
        if (renderer && !_skinnedRenderer)
            engine::Log::Error("skinned mesh handler on {}: the renderer of its attribute is not skinned",
                               Object().Name());
    }
    if (_meshAttribute)
        _meshAttribute->OnValueChanged().Subscribe(this, &SkinnedMeshAttributeHandler::HandleMeshAttributeChanged);
}

void SkinnedMeshAttributeHandler::OnDisable() {
    if (_meshAttribute)
        _meshAttribute->OnValueChanged().Unsubscribe(this, &SkinnedMeshAttributeHandler::HandleMeshAttributeChanged);
}

void SkinnedMeshAttributeHandler::HandleMeshAttributeChanged(const std::shared_ptr<engine::Mesh>& mesh) {
    if (_skinnedRenderer) _skinnedRenderer->SetSharedMesh(mesh);
}

}  // namespace game
