/*
 * Indexes the authored characters by id and holds the attribute that names a unit's character. The
 * installer hands its configuration to the container, Construct builds the index from it, and
 * GetCharacterData then only reads. CharacterAttribute does not check its id against the index, so
 * an unknown id shows up only at lookup, as null.
 */
#include "game/combat/devices/Characters.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"

namespace game {

void CharacterAttribute::Describe(engine::Fields<CharacterAttribute>& fields) {
    fields.Field<std::string>("_value", &CharacterAttribute::_value);
}

void CharacterAttribute::SetValue(std::string id) {
    if (!_value.empty() && _value == id) return;
    Store(std::move(id));
}

void CharacterAttribute::SetInstance(const IAttribute* attribute) {
    if (const auto* other = dynamic_cast<const CharacterAttribute*>(attribute)) SetValue(other->Value());
}

std::shared_ptr<IAttribute> CharacterAttribute::CopyInstance() {
    auto copy = std::make_shared<CharacterAttribute>();
    // The new copy starts with an empty id, which SetValue never treats as unchanged, so the id is
    // stored whatever it is.
    copy->SetInstance(this);
    return copy;
}

void CharactersConfig::Describe(engine::Fields<CharactersConfig>& fields) {
    fields.Field("_charactersDatabaseKey", &CharactersConfig::_charactersDatabaseKey);
    fields.Field("_startingCharactersIds", &CharactersConfig::_startingCharactersIds);
    fields.Field("_charactersData", &CharactersConfig::_charactersData);
}

void CharactersManager::Describe(engine::Fields<CharactersManager>& fields) {
    fields.Inject(&CharactersManager::Construct, {"charactersConfig"});
}

void CharactersManager::Construct(std::shared_ptr<CharactersConfig> charactersConfig) {
    // Checked first, since the loop below reads the configuration through this pointer.
    if (!charactersConfig)
        throw std::invalid_argument("CharactersManager is given no configuration (charactersConfig)");
    _charactersConfig = std::move(charactersConfig);
    for (const auto& element : _charactersConfig->CharactersData()) {
        // Two views of one asset: `record` shares its ownership and goes into the index, while
        // `container` is a plain pointer used just to find the id.
        auto record = std::dynamic_pointer_cast<IData>(element);
        auto* container = dynamic_cast<IAttributable*>(element.get());
        if (!record || !container) continue;
        const std::shared_ptr<IdAttribute> id = container->GetAttribute<StaticsTag, IdAttribute>();
        if (!id) continue;
        const OptionalText& text = id->Value();
        if (!text) throw std::invalid_argument("a character record has an id attribute without a text");
        // Tested before Set, so a repeated id ends in an error that names it. `text` belongs to
        // the attribute that `id` holds, so it stays valid when the record is moved.
        if (_charactersDatas.Contains(*text))
            throw std::invalid_argument("the character id \"" + *text + "\" is in the configuration twice");
        _charactersDatas.Set(*text, std::move(record));
    }
}

std::shared_ptr<IData> CharactersManager::GetCharacterData(std::string_view id) const {
    if (id.empty()) return nullptr;
    const std::shared_ptr<IData>* record = _charactersDatas.Find(id);
    return record ? *record : nullptr;
}

void CharactersManagerInstaller::Describe(engine::Fields<CharactersManagerInstaller>& fields) {
    fields.Field("_charactersConfig", &CharactersManagerInstaller::_charactersConfig);
}

void CharactersManagerInstaller::Install(engine::ContainerBuilder& builder) {
    // The parameter name must match the one that CharactersManager::Describe gives for Construct.
    builder.RegisterEntryPoint<CharactersManager>().WithParameter("charactersConfig", _charactersConfig);
}

}  // namespace game
