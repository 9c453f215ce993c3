#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/Ref.h"
#include "game/core/attributes/AttributeHandler.h"
#include "game/core/attributes/RenderAttributes.h"

namespace game {

// What the render handlers share: each new value of a Source attribute is written into the engine object that a
// Target attribute under the same tag carries (read when the handler is enabled). Nothing is applied at enabling;
// only later changes are written.
template <class Source, class Target>
class TargetedAttributeHandler : public AttributeHandler {
public:
    using Value = std::remove_cvref_t<decltype(std::declval<const Source&>().Value())>;

    void SetTag(std::shared_ptr<ITag> tag) { _tag = std::move(tag); }

protected:
    void OnEnable() override {
        LookUp(_tag, _targetAttribute);
        LookUp(_tag, _sourceAttribute);
        if (_targetAttribute) TakeTarget(*_targetAttribute);
        if (_sourceAttribute) _sourceAttribute->OnValueChanged().Subscribe(this, &TargetedAttributeHandler::Apply);
    }
    void OnDisable() override {
        if (_sourceAttribute) _sourceAttribute->OnValueChanged().Unsubscribe(this, &TargetedAttributeHandler::Apply);
    }

    // Reads the engine object that the target attribute carries.
    virtual void TakeTarget(const Target& attribute) = 0;
    // Writes a new value of the source into that object.
    virtual void Apply(const Value& value) = 0;

    std::shared_ptr<ITag> _tag;

private:
    std::shared_ptr<Source> _sourceAttribute;
    std::shared_ptr<Target> _targetAttribute;
};

// Puts a material attribute's new material into one slot of a renderer's material list. The renderer comes from a
// RendererAttribute under the same tag.
class MaterialAttributeHandler : public TargetedAttributeHandler<MaterialAttribute, RendererAttribute> {
public:
    static void Describe(engine::Fields<MaterialAttributeHandler>& fields);

    void SetMaterialIndex(std::int32_t index) { _materialIndex = index; }

protected:
    void TakeTarget(const RendererAttribute& attribute) override { _renderer = attribute.Value(); }
    void Apply(const std::shared_ptr<engine::Material>& material) override;

private:
    std::int32_t _materialIndex = 0;
    engine::Ref<engine::Renderer> _renderer;
};

// Gives a mesh attribute's new mesh to the mesh holder of a MeshHolderAttribute under the same tag.
class MeshAttributeHandler : public TargetedAttributeHandler<MeshAttribute, MeshHolderAttribute> {
public:
    static void Describe(engine::Fields<MeshAttributeHandler>& fields);

protected:
    void TakeTarget(const MeshHolderAttribute& attribute) override { _meshHolder = attribute.Value(); }
    void Apply(const std::shared_ptr<engine::Mesh>& mesh) override;

private:
    engine::Ref<engine::MeshHolder> _meshHolder;
};

// Gives a mesh attribute's new mesh to the skinned renderer of a SkinnedRendererAttribute under the same tag.
class SkinnedMeshAttributeHandler : public TargetedAttributeHandler<MeshAttribute, SkinnedRendererAttribute> {
public:
    static void Describe(engine::Fields<SkinnedMeshAttributeHandler>& fields);

protected:
    // A renderer that is not skinned is logged and left alone.
    void TakeTarget(const SkinnedRendererAttribute& attribute) override;
    void Apply(const std::shared_ptr<engine::Mesh>& mesh) override;

private:
    engine::Ref<engine::SkinnedRenderer> _skinnedRenderer;
};

}  // namespace game
