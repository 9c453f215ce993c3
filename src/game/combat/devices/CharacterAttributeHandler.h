#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/devices/Characters.h"
#include "game/core/attributes/AttributeHandler.h"
#include "game/core/attributes/RenderAttributes.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// On a unit: gives the unit the attributes of the character its CharacterAttribute (under CharactersTag) names, and
// keeps the arms renderer showing the unit's MeshAttribute and MaterialAttribute under CharactersTag.
//
// At each enabling it takes the unit's CharacterAttribute once (without one it does nothing), follows the mesh and
// material attributes and the character id, and applies the character: each attribute of the character's record,
// tag by tag in the record's order, is handed (SetInstance) to the unit's attribute of exactly the same class under
// the same tag; attributes the unit lacks are skipped. An empty or unknown id, or a record that is not a
// CharacterData, changes nothing. Each later change of the id applies the character again.
//
// The characters manager comes by injection. A handler enabled before it is injected (a unit made from a template)
// applies its character when the manager arrives.
class CharacterAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<CharacterAttributeHandler>& fields);

    void Construct(std::shared_ptr<CharactersManager> charactersManager);

    // For units put together in code.
    void SetArmsMeshRenderer(engine::Ref<engine::SkinnedRenderer> renderer) { _armsMeshRenderer = std::move(renderer); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyCharacter();
    void CharacterChanged(IAttribute& attribute);
    void OnMeshChangedHandler(IAttribute& attribute);
    void OnMaterialChangedHandler(IAttribute& attribute);

    engine::Ref<engine::SkinnedRenderer> _armsMeshRenderer;
    std::shared_ptr<CharactersManager> _charactersManager;
    std::shared_ptr<CharacterAttribute> _characterAttribute;
    std::shared_ptr<MeshAttribute> _meshAttribute;
    std::shared_ptr<MaterialAttribute> _materialAttribute;
};

}  // namespace game
