#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/DataAsset.h"
#include "engine/content/OrderedMap.h"
#include "engine/injection/Container.h"
#include "game/core/attributes/AttributableAsset.h"
#include "game/core/attributes/Equality.h"
#include "game/core/attributes/IData.h"
#include "game/core/attributes/ITag.h"
#include "game/core/attributes/ValueAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The look of a unit and of a character: the arms' MeshAttribute and MaterialAttribute, and the unit's
// CharacterAttribute.
class CharactersTag : public ITag {
    GAME_CLASS_EQUALITY(CharactersTag, ITag)
};

// An authored character: its IdAttribute under StaticsTag, and the attributes that it gives a unit, by tag.
// Characters compare by class: any two are equal, whatever their attributes.
class CharacterData : public AttributableAssetData {
    GAME_DATA_EQUALITY(CharacterData)
};

// The id of a unit's character, under CharactersTag. Equal to any CharacterAttribute, whatever its id.
class CharacterAttribute : public ValueAttribute<std::string> {
    GAME_CLASS_EQUALITY(CharacterAttribute, IAttribute)
public:
    static void Describe(engine::Fields<CharacterAttribute>& fields);

    CharacterAttribute() = default;
    explicit CharacterAttribute(std::string id) : ValueAttribute(std::move(id)) {}

    // Nothing when the stored id is not empty and equal (ordinal) to `id`; else stores it and raises OnChanged,
    // then OnValueChanged. So an empty stored id takes even an equal (empty) one.
    void SetValue(std::string id);
    // SetValue with the id of another CharacterAttribute (or derived); nothing for any other attribute.
    void SetInstance(const IAttribute* attribute) override;
    std::shared_ptr<IAttribute> CopyInstance() override;
};

// The characters of the game. The database key and the starting ids are data that nothing reads yet.
class CharactersConfig : public engine::DataAsset {
public:
    static void Describe(engine::Fields<CharactersConfig>& fields);

    const std::string& CharactersDatabaseKey() const { return _charactersDatabaseKey; }
    const std::vector<std::string>& StartingCharactersIds() const { return _startingCharactersIds; }
    // Data assets, authored by catalogue name; those that are not data records are ignored.
    const std::vector<std::shared_ptr<engine::DataAsset>>& CharactersData() const { return _charactersData; }
    std::vector<std::shared_ptr<engine::DataAsset>>& CharactersData() { return _charactersData; }

private:
    std::string _charactersDatabaseKey;
    std::vector<std::string> _startingCharactersIds;
    std::vector<std::shared_ptr<engine::DataAsset>> _charactersData;
};

// The character index, built once from the configuration: each record that is an attribute container with an
// IdAttribute under StaticsTag, by its id. A record without an id attribute is left out; an id attribute without
// text, or a repeated id, stops the manager from being made, and with it the root scope.
class CharactersManager : public engine::IInitializable {
public:
    static void Describe(engine::Fields<CharactersManager>& fields);

    void Initialize() override {}
    // The record of exactly `id`; null for an empty or unknown id.
    std::shared_ptr<IData> GetCharacterData(std::string_view id) const;

private:
    void Construct(std::shared_ptr<CharactersConfig> charactersConfig);

    std::shared_ptr<CharactersConfig> _charactersConfig;
    engine::OrderedMap<std::shared_ptr<IData>> _charactersDatas;
};

// Registers CharactersManager as an entry point with its configuration as "charactersConfig".
class CharactersManagerInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<CharactersManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    // For installers put together in code.
    void SetCharactersConfig(std::shared_ptr<CharactersConfig> config) { _charactersConfig = std::move(config); }

private:
    std::shared_ptr<CharactersConfig> _charactersConfig;
};

}  // namespace game
