// The pay of a level, on the end screen and in the inventory: kills times 1.8 plus the level times 50, truncated,
// and three tenths of that after a loss; computed with the level just played. Each case is a controller of its own
// in the shipped game.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/scene/World.h"

namespace {

using level_support::ShippedLevel;

TEST_F(ShippedLevel, TheEndOfALevelPaysForItsKillsAndItsNumber) {
    game.Play();
    ASSERT_NE(WaitForWorkshop(), nullptr);

    struct Case {
        int level;
        int kills;
        bool won;
        int pay;
    };
    const Case cases[] = {{1, 0, true, 50},  {1, 0, false, 15}, {1, 5, true, 59},  {1, 5, false, 17},
                          {2, 3, true, 105}, {2, 3, false, 31}, {3, 7, true, 162}, {3, 7, false, 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.kills << " kills, "
                                        << (c.won ? "won" : "lost"));
        Get<game::LevelsManager>().SelectLevel(c.level);
        engine::SceneObject& object = game.world.CreateObject("Controller");
        auto& controller = object.AddComponent<game::GameplayController>();
        Scope().GetResolver().InjectSceneObject(object);
        ASSERT_TRUE(game.RunUntil([&] { return controller.IsConstructed(); }, 2));
        for (int i = 0; i < c.kills; ++i) controller.EnemyKilled();

        const std::int32_t before = Owned("Money");
        controller.EndLevel(c.won);
        ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller.EndScreen()); }, 2));
        game.Step();
        EXPECT_EQ(Money(*controller.EndScreen().As<game::WinScreen>()), std::to_string(c.pay));
        EXPECT_EQ(Owned("Money"), before + c.pay);
        EXPECT_EQ(Get<game::LevelsManager>().CurrentLevel(), c.won ? c.level + 1 : c.level);

        // Its screens go with it.
        game.world.Destroy(object);
        game.Step();
        EXPECT_EQ(Shown<game::WinScreen>() + Shown<game::LoseScreen>(), 0);
    }
}

}  // namespace
