/*
 * Checks how level numbers map to level data and how progress through them is saved and restored.
 * Configure must run first, because it builds the config that StartLevels hands to the installer.
 * The tests then move the manager by winning, losing or selecting, and compare its previous,
 * current and furthest level with the stored two-number list. Starting again in the same test
 * reads back the record left by the start before it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/progression/StoreFixture.h"
#include "game/progression/levels/LevelsManager.h"

namespace {

using game::LevelData;
using game::LevelsConfig;
using game::LevelsManager;

// The text stops right after the values key; Levels appends the list and the closing brace.
constexpr const char* LevelsType = R"({"$type":"List[int32]","$values":)";

class LevelsTest : public progression_testing::StoreTest {
protected:
    // `basics` basic levels and `loops` looping levels, each named by its map and key ("B1", "L2").
    void Configure(int basics, int loops) {
        // A new config replaces the old one, so a second Configure in a test drops the earlier
        // levels. Keys count from 1 in both maps.
        config = std::make_shared<LevelsConfig>();
        config->SetLevelsDatabaseKey("Levels");
        for (int i = 1; i <= basics; ++i) config->BasicsLevelsDatas().Set(std::to_string(i), Level("B", i));
        for (int i = 1; i <= loops; ++i) config->LoopsLevelsDatas().Set(std::to_string(i), Level("L", i));
    }
    static std::shared_ptr<LevelData> Level(const std::string& map, int key) {
        auto level = std::make_shared<LevelData>();
        level->SetName(map + std::to_string(key));
        return level;
    }
    // The config pointer is null until Configure has run, so that call has to come first.
    LevelsManager& StartLevels() {
        auto installer = std::make_shared<game::LevelsManagerInstaller>();
        installer->_levelsConfig = config;
        Start({installer});
        return Get<LevelsManager>();
    }
    static std::string Levels(int current, int available) {
        // The parentheses make the right side a std::string first; adding a literal directly to
        // the LevelsType pointer would not compile. The current level comes before the furthest:
        // Levels(7, 9) ends in [7,9]}.
        return LevelsType + ("[" + std::to_string(current) + "," + std::to_string(available) + "]}");
    }

public:
    std::shared_ptr<LevelsConfig> config;
};

TEST_F(LevelsTest, NumbersPastTheBasicLevelsRunThroughTheLoopingLevelsWithoutEnd) {
    Configure(5, 3);
    // With 5 basic and 3 looping levels, level 9 is 4 past the basics, and 4 % 3 = 1 gives L1. A
    // remainder of 0 means the last loop: 8 - 5 = 3 gives L3. For the largest number, 2147483642 %
    // 3 = 2 gives L2.
    const std::pair<int, std::string> cases[] = {{1, "B1"},          {5, "B5"},         {6, "L1"},  {7, "L2"},
                                                 {8, "L3"},          {9, "L1"},         {11, "L3"}, {12, "L1"},
                                                 {5 + 3 * 40, "L3"}, {2147483647, "L2"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(config->GetLevelData(level)->Name(), name) << level;
    EXPECT_THROW(config->GetLevelData(0), std::out_of_range);  // (0 - 5) % 3 = -2: no such loop
    // Without looping levels, a number past the basics must end in the exception and not in a
    // division by zero.
    Configure(2, 0);
    EXPECT_THROW(config->GetLevelData(3), std::out_of_range);
}

TEST_F(LevelsTest, ALevelKeyedBelowOneStandsOutsideTheNumberingAndTheOthersKeepTheirs) {
    Configure(5, 3);
    config->BasicsLevelsDatas().Set("0", Level("Range", 0));
    // The map has six entries, but key 0 is not counted. A count of 6 would shift the loops: level
    // 9 would be 3 past the basics and give L3 instead of L1.
    EXPECT_EQ(config->BasicsLevelsCount(), 5);
    const std::pair<int, std::string> cases[] = {{0, "Range0"}, {1, "B1"}, {5, "B5"}, {6, "L1"}, {9, "L1"}, {11, "L3"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(config->GetLevelData(level)->Name(), name) << level;
}

TEST_F(LevelsTest, TheFirstStartIsLevelOneAndSavesIt) {
    Configure(2, 1);
    LevelsManager& levels = StartLevels();
    EXPECT_EQ(levels.PreviousLevel(), 1);
    EXPECT_EQ(levels.CurrentLevel(), 1);
    EXPECT_EQ(levels.AvailableLevel(), 1);
    EXPECT_EQ(Record("Levels"), Levels(1, 1));
    EXPECT_EQ(levels.GetCurrentLevelData()->Name(), "B1");
}

TEST_F(LevelsTest, OnlyAWinBeyondTheFurthestLevelIsSavedAndARestartReturnsThere) {
    Configure(3, 2);
    LevelsManager& levels = StartLevels();
    levels.IncreaseLevel();
    EXPECT_EQ(Record("Levels"), Levels(2, 2));
    levels.IncreaseLevel();
    EXPECT_EQ(Record("Levels"), Levels(3, 3));
    // The previous level is the one just left, not the one before the last save.
    EXPECT_EQ(levels.PreviousLevel(), 2);

    levels.SelectLevel(1);  // a jump back saves nothing, nor does winning below the furthest level
    EXPECT_EQ(levels.PreviousLevel(), 3);
    levels.IncreaseLevel();
    EXPECT_EQ(levels.CurrentLevel(), 2);
    levels.DecreaseLevel();
    EXPECT_EQ(levels.CurrentLevel(), 1);
    // The three writes are the first start and the wins that reached levels 2 and 3.
    EXPECT_EQ(Writes("Levels"), 3);

    LevelsManager& again = StartLevels();
    // The record holds no previous level, so a start sets it to the current one. The session ended
    // on level 1, but the restart returns to the saved 3.
    EXPECT_EQ(again.PreviousLevel(), 3);
    EXPECT_EQ(again.CurrentLevel(), 3);
    EXPECT_EQ(again.AvailableLevel(), 3);
    EXPECT_EQ(Writes("Levels"), 3);
}

TEST_F(LevelsTest, SelectingALevelWithoutDataChangesNothingAndTheCurrentOneChangesNothingEither) {
    Configure(2, 0);
    LevelsManager& levels = StartLevels();
    levels.IncreaseLevel();
    // The data lookup has to fail before any state changes, so both level numbers stay as they
    // were.
    EXPECT_THROW(levels.SelectLevel(7), std::out_of_range);
    EXPECT_EQ(levels.CurrentLevel(), 2);
    EXPECT_EQ(levels.PreviousLevel(), 1);
    // Selecting the current level still returns its data, but the previous level stays 1 instead
    // of becoming 2.
    EXPECT_EQ(levels.SelectLevel(2)->Name(), "B2");
    EXPECT_EQ(levels.PreviousLevel(), 1);
    EXPECT_EQ(levels.SelectLevel(1)->Name(), "B1");
    EXPECT_EQ(levels.PreviousLevel(), 2);
}

TEST_F(LevelsTest, ASavedRecordIsTakenAsItStands) {
    Configure(9, 1);
    // The current level may lie below the furthest one; neither is adjusted to the other.
    WriteRecord("Levels", Levels(7, 9));
    LevelsManager& levels = StartLevels();
    EXPECT_EQ(levels.PreviousLevel(), 7);
    EXPECT_EQ(levels.CurrentLevel(), 7);
    EXPECT_EQ(levels.AvailableLevel(), 9);

    // An empty list, an empty text and null: level 1, and nothing saved.
    const std::string texts[] = {std::string(LevelsType) + "[]}", "", "null"};
    for (const std::string& text : texts) {
        WriteRecord("Levels", text);
        LevelsManager& fresh = StartLevels();
        EXPECT_EQ(fresh.CurrentLevel(), 1);
        EXPECT_EQ(Record("Levels"), text);
    }
    // Records placed by WriteRecord are not counted, so 0 means the manager itself saved nothing
    // in these four starts.
    EXPECT_EQ(Writes("Levels"), 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LevelsTest, TheLevelNumberStopsAtTheTopOfItsRange) {
    Configure(1, 1);
    WriteRecord("Levels", Levels(2147483647, 2147483647));
    LevelsManager& levels = StartLevels();
    // A plain increment would overflow a signed 32-bit number here; the level stays where it is
    // instead.
    levels.IncreaseLevel();
    EXPECT_EQ(levels.CurrentLevel(), 2147483647);
    EXPECT_EQ(levels.PreviousLevel(), 2147483647);
    // With a single looping level, every number above 1 leads to L1.
    EXPECT_EQ(levels.GetCurrentLevelData()->Name(), "L1");
}

}  // namespace
