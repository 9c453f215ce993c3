// The developer boot, as the program starts it: the game with the developer tools over it. The panel's controls are
// tapped with a finger through the input system, as a developer would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "game/core/app/GameScope.h"
#include "game/flow/devtools/CheatMenu.h"
#include "game/flow/devtools/FpsCounter.h"
#include "game/flow/level/GameplayController.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/Item.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/ui/hud/RestartButton.h"
#include "game/ui/workshop/WorkshopScreen.h"
#include "support/LogCapture.h"
#include "support/ShippedContent.h"
#include "support/ShippedGame.h"

namespace {

using testing_support::ShippedGame;

// Checks the developer boot twice over: as data, by comparing its JSON with the ordinary boot's,
// and as a running game driven by taps. In the running tests, Start must come first, since it
// plays a boot scene and waits for a level that is ready. The tool helpers then find objects by
// path under the CheatMenu and tap them on the screen, and the outcome is read from the world or
// from managers resolved through the GameScope. The last test plays no boot and puts a lone button
// into an empty game.
nlohmann::json ReadContent(const std::string& file) {
    std::ifstream in(testing_support::ShippedContent() / file);
    return nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
}

// The developer boot must stay the game's own boot: a change to the first scene that is not made here as well
// would give the developers another game.
TEST(DeveloperBoot, DiffersFromTheFirstSceneOnlyInItsLevelsAndItsScenesUnderEveryLevel) {
    // Parsing and dumping both files drops comments and spacing and sorts the object keys, so only
    // real differences of content are left to compare. The order inside arrays still counts.
    std::string boot = ReadContent("boot.scene.json").dump();
    const std::string developer = ReadContent("developer.scene.json").dump();
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"Configs/LoadingConfig", "Configs/DeveloperLoadingConfig"},
          {"Configs/LevelsConfig", "Configs/DeveloperLevelsConfig"}}) {
        // Searching with the quotes on matches the whole JSON string, not a longer path that
        // contains it. The replacement starts one past the opening quote and leaves both quotes in
        // place. Only the first occurrence is swapped, so a second reference to the same config
        // would fail the comparison.
        const auto at = boot.find('"' + from + '"');
        // Without this stop, npos + 1 would wrap to 0 and the replacement would overwrite the
        // start of the text.
        ASSERT_NE(at, std::string::npos) << from;
        boot.replace(at + 1, from.size(), to);
    }
    EXPECT_EQ(boot, developer);
}

// GO N must play the game's level N: the developer boot's levels are the game's, under the same numbers, with the
// test range outside them as level 0.
TEST(DeveloperBoot, HasTheGamesLevelsUnderTheirNumbersAndTheTestRangeAsLevelZero) {
    nlohmann::json game = ReadContent("Configs/LevelsConfig.asset.json");
    nlohmann::json developer = ReadContent("Configs/DeveloperLevelsConfig.asset.json");
    EXPECT_EQ(developer["_basicsLevelsDatas"]["0"], "Levels/TestRange");
    // With the test range checked and taken out, the remaining levels can be compared as one
    // whole, numbers and paths together.
    developer["_basicsLevelsDatas"].erase("0");
    EXPECT_EQ(developer["_basicsLevelsDatas"], game["_basicsLevelsDatas"]);
    EXPECT_EQ(developer["_loopsLevelsDatas"], game["_loopsLevelsDatas"]);
    EXPECT_NE(developer["_levelsDatabaseKey"], game["_levelsDatabaseKey"]) << "developer plays keep their own numbers";
}

class DeveloperGame : public ::testing::Test {
protected:
    void Start(const std::string& boot = "developer") {
        game.Play(boot);
        // The controller is tested first, so the loading manager is not resolved before a level
        // has brought one up.
        ASSERT_TRUE(game.RunUntil([&] { return Controller() && !Resolve<game::LoadingManager>().IsLoading(); }, 20));
        game.Run(0.5);
    }

    template <class T>
    T& Resolve() {
        return game.Find<game::GameScope>()->GetResolver().Resolve<T>();
    }
    game::GameplayController* Controller() { return game.Find<game::GameplayController>(); }

    // An object of the developer tools by its path under them.
    engine::SceneObject& Tool(const std::string& path) {
        auto* tools = game.Find<game::CheatMenu>(true);
        EXPECT_NE(tools, nullptr);
        engine::Transform* found = tools->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found->Object();
    }
    void TapTool(const std::string& path) {
        // A tap goes to a point on the screen, not to an object, so at a hidden control it would
        // land on whatever else is there.
        ASSERT_TRUE(Tool(path).ActiveInHierarchy()) << path;
        game.Tap(ShippedGame::Centre(*Tool(path).GetComponent<engine::ui::RectTransform>()));
    }
    void OpenPanel() {
        TapTool("Strip/Open");
        ASSERT_TRUE(Tool("Panel").ActiveInHierarchy());
    }

    ShippedGame game;
};

TEST_F(DeveloperGame, TheOrdinaryBootShowsNoDeveloperTool) {
    Start("boot");
    EXPECT_EQ(game.Find<game::CheatMenu>(true), nullptr);
    EXPECT_EQ(game.Find<game::FpsDisplay>(true), nullptr);
    EXPECT_EQ(game.Find<game::developer::RestartButton>(true), nullptr);
}

TEST_F(DeveloperGame, ShowsTheFrameRateAndOpensAndHidesItsPanel) {
    Start();
    game.Run(2);
    // The fixed clock's 1/60 s reads 59.99... frames a second in single precision, truncated to 59.
    EXPECT_EQ(Tool("Strip/Fps").GetComponent<engine::ui::Text>()->GetText(), "fps: 59");
    EXPECT_FALSE(Tool("Panel").ActiveInHierarchy());
    OpenPanel();
    TapTool("Strip/Close");
    EXPECT_FALSE(Tool("Panel").ActiveInHierarchy());
    EXPECT_TRUE(Tool("Strip/Open").ActiveInHierarchy());
}

TEST_F(DeveloperGame, TheCheatPanelPlaysTheGamesTypedLevelWithItsLabelWithoutSavingAndIgnoresOtherText) {
    Start();
    auto& levels = Resolve<game::LevelsManager>();
    ASSERT_EQ(levels.CurrentLevel(), 1);
    OpenPanel();
    // The field is looked up once and used after every jump, so the developer tools have to
    // outlive the levels they load.
    auto* field = Tool("Panel/LevelField").GetComponent<engine::ui::TextField>();
    const auto go = [&](const std::string& text, const std::string& scene) {
        auto* before = Controller();
        field->SetText(text);
        TapTool("Panel/Go");
        return game.RunUntil(
            [&] {
                // The old controller may still be there just after the tap, so the wait asks for a
                // different one, constructed, in the expected scene and with loading over.
                return game.world.FindScene(scene) && Controller() != before && Controller() &&
                       Controller()->IsConstructed() && !Resolve<game::LoadingManager>().IsLoading();
            },
            20);
    };
    const auto counter = [&]() -> std::string {
        engine::Transform& screen = Controller()->GetWorkshopScreen()->Object().GetTransform();
        // A level that grants an item shows it over the counter first.
        if (engine::Transform* take = screen.Find("UnlockItem/Frame/Take");
            take && take->Object().ActiveInHierarchy()) {
            game.Tap(ShippedGame::Centre(*take->Object().GetComponent<engine::ui::RectTransform>()));
            game.Run(0.5);
        }
        // A missing counter and a hidden one both read as "(none)".
        engine::Transform* shown = screen.Find("MissionCounter");
        if (!shown || !shown->Object().ActiveInHierarchy()) return "(none)";
        return shown->Find("Text")->Object().GetComponent<engine::ui::Text>()->GetText();
    };
    // The game's own levels under their own numbers, the harbour and the snow among them, and the first loop level
    // after the sixth; the test range is level 0, outside them.
    struct Case {
        const char* typed;
        const char* scene;
        const char* label;
    };
    // The label runs one behind the typed number: 4 shows MISSION 3 and 7 shows MISSION 6, while 0
    // and 1 show no counter. Level 1 comes last because the ignored texts below must leave the
    // game on it.
    for (const Case& c :
         {Case{"4", "Levels/Scenes/Breakwater", "MISSION 3"}, Case{"5", "Levels/Scenes/Pass", "MISSION 4"},
          Case{"7", "Levels/Scenes/Oasis", "MISSION 6"}, Case{"0", "Levels/Scenes/TestRange", "(none)"},
          Case{"1", "Levels/Scenes/Tutorial", "(none)"}}) {
        ASSERT_TRUE(go(c.typed, c.scene)) << c.typed;
        game.Run(0.5);
        EXPECT_EQ(levels.CurrentLevel(), std::stoi(c.typed));
        EXPECT_EQ(counter(), c.label) << c.typed;
    }
    // Level 7 has been played by now, yet the available level has not moved from 1.
    EXPECT_EQ(levels.AvailableLevel(), 1);

    testing_support::LogCapture log;
    // 32768 is one more than a signed 16-bit integer can hold, so a text made only of digits can
    // be refused too.
    for (const char* text : {"abc", "32768", ""}) {
        field->SetText(text);
        TapTool("Panel/Go");
        game.Run(0.5);
        EXPECT_FALSE(Resolve<game::LoadingManager>().IsLoading()) << text;
        EXPECT_EQ(levels.CurrentLevel(), 1) << text;
    }
    EXPECT_TRUE(log.Contains("is not a level number"));
}

TEST_F(DeveloperGame, TheTimeButtonsPauseAndResumeTheGame) {
    Start();
    OpenPanel();
    TapTool("Panel/TimePause");
    // Held by reference, so each check below reads the clock as the latest tap left it.
    const engine::Time& clock = game.world.GetTime();
    EXPECT_EQ(clock.timeScale, 0);
    const auto steps = game.world.PhysicsStepsRun();
    game.Run(0.5);
    EXPECT_EQ(game.world.PhysicsStepsRun(), steps);
    // The interface still answers while paused.
    TapTool("Panel/TimeSlow");
    EXPECT_FLOAT_EQ(clock.timeScale, 0.5f);
    // The physics step shrinks with the time scale, 0.02 x 0.5 = 0.01, so a real second still
    // holds 50 steps: 0.5 / 0.01 at half speed, 1 / 0.02 at full speed.
    EXPECT_FLOAT_EQ(clock.fixedDeltaTime, 0.01f);
    TapTool("Panel/TimeNormal");
    EXPECT_EQ(clock.timeScale, 1);
    EXPECT_FLOAT_EQ(clock.fixedDeltaTime, 0.02f);
}

TEST_F(DeveloperGame, TheMoneyButtonsChangeTheMoney) {
    Start();
    auto& inventory = Resolve<game::InventoryManager>();
    const auto money = [&] {
        const auto item = inventory.GetItem("Money");
        // An inventory without the item counts as no money.
        return item ? item->AmountValue() : 0;
    };
    const std::int32_t before = money();
    OpenPanel();
    TapTool("Panel/MoneyAdd");
    TapTool("Panel/MoneyAdd");
    // Removing comes after adding, so there is money to take even from an empty purse. Two
    // additions less one removal leave 1000.
    TapTool("Panel/MoneyRemove");
    EXPECT_EQ(money(), before + 1000);
}

TEST_F(DeveloperGame, TheRestartButtonPlaysTheLevelAgainUnderItsNewController) {
    Start();
    auto* button = game.Find<game::developer::RestartButton>();
    ASSERT_NE(button, nullptr);
    // The reference turns empty once the first controller is destroyed, which the wait below
    // relies on; a plain pointer could not show it.
    engine::Ref<game::GameplayController> first(Controller());
    EXPECT_EQ(button->Controller(), first);
    OpenPanel();
    TapTool("Panel/Restart");
    ASSERT_TRUE(
        game.RunUntil([&] { return !first && Controller() && !Resolve<game::LoadingManager>().IsLoading(); }, 20));
    // The same button object lives through the reload and must now hold the new controller, not
    // the destroyed one.
    EXPECT_EQ(button->Controller(), engine::Ref<game::GameplayController>(Controller()));
    EXPECT_EQ(Resolve<game::LevelsManager>().CurrentLevel(), 1);
}

TEST(RestartButton, WithoutALevelControllerLogsAndDoesNothing) {
    ShippedGame game;
    // No boot is played here, so the world has no level controller for the button to find.
    auto& button = game.world.CreateObject("Restart").AddComponent<game::developer::RestartButton>();
    testing_support::LogCapture log;
    button.Restart();
    EXPECT_TRUE(log.Contains("no level controller"));
}

}  // namespace
