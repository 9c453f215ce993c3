// The shipped level played by touches: the loading screen over the start, the workshop, the press on its start
// button, the in-game screen a second later, the level's steps to the win screen and its pay, and the next level; a
// loss and its reload; a restart that leaves no screen shown twice.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "game/flow/level/LevelBehaviors.h"

namespace {

using level_support::ShippedGame;
using level_support::ShippedLevel;

TEST_F(ShippedLevel, ALevelIsPlayedFromTheLoadingScreenToTheWinScreenAndItsButtonLoadsTheNextLevel) {
    testing_support::LogCapture log;
    game.Play();
    game.Step();  // the root scope is built

    // The loading screen covers the start, its bar filling while the level's one scene loads.
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(Ui().GetUiElement<game::LoadingScreen>()); }, 2));
    const engine::Ref<game::LoadingScreen> loading = Ui().GetUiElement<game::LoadingScreen>();
    float lastFill = 0;
    while (Ui().GetUiElement<game::LoadingScreen>()) {
        lastFill = std::max(lastFill, loading->LoadingProgressImage()->FillAmount());
        game.Step();
    }
    EXPECT_GT(lastFill, 0.0f);
    EXPECT_LT(lastFill, 1.0f);

    // The workshop, with the mission text, and the start button armed.
    game::GameplayController* controller = WaitForWorkshop();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(Shown<game::WorkshopScreen>(), 1);
    EXPECT_FALSE(controller->IsLevelStarted());
    int started = 0;
    struct Counter {
        int* count;
        void Add() { ++*count; }
    } counter{&started};
    controller->OnLevelStarted.Subscribe(&counter, &Counter::Add);

    // The press starts the level; the in-game screen follows a second later and the workshop goes.
    PressStart(*controller);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(log.Contains("Level started Level 0"));
    game.Run(0.8);
    EXPECT_FALSE(controller->GetInGameScreen());
    ASSERT_TRUE(game.RunUntil([&] { return controller->IsLevelStarted(); }, 0.4));
    EXPECT_TRUE(ShowsText(*controller->GetInGameScreen(), "CLEAR THE ROAD TO THE WELL"));
    EXPECT_TRUE(controller->DirectionProvider());
    EXPECT_EQ(Shown<game::WorkshopScreen>(), 0);
    EXPECT_EQ(Shown<game::JoystickController>(), 1);

    // With its fights' five riflemen struck down, the steps run to the banner and the level is won: level 1 with
    // five kills pays 5 x 1.8 + 50.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            KillShownEnemies();
            return ShowsText(*controller->GetInGameScreen(), "MISSION COMPLETE!");
        },
        30));
    // The step before the banner has lit the beacon.
    EXPECT_TRUE(game.world.FindScene("Levels/Scenes/Tutorial")
                    ->FindRoot("Square Props")
                    ->GetTransform()
                    .Find("Beacon/Lamp")
                    ->Object()
                    .ActiveSelf());
    const std::int32_t moneyBefore = Owned("Money");
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller->EndScreen()); }));
    const engine::Ref<game::WinScreen> win = controller->EndScreen().As<game::WinScreen>();
    EXPECT_EQ(ClassOf(win), typeid(game::WinScreen));
    EXPECT_EQ(Money(*win), "59");
    game.Step();
    EXPECT_EQ(Owned("Money"), moneyBefore + 59);
    EXPECT_TRUE(log.Contains("Level finished Level 0, result True"));
    EXPECT_EQ(Get<game::LevelsManager>().CurrentLevel(), 2);
    EXPECT_EQ(Shown<game::InGameScreen>(), 0);
    EXPECT_EQ(Shown<game::JoystickController>(), 0);

    // Its button loads level 2, whose part reward is the machine gun.
    game.Run(0.4);
    game.Tap(ShippedGame::Centre(*win->GetButton()));
    EXPECT_EQ(Shown<game::WinScreen>(), 0);
    game::GameplayController* next = WaitForWorkshop(controller);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(Owned("MachineGun"), 1);
    EXPECT_EQ(Shown<game::WorkshopScreen>(), 1);
    EXPECT_TRUE(game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); }, 1));
    EXPECT_EQ(Shown<game::LoadingScreen>(), 0);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(ShippedLevel, ALostLevelShowsTheLoseScreenOnceAndItsButtonReloadsTheSameLevel) {
    game.Play();
    game::GameplayController* controller = WaitForWorkshop();
    ASSERT_NE(controller, nullptr);
    // A joystick element shown already is taken over, not shown a second time.
    engine::Task<engine::Ref<game::JoystickController>> joystick = Ui().ShowUiElement<game::JoystickController>(1);
    ASSERT_TRUE(game.RunUntil([&] { return joystick.IsDone(); }, 1));
    PressStart(*controller);
    ASSERT_TRUE(game.RunUntil([&] { return controller->IsLevelStarted(); }, 2));
    EXPECT_EQ(Shown<game::JoystickController>(), 1);
    EXPECT_EQ(controller->DirectionProvider(), joystick.Result()->DirectionProvider());
    for (int i = 0; i < 5; ++i) controller->EnemyKilled();

    const std::int32_t moneyBefore = Owned("Money");
    controller->EndLevel(false);
    // Only the first end counts, whichever its result.
    controller->EndLevel(true);
    controller->EndLevel(false);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller->EndScreen()); }, 1));
    game.Step(3);
    const engine::Ref<game::WinScreen> lose = controller->EndScreen().As<game::WinScreen>();
    EXPECT_EQ(ClassOf(lose), typeid(game::LoseScreen));
    EXPECT_EQ(Money(*lose), "17");
    EXPECT_EQ(Owned("Money"), moneyBefore + 17);
    EXPECT_EQ(Shown<game::LoseScreen>(), 1);
    EXPECT_EQ(Shown<game::WinScreen>(), 0);
    EXPECT_EQ(Shown<game::InGameScreen>(), 0);
    EXPECT_EQ(Get<game::LevelsManager>().CurrentLevel(), 1);

    // The level's own steps finishing later end nothing more.
    game.Run(6);
    EXPECT_EQ(Owned("Money"), moneyBefore + 17);
    EXPECT_EQ(Shown<game::LoseScreen>(), 1);

    game.Tap(ShippedGame::Centre(*lose->GetButton()));
    game::GameplayController* again = WaitForWorkshop(controller);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Get<game::LevelsManager>().CurrentLevel(), 1);
    EXPECT_EQ(Shown<game::LoseScreen>(), 0);
    EXPECT_EQ(Shown<game::WorkshopScreen>(), 1);
}

// A restart (the HUD hidden, the level loaded again) from the workshop and from a running level: the controller
// that goes takes its screens with it, so the next one shows each once, and the old one hears no button.
TEST_F(ShippedLevel, ARestartLeavesNoScreenShownTwice) {
    game.Play();
    game::GameplayController* first = WaitForWorkshop();
    ASSERT_NE(first, nullptr);
    // Nothing of the HUD is shown yet: hiding it is nothing.
    first->HideAllUi();
    EXPECT_EQ(Shown<game::WorkshopScreen>(), 1);
    first->LoadLevel();

    game::GameplayController* second = WaitForWorkshop(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Shown<game::WorkshopScreen>(), 1);
    PressStart(*second);
    ASSERT_TRUE(game.RunUntil([&] { return second->IsLevelStarted(); }, 2));
    EXPECT_EQ(Shown<game::InGameScreen>(), 1);

    second->HideAllUi();
    EXPECT_EQ(Shown<game::InGameScreen>(), 0);
    EXPECT_EQ(Shown<game::JoystickController>(), 0);
    second->LoadLevel();
    game::GameplayController* third = WaitForWorkshop(second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Shown<game::WorkshopScreen>(), 1);
    EXPECT_EQ(Shown<game::InGameScreen>(), 0);

    // The pooled workshop's start button starts the new level alone.
    PressStart(*third);
    ASSERT_TRUE(game.RunUntil([&] { return third->IsLevelStarted(); }, 2));
    EXPECT_EQ(Shown<game::InGameScreen>(), 1);
    EXPECT_EQ(Shown<game::JoystickController>(), 1);
}

}  // namespace

namespace {

// A banner as a level's first step, before the in-game screen is up: it waits for the screen, writes, and the level
// goes on (here, to its end).
TEST_F(ShippedLevel, ABannerBeforeTheInGameScreenWaitsForIt) {
    testing_support::LogCapture log;
    game.Play();
    ASSERT_NE(WaitForWorkshop(), nullptr);
    engine::SceneObject& object = game.world.CreateObject("Controller");
    auto& controller = object.AddComponent<game::GameplayController>();
    auto banner = std::make_shared<game::MissionComplete>();
    banner->SetGameplayController(controller);
    controller.LevelBehaviors().push_back(banner);
    Scope().GetResolver().InjectSceneObject(object);
    ASSERT_TRUE(game.RunUntil([&] { return controller.IsConstructed(); }, 2));

    controller.GetWorkshopScreen()->StartMission()->OnPointerDown.Raise();
    game.Run(0.9);
    EXPECT_FALSE(controller.EndScreen());
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller.EndScreen()); }, 1));
    EXPECT_TRUE(ShowsText(*controller.GetInGameScreen(), "MISSION COMPLETE!"));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace

namespace {

// A fresh start into a level whose part reward is still to come: the pop-up announces the item over the workshop,
// whose counter, start button and WORKSHOP button stay hidden behind it until it is taken, also once the screen's
// own checks have run.
TEST_F(ShippedLevel, AFreshStartIntoANewItemKeepsTheWorkshopBehindItsPopUpUntilItIsTaken) {
    testing_support::LogCapture log;
    game.Play();
    game.Step();
    Get<game::LevelsManager>().IncreaseLevel();  // before the loading manager reads the level
    game::GameplayController* controller = WaitForWorkshop();
    ASSERT_NE(controller, nullptr);
    game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); });
    game.Run(1);
    const engine::Ref<game::WorkshopScreen> workshop = controller->GetWorkshopScreen();
    const auto shown = [&](const std::string& path) {
        engine::Transform* found = workshop->Object().GetTransform().Find(path);
        EXPECT_TRUE(found) << path;
        return found && found->Object().ActiveInHierarchy();
    };
    ASSERT_TRUE(shown("UnlockItem"));
    for (const char* control : {"MissionCounter", "Start", "OpenWorkshop"}) EXPECT_FALSE(shown(control)) << control;

    game.Tap(ShippedGame::Centre(*workshop->Object()
                                      .GetTransform()
                                      .Find("UnlockItem/Frame/Take")
                                      ->Object()
                                      .GetComponent<engine::ui::RectTransform>()));
    game.Run(0.4);
    EXPECT_FALSE(shown("UnlockItem"));
    for (const char* control : {"MissionCounter", "Start", "OpenWorkshop"}) EXPECT_TRUE(shown(control)) << control;
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// A level that ends, or is restarted, in any frame around its HUD's appearance, also while the in-game screen and
// the joystick are still being made: neither stays over the end screen or comes into the next level's workshop.
struct EarlyEnd {
    int frames;  // after the press on the start button
    bool restart;
};

class EarlyEndOfTheLevel : public ShippedLevel, public testing::WithParamInterface<EarlyEnd> {};

TEST_P(EarlyEndOfTheLevel, LeavesNoHudShown) {
    testing_support::LogCapture log;
    game.Play();
    game::GameplayController* controller = WaitForWorkshop();
    ASSERT_NE(controller, nullptr);
    game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); });
    controller->GetWorkshopScreen()->StartMission()->OnPointerDown.Raise();
    game.Step(GetParam().frames);
    if (GetParam().restart) {
        // As the restart button does.
        controller->HideAllUi();
        controller->LoadLevel();
        ASSERT_NE(WaitForWorkshop(controller), nullptr);
    } else {
        controller->EndLevel(false);
        ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller->EndScreen()); }, 2));
    }
    game.Run(1.5);
    EXPECT_EQ(Shown<game::InGameScreen>(), 0);
    EXPECT_EQ(Shown<game::JoystickController>(), 0);
    EXPECT_EQ(Shown<game::WorkshopScreen>(), GetParam().restart ? 1 : 0);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

std::vector<EarlyEnd> EarlyEnds() {
    std::vector<EarlyEnd> cases;
    for (int frames = 58; frames <= 66; ++frames)
        for (bool restart : {false, true}) cases.push_back({frames, restart});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AroundTheHud, EarlyEndOfTheLevel, testing::ValuesIn(EarlyEnds()),
                         [](const testing::TestParamInfo<EarlyEnd>& info) {
                             return (info.param.restart ? "Restart" : "Loss") + std::to_string(info.param.frames);
                         });

}  // namespace
