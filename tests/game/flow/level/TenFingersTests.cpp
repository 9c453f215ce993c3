// Ten fingers on the shipped game at random, through the input path the host feeds, with pauses, resizes, restarts
// and level jumps among them: nothing goes wrong in memory (the sanitizers watch), no error line is logged, and a
// level can still be played to its win afterwards. IRONSTRIDE_TOUCH_MINUTES sets the game time of the touching
// (1.5 minutes by default); IRONSTRIDE_TOUCH_SEED repeats a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <string>

#include "LevelFixture.h"
#include "engine/scene/World.h"
#include "game/ui/workshop/UnlockItem.h"

namespace {

using level_support::ShippedGame;
using level_support::ShippedLevel;

class TenFingers : public ShippedLevel {
protected:
    struct Finger {
        bool down = false;
        engine::Vector2 at{};
    };

    engine::Vector2 Anywhere() {
        const auto& screen = game.world.GetScreen();
        return {std::uniform_real_distribution<float>(-20, float(screen.width) + 20)(random),
                std::uniform_real_distribution<float>(-20, float(screen.height) + 20)(random)};
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random); }

    // One frame of touching: each finger may land, slide or lift.
    void Touch() {
        for (std::size_t i = 0; i < fingers.size(); ++i) {
            Finger& finger = fingers[i];
            const auto id = static_cast<std::int64_t>(i + 1);
            if (!finger.down) {
                if (Chance(0.03)) {
                    finger = {true, Anywhere()};
                    game.Down(finger.at, id);
                }
            } else if (Chance(0.05)) {
                finger.down = false;
                game.Up(finger.at, id);
            } else if (Chance(0.4)) {
                std::normal_distribution<float> step(0, 25);
                finger.at = {finger.at.x + step(random), finger.at.y + step(random)};
                game.Move(finger.at, id);
            }
        }
    }
    void LiftAll() {
        for (std::size_t i = 0; i < fingers.size(); ++i)
            if (fingers[i].down) {
                fingers[i].down = false;
                game.Up(fingers[i].at, static_cast<std::int64_t>(i + 1));
            }
    }
    void JumpTo(int level) {
        const auto data = Get<game::LevelsManager>().SelectLevel(level);
        Get<game::LoadingManager>().Load(data->GetLoadingData());
    }

    // Now and then something else happens: the game is paused for a while, the screen turns or changes size, the
    // level restarts or another one is loaded.
    void Disturb() {
        if (Chance(1.0 / 600)) {
            game.world.RaisePause(true);
            game.Step(std::uniform_int_distribution(1, 30)(random));
            game.world.RaisePause(false);
        }
        if (Chance(1.0 / 900)) {
            static constexpr std::array<std::pair<int, int>, 4> sizes{
                {{1280, 720}, {720, 1280}, {2400, 1080}, {800, 600}}};
            const auto [width, height] = sizes[std::uniform_int_distribution<std::size_t>(0, sizes.size() - 1)(random)];
            game.world.GetScreen().width = width;
            game.world.GetScreen().height = height;
        }
        if (Chance(1.0 / 1800) && !Get<game::LoadingManager>().IsLoading())
            if (auto* controller = game.Find<game::GameplayController>()) controller->LoadLevel();
        if (Chance(1.0 / 2400) && !Get<game::LoadingManager>().IsLoading())
            JumpTo(std::uniform_int_distribution(1, 2)(random));
    }

    std::mt19937 random;
    std::array<Finger, 10> fingers{};
};

TEST_F(TenFingers, RandomTouchesPausesResizesRestartsAndJumpsLeaveTheGamePlayable) {
    const char* minutes = std::getenv("IRONSTRIDE_TOUCH_MINUTES");
    const char* seed = std::getenv("IRONSTRIDE_TOUCH_SEED");
    // A fixed seed by default, so that a run of the suite is repeatable; IRONSTRIDE_TOUCH_SEED picks another.
    const unsigned seedValue = seed ? unsigned(std::strtoul(seed, nullptr, 10)) : 1u;
    random.seed(seedValue);
    SCOPED_TRACE("IRONSTRIDE_TOUCH_SEED=" + std::to_string(seedValue));
    const int frames = int((minutes ? std::atof(minutes) : 1.5) * 60 * 60);

    testing_support::LogCapture log;
    game.Play();
    game.Step();
    ASSERT_NE(WaitForWorkshop(), nullptr);
    for (int frame = 0; frame < frames; ++frame) {
        Touch();
        Disturb();
        game.Step();
        ASSERT_TRUE(log.Errors().empty()) << "frame " << frame << ": " << log.Errors().front();
    }
    LiftAll();
    game.world.GetScreen() = engine::Screen{};
    game.Step(2);

    // The first level, loaded afresh, is played to its win, its enemies struck down as its fights show them.
    game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); });
    game::GameplayController* before = game.Find<game::GameplayController>();
    JumpTo(1);
    game::GameplayController* controller = WaitForWorkshop(before);
    ASSERT_NE(controller, nullptr);
    // An item granted on a level that the touches left before its pop-up was answered is offered again here.
    game.RunUntil([&] { return !Get<game::LoadingManager>().IsLoading(); });
    game.Run(1.5);
    if (auto* popUp = game.Find<game::UnlockItem>())
        if (auto* take = popUp->GetComponentInChildren<game::Button>()) {
            game.Tap(ShippedGame::Centre(*take));
            game.Run(1);
        }
    PressStart(*controller);
    ASSERT_TRUE(game.RunUntil([&] { return controller->IsLevelStarted(); }, 2));
    ASSERT_TRUE(game.RunUntil(
        [&] {
            KillShownEnemies();
            return static_cast<bool>(controller->EndScreen());
        },
        60));
    const engine::Ref<game::WinScreen> end = controller->EndScreen().As<game::WinScreen>();
    ASSERT_TRUE(end);
    EXPECT_EQ(ClassOf(end), typeid(game::WinScreen));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
