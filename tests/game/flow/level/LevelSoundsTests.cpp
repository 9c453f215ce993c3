// What a player hears through a level, as the mixer starts it: the loading tick, the menus' music in the workshop, the
// start button's click, the walker's footsteps as it walks, the fights' music in place of the menus' once the level
// runs, and the jingle of its end; the workshop's own sounds on its buttons.
#include <gtest/gtest.h>

#include <string>

#include "LevelFixture.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/RectTransform.h"

namespace {

using level_support::ShippedGame;
using level_support::ShippedLevel;

class LevelSounds : public ShippedLevel {
protected:
    // The plays of the sound of that key that the mixer started so far.
    int Started(const std::string& key) {
        const auto& started = game.audio.StartedPlays();
        const auto found = started.find("Audio/Sounds/" + key);
        return found == started.end() ? 0 : found->second;
    }
    void Tap(const game::WorkshopScreen& workshop, const std::string& path) {
        engine::Transform* found = workshop.Object().GetTransform().Find(path);
        ASSERT_TRUE(found) << path;
        game.Tap(ShippedGame::Centre(*found->Object().GetComponent<engine::ui::RectTransform>()));
        game.Run(0.5);
    }
};

TEST_F(LevelSounds, TheTutorialIsHeardFromItsLoadingToItsWin) {
    testing_support::LogCapture log;
    game.Play();
    game::GameplayController* controller = WaitForWorkshop();
    ASSERT_NE(controller, nullptr);
    PressStart(*controller);
    EXPECT_EQ(Started("LoadingTick"), 1);
    EXPECT_EQ(Started("MusicMenu"), 1);
    EXPECT_EQ(Started("Click"), 1);
    EXPECT_EQ(Started("MusicFightA") + Started("MusicFightB"), 0);

    ASSERT_TRUE(game.RunUntil([&] { return controller->IsLevelStarted(); }, 2));
    game.Step(2);
    EXPECT_EQ(Started("MusicFightA") + Started("MusicFightB"), 1);
    EXPECT_EQ(Started("Footstep"), 0);
    // Two seconds up the road: about two strides, a step at each foot.
    const engine::Vector2 stick{300, 280};
    game.Down(stick);
    game.Step();
    game.Move(stick + engine::Vector2{0, 120});
    game.Run(2);
    game.Up(stick);
    EXPECT_GE(Started("Footstep"), 3);
    EXPECT_LE(Started("Footstep"), 5);

    ASSERT_TRUE(game.RunUntil([&] {
        KillShownEnemies();
        return static_cast<bool>(controller->EndScreen());
    }));
    game.Step(3);
    EXPECT_EQ(Started("Win"), 1);
    EXPECT_EQ(Started("Lose"), 0);
    EXPECT_EQ(Started("MusicMenu"), 1);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// From the second level on: the workshop slides in and out with its own sounds, an upgrade bought clicks as a
// purchase, the new item taken sounds its unlock, and a lost level its jingle.
TEST_F(LevelSounds, TheWorkshopsButtonsAndALossAreHeard) {
    testing_support::LogCapture log;
    game.Play();
    game.Step();
    Get<game::LevelsManager>().IncreaseLevel();  // before the loading manager reads the level
    Get<game::InventoryManager>().AddItem("Money", 100000);
    game::GameplayController* controller = WaitForWorkshop();
    ASSERT_NE(controller, nullptr);
    game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); });
    game.Run(1);
    const game::WorkshopScreen& workshop = *controller->GetWorkshopScreen();

    Tap(workshop, "UnlockItem/Frame/Take");
    EXPECT_EQ(Started("Unlock"), 1);
    Tap(workshop, "OpenWorkshop");
    EXPECT_EQ(Started("PanelOpen"), 1);
    Tap(workshop, "Workshop/Slots/RightHand");
    Tap(workshop, "Workshop/WeaponPanel/Upgrade");
    EXPECT_EQ(Started("Purchase"), 1);
    Tap(workshop, "Workshop/Done");
    EXPECT_EQ(Started("PanelClose"), 1);

    PressStart(*controller);
    ASSERT_TRUE(game.RunUntil([&] { return controller->IsLevelStarted(); }, 2));
    game.Find<game::Player>()->Object().GetComponent<game::DamageReceiver>()->ReceiveDamage(100000);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller->EndScreen()); }, 5));
    game.Step(3);
    EXPECT_EQ(Started("Lose"), 1);
    EXPECT_EQ(Started("Win"), 0);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
