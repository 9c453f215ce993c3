/*
 * Copies a character's attributes onto a unit and passes the resulting mesh and material to the
 * arms renderer. ApplyCharacter writes only to the unit's attributes; the renderer is reached
 * through their change events. Enabling, a change of id and a late injection all lead to
 * ApplyCharacter, which needs both the manager and the character attribute.
 */
#include "game/combat/devices/CharacterAttributeHandler.h"

#include "engine/content/Fields.h"
#include "engine/injection/Inject.h"

namespace game {

void CharacterAttributeHandler::Describe(engine::Fields<CharacterAttributeHandler>& fields) {
    fields.Field("_armsMeshRenderer", &CharacterAttributeHandler::_armsMeshRenderer);
    fields.Inject(&CharacterAttributeHandler::Construct);
}

void CharacterAttributeHandler::Construct(std::shared_ptr<CharactersManager> charactersManager) {
    // Worked out before the manager is stored, because it asks whether there was none until now. A
    // handler that is not enabled yet is left to OnEnable, and a second injection applies nothing.
    const bool late = !_charactersManager && IsActiveAndEnabled() && _characterAttribute;
    _charactersManager = std::move(charactersManager);
    if (late) ApplyCharacter();
}

void CharacterAttributeHandler::OnEnable() {
    const auto tag = std::make_shared<CharactersTag>();
    LookUp(tag, _characterAttribute);
    if (!_characterAttribute) return;
    // The look attributes are authored beside the character attribute; they are looked up like it.
    LookUp(tag, _meshAttribute);
    LookUp(tag, _materialAttribute);
    // The look handlers subscribe before ApplyCharacter, so that the changes it makes to mesh and
    // material reach the renderer.
    if (_meshAttribute) _meshAttribute->OnChanged().Subscribe(this, &CharacterAttributeHandler::OnMeshChangedHandler);
    if (_materialAttribute)
        _materialAttribute->OnChanged().Subscribe(this, &CharacterAttributeHandler::OnMaterialChangedHandler);
    ApplyCharacter();
    _characterAttribute->OnChanged().Subscribe(this, &CharacterAttributeHandler::CharacterChanged);
}

void CharacterAttributeHandler::OnDisable() {
    // Without a character attribute OnEnable returns before it subscribes to anything, so there is
    // nothing to undo.
    if (!_characterAttribute) return;
    _characterAttribute->OnChanged().Unsubscribe(this, &CharacterAttributeHandler::CharacterChanged);
    if (_meshAttribute) _meshAttribute->OnChanged().Unsubscribe(this, &CharacterAttributeHandler::OnMeshChangedHandler);
    if (_materialAttribute)
        _materialAttribute->OnChanged().Unsubscribe(this, &CharacterAttributeHandler::OnMaterialChangedHandler);
}

void CharacterAttributeHandler::ApplyCharacter() {
    if (!_charactersManager) return;
    const auto data =
        std::dynamic_pointer_cast<CharacterData>(_charactersManager->GetCharacterData(_characterAttribute->Value()));
    if (!data) return;
    IAttributable& unit = Container();
    for (const auto& [tag, attributes] : data->Attributes()) {
        for (const auto& attribute : attributes) {
            // The record's attribute serves as the key for finding the unit's own one. SetInstance
            // gets a bare pointer, so the record keeps ownership of its attribute.
            if (const std::shared_ptr<IAttribute> own = unit.GetAttribute<ITag, IAttribute>(tag, attribute))
                own->SetInstance(attribute.get());
        }
    }
}

void CharacterAttributeHandler::CharacterChanged(IAttribute&) { ApplyCharacter(); }

void CharacterAttributeHandler::OnMeshChangedHandler(IAttribute& attribute) {
    // The event passes the base type, so the cast is needed to reach the value.
    const auto* mesh = dynamic_cast<const MeshAttribute*>(&attribute);
    if (mesh && _armsMeshRenderer) _armsMeshRenderer->SetSharedMesh(mesh->Value());
}

void CharacterAttributeHandler::OnMaterialChangedHandler(IAttribute& attribute) {
    const auto* material = dynamic_cast<const MaterialAttribute*>(&attribute);
    if (material && _armsMeshRenderer) _armsMeshRenderer->SetMaterial(material->Value());
}

}  // namespace game
