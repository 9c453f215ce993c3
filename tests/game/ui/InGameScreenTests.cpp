// The in-game screen from its shipped template: the mission counter, the aim button held and released by a real
// finger, the movement that keeps the aim button away, the reload countdowns and hand switches with the left hand
// locked and unlocked, the ammunition counters, and the reset of a screen hidden mid-aim before the next level.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "game/combat/weapons/EquipmentRecords.h"
#include "game/ui/ShippedHud.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/InGameScreen.h"

namespace {

using testing_support::ShippedGame;

class InGameScreenTest : public testing_support::ShippedHud {
protected:
    // Shows the screen for a level and lets its opening play.
    engine::Ref<game::InGameScreen> ShowForLevel(int level) {
        levels->SelectLevel(level);
        engine::Ref<game::InGameScreen> shown = Show<game::InGameScreen>(5);
        game.Run(0.5);
        return shown;
    }
    void UnlockLeftHand(const std::string& weapon = "MachineGun") {
        game::EquipmentRecords::Choose(*database, game::EquipmentRecords::LeftHand, weapon);
    }

    // A part of the screen by its path of names under the screen's root.
    engine::SceneObject& Part(const std::string& path) const {
        engine::SceneObject* object = &screen->Object();
        std::istringstream names(path);
        for (std::string name; object && std::getline(names, name, '/');) object = object->FindChild(name);
        if (!object) throw std::invalid_argument("the screen has no " + path);
        return *object;
    }
    bool PartShown(const std::string& path) const { return Shown(Part(path)); }
    engine::ui::Slider& Timer(const std::string& name) const {
        return *Part("Controls/" + name).GetComponent<engine::ui::Slider>();
    }

    void PressAim() {
        game.Down(ShippedGame::Centre(*screen->AimButton()));
        game.Step();
    }
    void ReleaseAim() {
        game.Up(ShippedGame::Centre(*screen->AimButton()));
        game.Step();
    }

    engine::Ref<game::InGameScreen> screen;
};

TEST_F(InGameScreenTest, TheMissionCounterCountsFromTheSecondLevelAndStaysAwayOnTheFirstEvenAfterAiming) {
    screen = ShowForLevel(1);
    EXPECT_FALSE(PartShown("MissionCounter"));
    PressAim();
    game.Run(0.4);
    ReleaseAim();
    game.Run(1.1);
    EXPECT_FALSE(PartShown("MissionCounter"));
    EXPECT_TRUE(Shown(screen->AimButton())) << "the aim is over";

    ui->HideUiElement(screen);
    game.Step();
    EXPECT_EQ(ShowForLevel(3), screen) << "the screen comes back from its pool";
    EXPECT_TRUE(PartShown("MissionCounter"));
    EXPECT_EQ(Part("MissionCounter/Text").GetComponent<engine::ui::Text>()->GetText(), "MISSION 2");
}

TEST_F(InGameScreenTest, HoldingTheAimButtonShowsTheCrosshairAfterAQuarterSecondAndReleasingRestoresTheControls) {
    screen = ShowForLevel(2);
    PressAim();
    EXPECT_TRUE(screen->IsAiming());
    EXPECT_FALSE(Shown(screen->AimButton()));
    EXPECT_FALSE(Shown(screen->SwitchWeapon()));
    EXPECT_FALSE(Shown(screen->ReloadRightHand()));
    EXPECT_FALSE(PartShown("MissionCounter"));
    game.Run(0.2);
    EXPECT_FALSE(PartShown("Crosshair"));
    game.Run(0.1);
    EXPECT_TRUE(PartShown("Crosshair"));

    // The finger lifts where the hidden button was: the release still reaches it.
    ReleaseAim();
    EXPECT_FALSE(screen->IsAiming());
    EXPECT_FALSE(PartShown("Crosshair"));
    game.Run(0.9);
    EXPECT_FALSE(Shown(screen->AimButton()));
    game.Run(0.15);
    EXPECT_TRUE(Shown(screen->AimButton()));
    EXPECT_TRUE(Shown(screen->SwitchWeapon()));
    EXPECT_TRUE(Shown(screen->ReloadRightHand()));
    EXPECT_TRUE(PartShown("MissionCounter"));

    // A quick tap never shows the crosshair, and a new press (here from code: the button is away meanwhile)
    // cancels the pending restore.
    game.Tap(ShippedGame::Centre(*screen->AimButton()), 5);
    game.Run(0.5);
    EXPECT_FALSE(PartShown("Crosshair"));
    screen->EnableAiming();
    game.Run(1.5);
    EXPECT_TRUE(screen->IsAiming());
    EXPECT_FALSE(Shown(screen->SwitchWeapon()));
    EXPECT_TRUE(PartShown("Crosshair"));
}

TEST_F(InGameScreenTest, AnAimReleasedWhileMovingLeavesTheAimButtonAwayUntilTheJoystickIsReleased) {
    screen = ShowForLevel(2);
    PressAim();
    screen->DisableAimButton();  // the joystick's press
    EXPECT_TRUE(screen->IsMotion());
    ReleaseAim();
    game.Run(1.2);
    EXPECT_FALSE(Shown(screen->AimButton()));
    EXPECT_TRUE(Shown(screen->SwitchWeapon()));

    screen->EnableAimButton();  // the joystick's release
    EXPECT_FALSE(screen->IsMotion());
    EXPECT_TRUE(Shown(screen->AimButton()));
}

TEST_F(InGameScreenTest, WithTheLeftHandLockedAReloadSwitchesNothingAndShowsTheReloadIndicator) {
    screen = ShowForLevel(2);
    EXPECT_FALSE(PartShown("Controls/SwitchWeapon/Unlocked"));
    screen->WeaponSwitch("RightHand");
    EXPECT_TRUE(Shown(screen->ReloadRightHand()));
    EXPECT_FALSE(Shown(screen->ReloadLeftHand()));

    screen->Reload("RightHand", 2);
    game.Step();
    EXPECT_TRUE(PartShown("Controls/ReloadIndicator"));
    EXPECT_FALSE(PartShown("Controls/SwitchIndicator"));
    EXPECT_TRUE(PartShown("Controls/SwitchTimer"));
    EXPECT_TRUE(PartShown("Controls/ReloadRightHandTimer"));
    game.Run(0.5);
    EXPECT_TRUE(Shown(screen->ReloadRightHand()));
    EXPECT_FALSE(Shown(screen->ReloadLeftHand()));
    // 1.5 s of countdown in steps of 0.1 every 100 ms, after the first 100 ms.
    EXPECT_NEAR(Timer("ReloadRightHandTimer").Value(), 1.0f, 0.15f);
    game.Run(1.3);
    EXPECT_FALSE(PartShown("Controls/ReloadRightHandTimer"));
    EXPECT_FALSE(PartShown("Controls/SwitchTimer"));
    EXPECT_FALSE(PartShown("Controls/ReloadIndicator"));
}

TEST_F(InGameScreenTest, WithTheLeftHandUnlockedAReloadHandsOverToTheOtherHandsReloadButton) {
    UnlockLeftHand();
    screen = ShowForLevel(2);
    EXPECT_TRUE(PartShown("Controls/SwitchWeapon/Unlocked"));

    screen->Reload("RightHand", 1.5f);
    game.Step();
    EXPECT_TRUE(PartShown("Controls/SwitchIndicator"));
    EXPECT_FALSE(PartShown("Controls/ReloadIndicator"));
    EXPECT_TRUE(Shown(screen->ReloadRightHand())) << "the swap waits 100 ms";
    game.Run(0.12);
    EXPECT_FALSE(Shown(screen->ReloadRightHand()));
    EXPECT_TRUE(Shown(screen->ReloadLeftHand()));
    EXPECT_TRUE(PartShown("Controls/ReloadRightHandTimer")) << "the right hand reloads on";

    // Switching back while aiming shows no reload button until the aim is over, then the remembered one.
    PressAim();
    screen->WeaponSwitch("LeftHand");
    EXPECT_FALSE(Shown(screen->ReloadRightHand()));
    EXPECT_FALSE(Shown(screen->ReloadLeftHand()));
    ReleaseAim();
    game.Run(1.1);
    EXPECT_TRUE(Shown(screen->ReloadRightHand()));
    EXPECT_FALSE(Shown(screen->ReloadLeftHand()));
}

TEST_F(InGameScreenTest, AReloadOfHalfASecondOrLessHidesItsSliderAtTheFirstCheck) {
    screen = ShowForLevel(2);
    for (const float timer : {0.5f, 0.2f}) {
        SCOPED_TRACE(timer);
        screen->Reload("RightHand", timer);
        EXPECT_TRUE(PartShown("Controls/ReloadRightHandTimer"));
        EXPECT_FALSE(PartShown("Controls/SwitchTimer")) << "the switch countdown has nothing to count";
        game.Run(0.05);
        EXPECT_TRUE(PartShown("Controls/ReloadRightHandTimer"));
        game.Run(0.1);
        EXPECT_LE(Timer("ReloadRightHandTimer").Value(), 0.0f);
        EXPECT_FALSE(PartShown("Controls/ReloadRightHandTimer"));
    }
}

TEST_F(InGameScreenTest, TheAmmunitionReachesEveryCounterAndTheReleaseHintShowsOnlyWhileAFireOnReleaseWeaponIsAimed) {
    screen = ShowForLevel(2);
    screen->SetAmmoCounters(7, 30);
    EXPECT_EQ(Part("Weapon/Ammo").GetComponent<engine::ui::Text>()->GetText(), "7/30");
    EXPECT_EQ(Part("Crosshair/Ammo").GetComponent<engine::ui::Text>()->GetText(), "7/30");

    // A fire-on-release weapon held with nothing aimed: no hint over the path and the enemies.
    screen->WeaponRelease(true);
    EXPECT_FALSE(PartShown("ReleaseToShoot"));
    PressAim();
    game.Run(0.1);
    EXPECT_FALSE(PartShown("ReleaseToShoot")) << "with the crosshair, not before it";
    game.Run(0.3);
    EXPECT_TRUE(PartShown("ReleaseToShoot"));
    // The hold-to-fire hand takes over mid-aim, and back.
    screen->WeaponRelease(false);
    EXPECT_FALSE(PartShown("ReleaseToShoot"));
    screen->WeaponRelease(true);
    EXPECT_TRUE(PartShown("ReleaseToShoot"));
    ReleaseAim();
    game.Step();
    EXPECT_FALSE(PartShown("ReleaseToShoot"));
    game.Run(1.5);
    EXPECT_FALSE(PartShown("ReleaseToShoot"));

    // A hold-to-fire weapon aimed: none.
    screen->WeaponRelease(false);
    PressAim();
    game.Run(0.5);
    EXPECT_TRUE(PartShown("Crosshair"));
    EXPECT_FALSE(PartShown("ReleaseToShoot"));
    ReleaseAim();
}

// A level usually ends while the player aims. The pooled screen must start the next level idle: aim button shown,
// and after an aim the right hand's reload button, not the one remembered from the end of the level before.
TEST_F(InGameScreenTest, AScreenHiddenMidAimStartsTheNextLevelIdleWithTheRightHandsReloadButton) {
    UnlockLeftHand();
    screen = ShowForLevel(2);
    screen->WeaponSwitch("RightHand");
    ASSERT_TRUE(Shown(screen->ReloadLeftHand()));
    screen->SetIsTutorial(true);
    PressAim();
    screen->DisableAimButton();
    game.Run(0.5);
    ASSERT_TRUE(screen->IsAiming());

    ui->HideUiElement(screen);  // the level ends, the finger still down
    ReleaseAim();
    game.Step();
    ASSERT_EQ(ShowForLevel(3), screen);
    EXPECT_FALSE(screen->IsAiming());
    EXPECT_FALSE(screen->IsMotion());
    EXPECT_FALSE(screen->IsTutorial());
    EXPECT_FALSE(screen->TempReloadButton());
    EXPECT_TRUE(Shown(screen->AimButton()));
    EXPECT_TRUE(Shown(screen->ReloadRightHand()));
    EXPECT_FALSE(Shown(screen->ReloadLeftHand()));
    EXPECT_FALSE(PartShown("Crosshair"));

    // A walk brings back the reload button of the hand in use, and an aim ends with the aim button back.
    screen->DisableAimButton();
    screen->EnableAimButton();
    EXPECT_TRUE(Shown(screen->ReloadRightHand()));
    EXPECT_FALSE(Shown(screen->ReloadLeftHand()));
    game.Tap(ShippedGame::Centre(*screen->AimButton()));
    game.Run(1.1);
    EXPECT_TRUE(Shown(screen->AimButton()));
    EXPECT_TRUE(Shown(screen->ReloadRightHand()));
    // Not aiming any more, a switch shows the other hand's button at once.
    screen->WeaponSwitch("RightHand");
    EXPECT_TRUE(Shown(screen->ReloadLeftHand()));
}

}  // namespace
