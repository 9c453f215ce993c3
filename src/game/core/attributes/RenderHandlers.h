#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Ref.h"
#include "game/core/attributes/AttributeHandler.h"
#include "game/core/attributes/RenderAttributes.h"

namespace game {

// Puts a material attribute's new material into one slot of a renderer's material list. The renderer comes from a
// RendererAttribute under the same tag. Nothing is applied at enabling; only later changes are written.
class MaterialAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<MaterialAttributeHandler>& fields);

    void SetTag(std::shared_ptr<ITag> tag) { _tag = std::move(tag); }
    void SetMaterialIndex(std::int32_t index) { _materialIndex = index; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleMaterialAttributeChanged(const std::shared_ptr<engine::Material>& material);

    std::shared_ptr<ITag> _tag;
    std::int32_t _materialIndex = 0;
    std::shared_ptr<MaterialAttribute> _materialAttribute;
    std::shared_ptr<RendererAttribute> _rendererAttribute;
    engine::Ref<engine::Renderer> _renderer;
};

// Gives a mesh attribute's new mesh to the mesh holder of a MeshHolderAttribute under the same tag.
class MeshAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<MeshAttributeHandler>& fields);

    void SetTag(std::shared_ptr<ITag> tag) { _tag = std::move(tag); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleMeshAttributeChanged(const std::shared_ptr<engine::Mesh>& mesh);

    std::shared_ptr<ITag> _tag;
    engine::Ref<engine::MeshHolder> _meshHolder;
    std::shared_ptr<MeshHolderAttribute> _meshHolderAttribute;
    std::shared_ptr<MeshAttribute> _meshAttribute;
};

// Gives a mesh attribute's new mesh to the skinned renderer of a SkinnedRendererAttribute under the same tag.
class SkinnedMeshAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<SkinnedMeshAttributeHandler>& fields);

    void SetTag(std::shared_ptr<ITag> tag) { _tag = std::move(tag); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleMeshAttributeChanged(const std::shared_ptr<engine::Mesh>& mesh);

    std::shared_ptr<ITag> _tag;
    std::shared_ptr<MeshAttribute> _meshAttribute;
    std::shared_ptr<SkinnedRendererAttribute> _skinnedRendererAttribute;
    engine::Ref<engine::SkinnedRenderer> _skinnedRenderer;
};

}  // namespace game
