// The shipped game played by a finger and the clock, the way a player meets it: the loading screen after the start,
// the workshop of level 1, the start press and the HUD a second later, the win screen and its pay; on level 2 the
// new-item pop-up, the workshop part opened, an upgrade bought and the money counter falling; then level 2 lost to
// its enemies by a walker that never moves, and the lose screen's button bringing level 2's workshop again. The game
// is only read, but for the tutorial's enemies, which are struck down as the walker's shells would.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/RectTransform.h"

namespace {

using level_support::ShippedGame;
using level_support::ShippedLevel;

class TouchedRoad : public ShippedLevel {
protected:
    engine::SceneObject* In(const engine::Component& screen, const std::string& path) {
        engine::Transform* found = screen.Object().GetTransform().Find(path);
        return found ? &found->Object() : nullptr;
    }
    bool ShownIn(const engine::Component& screen, const std::string& path) {
        engine::SceneObject* object = In(screen, path);
        return object && object->ActiveInHierarchy();
    }
    std::string TextIn(const engine::Component& screen, const std::string& path) {
        engine::SceneObject* object = In(screen, path);
        auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }
    // A tap on the centre of what is at that path, then time for what it opens to settle.
    void TapIn(const engine::Component& screen, const std::string& path, double settle = 0.6) {
        engine::SceneObject* object = In(screen, path);
        ASSERT_TRUE(object && object->ActiveInHierarchy()) << path;
        game.Tap(ShippedGame::Centre(*object->GetComponent<engine::ui::RectTransform>()));
        game.Run(settle);
    }

    // Starts the level by its button: the HUD and the joystick come a second later, the workshop goes.
    void StartAndSeeTheHud(game::GameplayController& controller) {
        PressStart(controller);
        game.Run(0.8);
        EXPECT_EQ(Shown<game::InGameScreen>(), 0);
        EXPECT_TRUE(game.RunUntil([&] { return controller.IsLevelStarted(); }, 0.4));
        EXPECT_EQ(Shown<game::InGameScreen>(), 1);
        EXPECT_EQ(Shown<game::JoystickController>(), 1);
        EXPECT_EQ(Shown<game::WorkshopScreen>(), 0);
    }
    // The level's own steps run to its end; the end screen once it has opened.
    engine::Ref<game::WinScreen> EndScreenOf(game::GameplayController& controller) {
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller.EndScreen()); }, 15));
        game.Run(0.4);
        EXPECT_EQ(Shown<game::InGameScreen>(), 0);
        EXPECT_EQ(Shown<game::JoystickController>(), 0);
        return controller.EndScreen().As<game::WinScreen>();
    }
};

TEST_F(TouchedRoad, TwoLevelsAndAnUpgradeAreReachedByTouchesAlone) {
    testing_support::LogCapture log;
    game.Play();
    game.Step();  // the root scope is built
    ASSERT_TRUE(game.RunUntil([&] { return Shown<game::LoadingScreen>() == 1; }, 2));

    // Level 1: the workshop shows the money and no workshop part to open yet.
    game::GameplayController* first = WaitForWorkshop();
    ASSERT_NE(first, nullptr);
    game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); });
    EXPECT_EQ(Shown<game::LoadingScreen>(), 0);
    const game::WorkshopScreen& workshop = *first->GetWorkshopScreen();
    EXPECT_EQ(TextIn(workshop, "Money/Amount"), "150");
    EXPECT_FALSE(ShownIn(workshop, "OpenWorkshop"));

    // A finger on the joystick's half of the screen steers once the HUD is up.
    StartAndSeeTheHud(*first);
    ASSERT_TRUE(first->IsLevelStarted());
    const auto& screen = game.world.GetScreen();
    const engine::Vector2 thumb{screen.width * 0.2f, screen.height * 0.3f};
    game.Down(thumb, 2);
    game.Step(2);
    game.Move({thumb.x + 120, thumb.y}, 2);
    game.Step(2);
    ASSERT_TRUE(first->DirectionProvider());
    EXPECT_GT(first->DirectionProvider()->Horizontal(), 0.5f);
    game.Up({thumb.x + 120, thumb.y}, 2);
    game.Step(2);
    EXPECT_FLOAT_EQ(first->DirectionProvider()->Horizontal(), 0.0f);

    // The tutorial's five riflemen down, the level's steps end it won; the win screen pays 5 x 1.8 + 50.
    int killed = 0;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            killed += KillShownEnemies();
            return static_cast<bool>(first->EndScreen());
        },
        30));
    EXPECT_EQ(killed, 5);
    engine::Ref<game::WinScreen> win = EndScreenOf(*first);
    ASSERT_TRUE(win);
    EXPECT_EQ(ClassOf(win), typeid(game::WinScreen));
    EXPECT_EQ(Money(*win), "59");
    EXPECT_EQ(Owned("Money"), 209);
    game.Tap(ShippedGame::Centre(*win->GetButton()));

    // Level 2: the part reward's pop-up hides the controls until its button is pressed.
    game::GameplayController* second = WaitForWorkshop(first);
    ASSERT_NE(second, nullptr);
    game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); });
    game.Run(0.6);
    const game::WorkshopScreen& upgrades = *second->GetWorkshopScreen();
    ASSERT_TRUE(ShownIn(upgrades, "UnlockItem"));
    EXPECT_EQ(TextIn(upgrades, "UnlockItem/Frame/Name"), "Machine gun");
    EXPECT_FALSE(ShownIn(upgrades, "Start"));
    EXPECT_FALSE(ShownIn(upgrades, "OpenWorkshop"));
    TapIn(upgrades, "UnlockItem/Frame/Take");
    EXPECT_FALSE(ShownIn(upgrades, "UnlockItem"));
    EXPECT_EQ(Owned("MachineGun"), 1);

    // The workshop part, the right hand's slot, one upgrade step: the money and its counter fall by the price.
    TapIn(upgrades, "OpenWorkshop", 0.8);
    // The road map knows the item granted on this visit.
    EXPECT_FALSE(ShownIn(upgrades, "Workshop/Roadmap/MachineGun/Lock"));
    EXPECT_TRUE(ShownIn(upgrades, "Workshop/Roadmap/RailGun/Lock"));
    TapIn(upgrades, "Workshop/Slots/RightHand");
    ASSERT_TRUE(ShownIn(upgrades, "Workshop/WeaponPanel"));
    EXPECT_EQ(TextIn(upgrades, "Workshop/WeaponPanel/Name"), "Cannon");
    EXPECT_EQ(TextIn(upgrades, "Workshop/WeaponPanel/Upgrade/Price"), "100");
    EXPECT_EQ(TextIn(upgrades, "Money/Amount"), "209");
    TapIn(upgrades, "Workshop/WeaponPanel/Upgrade");
    EXPECT_EQ(Owned("Money"), 109);
    EXPECT_EQ(TextIn(upgrades, "Money/Amount"), "109");
    EXPECT_EQ(TextIn(upgrades, "Workshop/WeaponPanel/Values/Current"), "32");
    EXPECT_EQ(TextIn(upgrades, "Workshop/WeaponPanel/Upgrade/Price"), "180");

    // Done closes the part; the start press plays level 2, whose squad at the gate comes for a walker that never
    // moves: the level is lost, paying three tenths of level 2's 100, and the lose screen's button brings level 2's
    // workshop again.
    TapIn(upgrades, "Workshop/Done");
    StartAndSeeTheHud(*second);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(second->EndScreen()); }, 60));
    win = EndScreenOf(*second);
    ASSERT_TRUE(win);
    EXPECT_EQ(ClassOf(win), typeid(game::LoseScreen));
    EXPECT_EQ(Money(*win), "30");
    EXPECT_EQ(Owned("Money"), 139);
    game.Tap(ShippedGame::Centre(*win->GetButton()));
    game::GameplayController* third = WaitForWorkshop(second);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(Get<game::LevelsManager>().CurrentLevel(), 2);
    EXPECT_EQ(Shown<game::LoseScreen>(), 0);
    EXPECT_EQ(Shown<game::WorkshopScreen>(), 1);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
