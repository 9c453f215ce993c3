// A level lost and played again shows its pooled screens as the first visit did: the mission banner of the workshop
// and of the in-game screen opens and closes on its own time, whatever the earlier visit left pending.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "LevelFixture.h"
#include "engine/widgets/CanvasGroup.h"
#include "game/ui/hud/MissionPanel.h"

namespace {

using level_support::ShippedGame;
using level_support::ShippedLevel;

class RetriedLevel : public ShippedLevel {
protected:
    // The opacity of the screen's mission banner every 0.1 s over `seconds`, from now.
    std::vector<float> Banner(const engine::Component& screen, double seconds) {
        const auto* panel = screen.Object().GetComponentInChildren<game::MissionPanel>(true);
        const auto* group = panel ? panel->Object().GetComponent<engine::ui::CanvasGroup>() : nullptr;
        std::vector<float> opacity;
        if (!group) {
            ADD_FAILURE() << "no mission banner";
            return opacity;
        }
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) {
            opacity.push_back(panel->Object().ActiveInHierarchy() ? group->Alpha() : 0.0f);
            game.Run(0.1);
        }
        return opacity;
    }

    // The banner on this visit against the first, sample by sample; a frame's lag between them is allowed for.
    static void ExpectSameBanner(const std::vector<float>& first, const std::vector<float>& again) {
        ASSERT_EQ(first.size(), again.size());
        for (std::size_t i = 0; i < first.size(); ++i)
            if (std::abs(first[i] - again[i]) > 0.15f) {
                ADD_FAILURE() << "at " << i / 10.0 << " s the banner's opacity is " << again[i]
                              << ", on the first visit " << first[i];
                return;
            }
    }

    // The HUD of the started level, once it is up with its banner written.
    engine::Ref<game::InGameScreen> WaitForHud(game::GameplayController& controller) {
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller.GetInGameScreen()); }, 2));
        return controller.GetInGameScreen();
    }

    // The level is lost at once, as the walker's fall ends it; the lose screen's button plays it again. Answers the
    // next visit's controller.
    game::GameplayController* LoseAndRetry(game::GameplayController& controller) {
        controller.EndLevel(false);
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller.EndScreen()); }, 5));
        if (!controller.EndScreen().As<game::LoseScreen>()) return nullptr;
        game.Run(0.4);
        game.Tap(ShippedGame::Centre(*controller.EndScreen().As<game::WinScreen>()->GetButton()));
        return WaitForWorkshop(&controller);
    }
};

// The second visit leaves each banner open, with its closing still to come, when its screen goes: a start pressed
// at once, a loss as soon as the HUD is up. The third visit's banners open, stay and close as the first visit's did.
TEST_F(RetriedLevel, TheMissionBannersOfARetryOpenAndCloseAsOnTheFirstVisit) {
    game.Play();
    game::GameplayController* first = WaitForWorkshop();
    ASSERT_NE(first, nullptr);
    const std::vector<float> workshop = Banner(*first->GetWorkshopScreen(), 5);
    EXPECT_GT(workshop[15], 0.99f) << "the banner shows";
    EXPECT_LT(workshop.back(), 0.01f) << "and closes";
    PressStart(*first);
    engine::Ref<game::InGameScreen> hud = WaitForHud(*first);
    ASSERT_TRUE(hud);
    const std::vector<float> inGame = Banner(*hud, 5);
    EXPECT_GT(inGame[15], 0.99f);
    EXPECT_LT(inGame.back(), 0.01f);

    game::GameplayController* second = LoseAndRetry(*first);
    ASSERT_NE(second, nullptr);
    {
        SCOPED_TRACE("the workshop of the first retry");
        ExpectSameBanner(std::vector(workshop.begin(), workshop.begin() + 5),
                         Banner(*second->GetWorkshopScreen(), 0.5));
    }
    PressStart(*second);
    hud = WaitForHud(*second);
    ASSERT_TRUE(hud);

    game::GameplayController* third = LoseAndRetry(*second);
    ASSERT_NE(third, nullptr);
    {
        SCOPED_TRACE("the workshop of the second retry");
        ExpectSameBanner(workshop, Banner(*third->GetWorkshopScreen(), 5));
    }
    PressStart(*third);
    hud = WaitForHud(*third);
    ASSERT_TRUE(hud);
    {
        SCOPED_TRACE("the in-game screen of the second retry");
        ExpectSameBanner(inGame, Banner(*hud, 5));
    }
}

}  // namespace
