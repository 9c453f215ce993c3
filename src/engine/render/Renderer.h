#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Aabb.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;

class Graphics;

// Base of everything drawn: a list of materials and the world bounds used for culling. A renderer joins its world's
// Graphics while it is enabled and active.
//
// Materials come in two views. The shared list is what was assigned (and what other renderers may also use). The
// renderer's own list is made on first use of GetMaterial or Materials: each shared material is copied once, and
// from then on changes to those copies touch this renderer alone. Assigning either list again replaces what is
// drawn; a material assigned with SetMaterial(s) is taken as shared, so a later GetMaterial copies it.
class Renderer : public Component {
public:
    static void Describe(Fields<Renderer>& fields);

    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first shared material, or null.
    std::shared_ptr<Material> SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of its first material (made on first use); null when it has none.
    Material* GetMaterial();
    // This renderer's own copies of all its materials.
    std::vector<std::shared_ptr<Material>> Materials();
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { SetSharedMaterials(std::move(materials)); }

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool cast) { _castShadows = cast; }

    // The box around what it draws, in world space; empty when it draws nothing.
    virtual Aabb WorldBounds() const = 0;

    // Bumped when what is drawn changes other than by moving (materials, mesh); static batches watch it.
    std::uint64_t ContentVersion() const { return _contentVersion; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void MarkContentChanged();

private:
    friend class Graphics;
    void EnsureOwnMaterials();

    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _owned;
    bool _castShadows = true;
    Graphics* _graphics = nullptr;
    std::size_t _graphicsSlot = 0;
    std::uint64_t _contentVersion = 0;
};

}  // namespace engine
