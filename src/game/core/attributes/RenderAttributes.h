#pragma once

#include <memory>
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/widgets/Sprite.h"
#include "game/core/attributes/Equality.h"
#include "game/core/attributes/ReferenceAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class MaterialAttribute : public SharedReferenceAttribute<MaterialAttribute, std::shared_ptr<engine::Material>> {
    GAME_CLASS_EQUALITY(MaterialAttribute, IAttribute)
public:
    static void Describe(engine::Fields<MaterialAttribute>& fields);

    MaterialAttribute() = default;
    explicit MaterialAttribute(std::shared_ptr<engine::Material> value) : SharedReferenceAttribute(std::move(value)) {}
};

class MeshAttribute : public SharedReferenceAttribute<MeshAttribute, std::shared_ptr<engine::Mesh>> {
    GAME_CLASS_EQUALITY(MeshAttribute, IAttribute)
public:
    static void Describe(engine::Fields<MeshAttribute>& fields);

    MeshAttribute() = default;
    explicit MeshAttribute(std::shared_ptr<engine::Mesh> value) : SharedReferenceAttribute(std::move(value)) {}
};

// A sprite of the interface (an item's icon): a picture under the content folder with its nine-slice borders,
// authored as `"_value": {"source": "Sprites/UI/....svg", "border": [l, b, r, t]}`. Two sprites are the same when
// they name the same picture with the same borders.
class SpriteAttribute : public ValueAttribute<engine::ui::Sprite> {
    GAME_CLASS_EQUALITY(SpriteAttribute, IAttribute)
public:
    static void Describe(engine::Fields<SpriteAttribute>& fields);

    SpriteAttribute() = default;
    explicit SpriteAttribute(engine::ui::Sprite sprite) : ValueAttribute(std::move(sprite)) {}

    void SetInstance(const IAttribute* attribute) override;
    std::shared_ptr<IAttribute> CopyInstance() override { return std::make_shared<SpriteAttribute>(_value); }
};

// The component that supplies a mesh to drawing.
class MeshHolderAttribute : public AuthoredReferenceAttribute<MeshHolderAttribute, engine::Ref<engine::MeshHolder>> {
    GAME_CLASS_EQUALITY(MeshHolderAttribute, IAttribute)
public:
    static void Describe(engine::Fields<MeshHolderAttribute>& fields);

    MeshHolderAttribute() = default;
    explicit MeshHolderAttribute(engine::Ref<engine::MeshHolder> value)
        : AuthoredReferenceAttribute(std::move(value)) {}
};

class RendererAttribute : public AuthoredReferenceAttribute<RendererAttribute, engine::Ref<engine::Renderer>> {
    GAME_CLASS_EQUALITY(RendererAttribute, IAttribute)
public:
    static void Describe(engine::Fields<RendererAttribute>& fields);

    RendererAttribute() = default;
    explicit RendererAttribute(engine::Ref<engine::Renderer> value) : AuthoredReferenceAttribute(std::move(value)) {}
};

// A renderer that must be a skinned renderer; its copy is a plain RendererAttribute.
class SkinnedRendererAttribute : public RendererAttribute {
    GAME_CLASS_EQUALITY(SkinnedRendererAttribute, IAttribute)
public:
    using RendererAttribute::RendererAttribute;
};

}  // namespace game
