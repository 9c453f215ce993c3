// The configuration that the game ships with: every asset loads, and what one names, another has.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/content/AssetCatalogue.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/core/attributes/RenderAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/progression/StoreFixture.h"
#include "game/progression/economy/Prices.h"
#include "game/progression/economy/Token.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestAttributes.h"
#include "support/ShippedContent.h"

namespace {

// Builds on the store fixture for its world and adds a catalogue over the shipped folder. The base
// class is constructed first, so the world is ready when the catalogue takes it.
class ShippedContentTest : public progression_testing::StoreTest {
protected:
    ShippedContentTest() : catalogue(t.world, testing_support::ShippedContent()) {}
    template <class T>
    std::shared_ptr<T> Load(const std::string& name) {
        // The tests use the returned pointer straight away, so an asset that doesn't load as T
        // ends the test that asked for it.
        return catalogue.LoadAssetNowAs<T>(name);
    }
    // Searches the records one by one. An id is optional on a record, and a record without one
    // matches no name.
    bool InCatalogue(const game::ItemsConfig& items, const std::string& id) {
        for (const auto& record : items.ItemsDatas())
            if (record->Id() == id) return true;
        return false;
    }

public:
    engine::AssetCatalogue catalogue;
};

TEST_F(ShippedContentTest, EveryItemThatTheConfigurationsNameIsInTheCatalogue) {
    const auto items = Load<game::ItemsConfig>("Configs/ItemsConfig");
    for (const char* id :
         {"Money", "Cannon", "MachineGun", "RocketLauncher", "RailGun", "BodyLight", "BodyMedium", "BodyHeavy"})
        EXPECT_TRUE(InCatalogue(*items, id)) << id;
    // These ids are constants in the code and not entries of a configuration, so renaming an item
    // in the content alone would leave them pointing at nothing. They are views and are turned
    // into strings for the search.
    for (std::string_view id : {game::EquipmentRecords::DefaultRightHand, game::EquipmentRecords::DefaultBody,
                                game::EquipmentRecords::UnlockedLeftHand})
        EXPECT_TRUE(InCatalogue(*items, std::string(id))) << id;

    const auto inventory = Load<game::InventoryConfig>("Configs/InventoryConfig");
    EXPECT_EQ(inventory->InventoryDatabaseKey(), "Inventory");
    // An empty list would let the loop below pass without checking a single item.
    ASSERT_FALSE(inventory->InitialItems().empty());
    for (const auto& item : inventory->InitialItems()) EXPECT_TRUE(InCatalogue(*items, item->Id().value_or("")));

    // Each road starts at a step of its own, is priced in money, and belongs to an item.
    const auto upgrades = Load<game::UpgradeConfig>("Configs/UpgradeConfig");
    EXPECT_EQ(upgrades->UpgradeDatabaseKey(), "Upgrades");
    for (const auto& [key, road] : upgrades->UpgradeDatas()) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(InCatalogue(*items, key));
        // A road needs its starting step and at least one more to upgrade to. The assertion also
        // makes front() below valid.
        ASSERT_GE(road.size(), 2u);
        // Find gives a null pointer for a road that has no starting step, so it is asserted before
        // it is dereferenced.
        const std::string* start = upgrades->StartingUpgrades().Find(key);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(road.front()->Id(), *start);
        for (const auto& step : road) {
            // Each step must carry a price, the starting one included, although the player begins
            // on it.
            const auto price = step->GetAttribute<game::StaticsTag, game::PriceAttribute>();
            ASSERT_NE(price, nullptr);
            // The cast gives null for any other kind of price, so a step that is not paid for with
            // an item fails here.
            const auto* money = dynamic_cast<const game::ItemPrice*>(price->Price().get());
            ASSERT_NE(money, nullptr);
            EXPECT_EQ(money->ItemDataId(), "Money");
        }
    }
}

// The workshop, the money counter and the weapon switch show each item by the icon of its record.
TEST_F(ShippedContentTest, EveryItemHasAnIconThatTheContentHolds) {
    const auto items = Load<game::ItemsConfig>("Configs/ItemsConfig");
    ASSERT_FALSE(items->ItemsDatas().empty());
    for (const auto& record : items->ItemsDatas()) {
        // The fallback only labels the trace of a record that has no id.
        SCOPED_TRACE(record->Id().value_or("?"));
        // The icon is looked up under the parameters tag, and one placed under another tag doesn't
        // count.
        const auto icon = record->GetAttribute<game::ParametersTag, game::SpriteAttribute>();
        ASSERT_NE(icon, nullptr);
        // The source is a path relative to the content folder, so it is joined to that folder
        // before the file is checked.
        const std::filesystem::path picture = testing_support::ShippedContent() / icon->Value().source;
        EXPECT_EQ(picture.extension(), ".svg");
        EXPECT_TRUE(std::filesystem::is_regular_file(picture)) << picture;
        // What a unit or a screen takes from the record is a copy that shows the same picture.
        const auto copy = std::dynamic_pointer_cast<game::SpriteAttribute>(icon->CopyInstance());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Value(), icon->Value());
    }
}

TEST_F(ShippedContentTest, TheLevelsRunOnWithoutEndAndTheQuestChainUsesKnownTokensAndItems) {
    const auto levels = Load<game::LevelsConfig>("Configs/LevelsConfig");
    EXPECT_EQ(levels->LevelsDatabaseKey(), "Levels");
    EXPECT_EQ(levels->BasicsLevelsCount(), 6);
    // With six basic levels, 7, 8 and 9 lie past the end of that list and must be supplied by the
    // looping levels.
    for (int level = 1; level <= 9; ++level) {
        const auto data = levels->GetLevelData(level);
        ASSERT_NE(data->GetLoadingData(), nullptr);
        EXPECT_FALSE(data->GetLoadingData()->Parameters().empty());
    }

    const auto tokens = Load<game::TokensConfig>("Configs/TokensConfig");
    EXPECT_EQ(tokens->TokensDatabaseKey(), "Tokens");
    const auto items = Load<game::ItemsConfig>("Configs/ItemsConfig");
    const auto quests = Load<game::QuestsConfig>("Configs/QuestsConfig");
    EXPECT_EQ(quests->QuestsDatabaseKey(), "Quests");
    // The fixed count makes a quest that was added or dropped by accident show up. The boot scene
    // test expects the same three.
    ASSERT_EQ(quests->QuestDatas().size(), 3u);
    for (const auto& data : quests->QuestDatas()) {
        const auto reward = data->GetAttribute<game::StaticsTag, game::RewardAttribute>();
        ASSERT_NE(reward, nullptr);
        // A reward may leave out tokens or items, and an empty list passes. What it does name must
        // exist in the tokens or items configuration.
        for (const std::string& token : reward->TokensRewards()) EXPECT_TRUE(tokens->ContainToken(token)) << token;
        for (const auto& item : reward->ItemsRewards()) EXPECT_TRUE(InCatalogue(*items, item->Id())) << item->Id();
        // The extra parentheses are needed: without them the preprocessor would take the comma
        // between the template arguments as a separator of macro arguments.
        EXPECT_NE((data->GetAttribute<game::StaticsTag, game::ActivateConditionAttribute>()), nullptr);
        EXPECT_NE((data->GetAttribute<game::StaticsTag, game::CompleteConditionAttribute>()), nullptr);
    }
}

}  // namespace
