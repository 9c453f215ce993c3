// The small pieces of the level's display from their shipped templates: the mission banner's opening and closing,
// the switch indicator's icon of the other hand, the blood overlay that fades, switches itself off and is found
// again, and the tutorial's two hints.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/ui/ShippedHud.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/BloodScreen.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/MissionPanel.h"
#include "game/ui/hud/SwitchPanel.h"
#include "game/ui/hud/TutorialScreen.h"

namespace {

using testing_support::ShippedGame;

// Shows the shipped in-game screen and works on the panels inside it, or on overlays shown beside
// it. Game time moves only through Run and Step, so the tests can check just before and just after
// a moment.
class HudPanels : public testing_support::ShippedHud {
protected:
    engine::Ref<game::InGameScreen> ShowScreen() {
        engine::Ref<game::InGameScreen> screen = Show<game::InGameScreen>(5);
        game.Run(0.5);
        return screen;
    }
};

// Counted from the first text, the second comes at 1 s. The banner is still shown at 2.9 s,
// closing at 3.1 s and closed at 3.6 s, so the second text does not extend the time.
TEST_F(HudPanels, TheMissionBannerClosesThreeSecondsAfterTheFirstOfTwoTextsAndOpensAgainForTheNext) {
    const engine::Ref<game::InGameScreen> screen = ShowScreen();
    auto* panel = screen->Object().GetComponentInChildren<game::MissionPanel>();
    auto* animator = panel->Object().GetComponent<engine::Animator>();
    auto* text = panel->Object().GetComponentInChildren<engine::ui::Text>();
    auto* group = panel->Object().GetComponent<engine::ui::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0) << "closed until a text comes";

    screen->SetMissionText("FIND THE CONVOY");
    game.Run(1);
    EXPECT_EQ(animator->CurrentState().name, "Shown");
    EXPECT_EQ(group->Alpha(), 1);
    screen->SetMissionText("DESTROY THE CONVOY");
    // The new text replaces the old one at once, without closing the banner in between.
    EXPECT_EQ(text->GetText(), "DESTROY THE CONVOY");
    game.Run(1.9);
    EXPECT_EQ(animator->CurrentState().name, "Shown");
    game.Run(0.2);
    EXPECT_EQ(animator->CurrentState().name, "Close");
    game.Run(0.5);
    EXPECT_EQ(animator->CurrentState().name, "Closed");
    EXPECT_EQ(group->Alpha(), 0);

    // The second text's closing comes while the banner is closed already and is used up there, so the next text
    // stays its full three seconds.
    game.Run(1);
    // This comes at about 4.6 s, after the second text's closing fell due at 4 s. Its own closing
    // is due at about 7.6 s, between the checks at 7.1 s and 8.1 s.
    screen->SetMissionText("MISSION COMPLETE!");
    game.Run(2.5);
    EXPECT_EQ(animator->CurrentState().name, "Shown");
    game.Run(1);
    EXPECT_EQ(animator->CurrentState().name, "Closed");
}

TEST_F(HudPanels, TheSwitchIndicatorShowsTheOtherHandsWeaponAndHidesItselfHalfASecondLater) {
    const engine::Ref<game::InGameScreen> screen = ShowScreen();
    auto* panel = screen->Object().GetComponentInChildren<game::SwitchPanel>(true);
    auto* icon = panel->Object().FindChild("Icon")->GetComponent<engine::ui::Image>();
    struct Case {
        const char* leftHand;
        const char* rightHand;
        const char* currentHand;
        const char* shown;  // the icon's source, or none
    };
    // With the right hand in use the left hand's weapon is shown, and the other way round. The
    // last case has no weapon in the other hand, so the icon is disabled.
    for (const Case& c : {Case{"MachineGun", "Cannon", "RightHand", "Sprites/UI/Items/MachineGun.svg"},
                          Case{"MachineGun", "RailGun", "LeftHand", "Sprites/UI/Items/RailGun.svg"},
                          // Unlocked by a level reward, no weapon chosen yet.
                          Case{"", "Cannon", "RightHand", nullptr}}) {
        SCOPED_TRACE(c.currentHand + std::string(" with ") + c.leftHand);
        // The panel is told only which hand is in use and finds the weapons in the records, so
        // both must be chosen before the icons are set.
        game::EquipmentRecords::Choose(*database, game::EquipmentRecords::LeftHand, c.leftHand);
        game::EquipmentRecords::Choose(*database, game::EquipmentRecords::RightHand, c.rightHand);
        // The panel switched itself off at the end of the case before, so each case has to show it
        // again.
        panel->Object().SetActive(true);
        panel->SetIcons(c.currentHand);
        EXPECT_EQ(icon->Enabled(), c.shown != nullptr);
        if (c.shown) EXPECT_EQ(icon->GetSprite().source, c.shown);
        // The checks at 0.45 s and 0.55 s enclose the half second after which the panel hides.
        game.Run(0.45);
        EXPECT_TRUE(panel->Object().ActiveSelf());
        game.Run(0.1);
        EXPECT_FALSE(panel->Object().ActiveSelf());
    }
}

TEST_F(HudPanels, TheBloodOverlayTakesNoTouchFadesSwitchesItselfOffAndIsFoundAgainForTheNextHit) {
    const engine::Ref<game::InGameScreen> screen = ShowScreen();
    // What the player's health handler does on a hit.
    const auto hit = [&] {
        // An overlay that is already listed is used again, even while switched off; showing a new
        // one is only for the first hit.
        engine::Ref<game::BloodScreen> blood = ui->GetUiElement<game::BloodScreen>();
        if (!blood) blood = Show<game::BloodScreen>(5);
        // Must come before the animation, because the last fade left the object inactive.
        blood->SetActive(true);
        blood->HideAnimation();
        return blood;
    };

    const engine::Ref<game::BloodScreen> blood = hit();
    ASSERT_TRUE(blood);
    EXPECT_EQ(blood->Container()->LayerOrder(), 5);
    auto* group = blood->Object().GetComponent<engine::ui::CanvasGroup>();
    game.Step(3);
    EXPECT_GT(group->Alpha(), 0.8f) << "the hit shows at once";
    // The aim button under the overlay still takes the finger.
    game.Down(ShippedGame::Centre(*screen->AimButton()));
    // The press is handled in the next step, so the aim can be checked only after it.
    game.Step();
    EXPECT_TRUE(screen->IsAiming());
    // Lifts the finger so that the aim does not last into the second hit.
    game.Up(ShippedGame::Centre(*screen->AimButton()));

    game.Run(0.7);
    EXPECT_FALSE(blood->Object().ActiveSelf());
    EXPECT_EQ(ui->GetUiElement<game::BloodScreen>(), blood) << "still listed by its layer";

    // The same object comes back, so repeated hits do not pile up overlays.
    EXPECT_EQ(hit(), blood);
    game.Step(3);
    EXPECT_TRUE(blood->Object().ActiveSelf());
    EXPECT_GT(group->Alpha(), 0.8f);
    game.Run(0.7);
    EXPECT_FALSE(blood->Object().ActiveSelf());
}

// Hidden hints are checked by their own switch. Shown ones are checked through the hierarchy,
// which also fails if a parent is inactive.
TEST_F(HudPanels, TheTutorialsHintsStartHiddenAndFollowTheTutorial) {
    const engine::Ref<game::TutorialScreen> tutorial = Show<game::TutorialScreen>(5);
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(tutorial->MotionHint()->ActiveSelf());
    EXPECT_FALSE(tutorial->AimHint()->ActiveSelf());
    tutorial->TutorMotion(true);
    EXPECT_TRUE(tutorial->MotionHint()->ActiveInHierarchy());
    EXPECT_FALSE(tutorial->AimHint()->ActiveSelf());
    tutorial->TutorMotion(false);
    // Each hint has its own switch, so showing the aim hint alone takes both calls.
    tutorial->TutorAim(true);
    EXPECT_FALSE(tutorial->MotionHint()->ActiveSelf());
    EXPECT_TRUE(tutorial->AimHint()->ActiveInHierarchy());
}

}  // namespace
