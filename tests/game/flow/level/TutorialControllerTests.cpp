// The tutorial: the shipped first level played by touches from the workshop through both hints to the next level,
// and the aim hint's timing around the aim button over the shipped HUD.
#include <gtest/gtest.h>

#include "LevelFixture.h"
#include "engine/scene/World.h"
#include "game/combat/units/Unit.h"
#include "game/flow/level/TutorialController.h"
#include "game/ui/ShippedHud.h"
#include "game/ui/hud/TutorialScreen.h"

namespace {

using level_support::ShippedGame;
using level_support::ShippedLevel;

bool Visible(const engine::Ref<engine::SceneObject>& object) { return object && object->ActiveInHierarchy(); }

// A finger on the joystick's half of the screen.
constexpr engine::Vector2 StickPress{300, 280};

// The shipped first level with its tutorial.
class TutorialLevel : public ShippedLevel {
protected:
    // The level's tutorial once its screen is up with the workshop, both hints hidden.
    game::TutorialController* WaitForTutorial() {
        auto* tutorial = game.Find<game::TutorialController>();
        if (!tutorial) return nullptr;
        EXPECT_TRUE(game.RunUntil([&] { return static_cast<bool>(tutorial->GetTutorialScreen()); }, 1));
        EXPECT_EQ(Shown<game::TutorialScreen>(), 1);
        const engine::Ref<game::TutorialScreen> screen = tutorial->GetTutorialScreen();
        EXPECT_TRUE(screen && !Visible(screen->MotionHint()) && !Visible(screen->AimHint()));
        return tutorial;
    }

    // The chevrons on the tutorial's road.
    engine::Ref<engine::SceneObject> StartChevrons() {
        for (engine::Scene* scene : game.world.Scenes())
            for (engine::SceneObject* root : scene->Roots())
                if (root->Name() == "Start Arrow") return engine::Ref(*root);
        return {};
    }

    // From the start button to the aim step by touches: the motion hint, then the aim button and its hint.
    void TeachMovingThenAiming(game::GameplayController& controller, game::TutorialController& tutorial) {
        const engine::Ref<game::TutorialScreen> screen = tutorial.GetTutorialScreen();
        ASSERT_TRUE(screen);
        // The press on the start button brings the motion hint; the HUD comes without its aim button.
        PressStart(controller);
        EXPECT_TRUE(Visible(screen->MotionHint()));
        ASSERT_TRUE(game.RunUntil([&] { return controller.IsLevelStarted(); }, 2));
        game.Step(2);
        const engine::Ref<game::InGameScreen> hud = controller.GetInGameScreen();
        EXPECT_TRUE(hud->IsTutorial());
        EXPECT_FALSE(Visible(engine::Ref(hud->AimButton()->Object())));

        // The stick's first move takes the motion hint away; the chevrons on the road lead on up it into the
        // aim-step zone, where the walker is stopped and shown the aim button and its hint, and they go.
        const engine::Ref<engine::SceneObject> chevrons = StartChevrons();
        ASSERT_TRUE(Visible(chevrons));
        game.Down(StickPress);
        game.Step();
        game.Move(StickPress + engine::Vector2{0, 120});
        game.Step(2);
        EXPECT_FALSE(Visible(screen->MotionHint()));
        EXPECT_FALSE(Visible(screen->AimHint()));
        EXPECT_FALSE(Visible(engine::Ref(hud->AimButton()->Object())));
        EXPECT_TRUE(Visible(chevrons));
        game.Up(StickPress + engine::Vector2{0, 120});
        game.Run(1);
        EXPECT_FALSE(Visible(screen->AimHint()));
        EXPECT_TRUE(Visible(chevrons)) << "a player who stops short of the zone is still shown the way";
        game.Down(StickPress);
        game.Step();
        game.Move(StickPress + engine::Vector2{0, 120});
        ASSERT_TRUE(game.RunUntil([&] { return Visible(screen->AimHint()); }, 2.5));
        EXPECT_FALSE(Visible(chevrons));
        EXPECT_GT(game.Find<game::Player>()->GetTransform().Position().z, 3.0f);
        EXPECT_FALSE(hud->IsTutorial());
        EXPECT_TRUE(Visible(engine::Ref(hud->AimButton()->Object())));
        EXPECT_EQ(controller.DirectionProvider()->Direction(), engine::Vector2(0));
        game.Up(StickPress);
    }
};

TEST_F(TutorialLevel, TheFirstLevelTeachesMovingThenAimingAndItsTutorialGoesWithIt) {
    testing_support::LogCapture log;
    game.Play();
    game::GameplayController* controller = WaitForWorkshop();
    ASSERT_NE(controller, nullptr);
    game::TutorialController* tutorial = WaitForTutorial();
    ASSERT_NE(tutorial, nullptr);
    TeachMovingThenAiming(*controller, *tutorial);
    const engine::Ref<game::TutorialScreen> screen = tutorial->GetTutorialScreen();
    const engine::Ref<game::InGameScreen> hud = controller->GetInGameScreen();

    // The first fight won ends the tutorial: the hint goes and a release brings nothing back.
    EXPECT_FALSE(tutorial->IsEnded());
    ASSERT_TRUE(game.RunUntil([&] { return KillShownEnemies() > 0; }, 2));
    ASSERT_TRUE(game.RunUntil([&] { return tutorial->IsEnded(); }, 2));
    EXPECT_FALSE(Visible(screen->AimHint()));
    game.Tap(ShippedGame::Centre(*hud->AimButton()));
    game.Run(2.5);
    EXPECT_FALSE(Visible(screen->AimHint()));

    // The next level has no tutorial: its screen goes with the first level's scene, once its last fight is won.
    ASSERT_TRUE(game.RunUntil([&] {
        KillShownEnemies();
        return static_cast<bool>(controller->EndScreen());
    }));
    game.Run(0.4);
    game.Tap(ShippedGame::Centre(*controller->EndScreen().As<game::WinScreen>()->GetButton()));
    ASSERT_NE(WaitForWorkshop(controller), nullptr);
    EXPECT_EQ(Shown<game::TutorialScreen>(), 0);
    EXPECT_EQ(game.Find<game::TutorialController>(), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// "HOLD TO AIM" points at the aim button: a walk hides the button and the hint with it, and the end of the level
// takes the hint away for good, a return still to come after a release included.
TEST_F(TutorialLevel, TheAimHintGoesWithItsButtonOnAWalkAndAtTheLevelsEnd) {
    testing_support::LogCapture log;
    game.Play();
    game::GameplayController* controller = WaitForWorkshop();
    ASSERT_NE(controller, nullptr);
    game::TutorialController* tutorial = WaitForTutorial();
    ASSERT_NE(tutorial, nullptr);
    TeachMovingThenAiming(*controller, *tutorial);
    const engine::Ref<game::TutorialScreen> screen = tutorial->GetTutorialScreen();
    const engine::Ref<game::InGameScreen> hud = controller->GetInGameScreen();
    const engine::Ref<engine::SceneObject> aimButton(hud->AimButton()->Object());
    game.Step(2);
    ASSERT_TRUE(Visible(screen->AimHint()));

    game.Down(StickPress);
    game.Step();
    game.Move(StickPress + engine::Vector2{0, 120});
    game.Step(2);
    EXPECT_TRUE(hud->IsMotion());
    EXPECT_FALSE(Visible(aimButton));
    EXPECT_FALSE(Visible(screen->AimHint()));
    game.Run(1);
    EXPECT_FALSE(Visible(screen->AimHint()));
    game.Up(StickPress + engine::Vector2{0, 120});
    game.Step(2);
    EXPECT_TRUE(Visible(aimButton));
    EXPECT_TRUE(Visible(screen->AimHint()));

    // An aim let go, then the walker falls before the hint's return.
    game.Tap(ShippedGame::Centre(*hud->AimButton()));
    EXPECT_FALSE(Visible(screen->AimHint()));
    game.Find<game::Player>()->Object().GetComponent<game::DamageReceiver>()->ReceiveDamage(100000);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(controller->EndScreen()); }, 5));
    ASSERT_TRUE(controller->EndScreen().As<game::LoseScreen>());
    game.Run(3);
    EXPECT_FALSE(Visible(screen->AimHint()));
    EXPECT_FALSE(Visible(screen->MotionHint()));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The players who fall in the tutorial are the ones who need it most: the lose screen's button brings the whole
// tutorial back, over the pooled tutorial screen, which then comes at once.
TEST_F(TutorialLevel, ATutorialLostAndPlayedAgainFromTheLoseScreenTeachesAgain) {
    testing_support::LogCapture log;
    game.Play();
    game::GameplayController* first = WaitForWorkshop();
    ASSERT_NE(first, nullptr);
    game::TutorialController* tutorial = WaitForTutorial();
    ASSERT_NE(tutorial, nullptr);
    PressStart(*first);
    ASSERT_TRUE(game.RunUntil([&] { return first->IsLevelStarted(); }, 2));
    game.Find<game::Player>()->Object().GetComponent<game::DamageReceiver>()->ReceiveDamage(100000);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(first->EndScreen()); }, 5));
    ASSERT_TRUE(first->EndScreen().As<game::LoseScreen>());
    // The stick never moved: its hint goes with the HUD all the same.
    EXPECT_FALSE(Visible(tutorial->GetTutorialScreen()->MotionHint()));
    game.Run(0.4);
    game.Tap(ShippedGame::Centre(*first->EndScreen().As<game::WinScreen>()->GetButton()));

    game::GameplayController* again = WaitForWorkshop(first);
    ASSERT_NE(again, nullptr);
    tutorial = WaitForTutorial();
    ASSERT_NE(tutorial, nullptr);
    game.Run(1);
    EXPECT_EQ(Shown<game::TutorialScreen>(), 1);
    TeachMovingThenAiming(*again, *tutorial);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// A tutorial over the shipped in-game screen and joystick, without a level: the aim step and the aim hint's return.
class AimHint : public testing_support::ShippedHud {
protected:
    AimHint() {
        hud = Show<game::InGameScreen>(5);
        joystick = Show<game::JoystickController>(1);
        game.Run(0.5);
        engine::SceneObject& marker = game.world.CreateObject("Start Marker");
        startMarker = engine::Ref(marker);
        engine::SceneObject& object = game.world.CreateObject("Tutorial");
        tutorial = &object.AddComponent<game::TutorialController>();
        tutorial->Setup({}, {startMarker});
        game.Find<game::GameScope>()->GetResolver().InjectSceneObject(object);
        EXPECT_TRUE(game.RunUntil([&] { return hud->IsTutorial(); }, 1));
        screen = tutorial->GetTutorialScreen();
    }

    bool HintShown() const { return Visible(screen->AimHint()); }
    engine::Vector2 AimButton() const { return ShippedGame::Centre(*hud->AimButton()); }
    void PressAim() {
        game.Down(AimButton(), 2);
        game.Step();
    }
    void ReleaseAim() {
        game.Up(AimButton(), 2);
        game.Step();
    }

    engine::Ref<game::InGameScreen> hud;
    engine::Ref<game::JoystickController> joystick;
    engine::Ref<engine::SceneObject> startMarker;
    game::TutorialController* tutorial = nullptr;
    engine::Ref<game::TutorialScreen> screen;
};

TEST_F(AimHint, TheFirstStickMoveEndsTheMotionStepOnceEvenATinyOne) {
    EXPECT_FALSE(Visible(engine::Ref(hud->AimButton()->Object())));
    game.Down(StickPress);
    game.Step();
    game.Move(StickPress + engine::Vector2{2, 0});
    game.Step(2);
    ASSERT_GT(joystick->DirectionProvider()->Horizontal(), 0.0f);
    EXPECT_FALSE(startMarker->ActiveSelf());

    // Later moves do nothing more.
    startMarker->SetActive(true);
    game.Move(StickPress + engine::Vector2{0, 80});
    game.Step(2);
    game.Up(StickPress);
    game.Step(2);
    EXPECT_TRUE(startMarker->ActiveSelf());
    EXPECT_FALSE(Visible(engine::Ref(hud->AimButton()->Object())));
    EXPECT_FALSE(HintShown());
}

TEST_F(AimHint, HidesWhileTheAimButtonIsHeldAndComesBackTwoSecondsAfterTheReleaseUnlessWalkingOrAiming) {
    tutorial->NextStep();
    tutorial->NextStep();  // a second call changes nothing
    game.Step();
    ASSERT_TRUE(Visible(engine::Ref(hud->AimButton()->Object())));
    ASSERT_TRUE(HintShown());

    {
        SCOPED_TRACE("standing still");
        PressAim();
        EXPECT_FALSE(HintShown());
        EXPECT_TRUE(hud->IsAiming());
        game.Run(0.5);
        ReleaseAim();
        game.Run(1.9);
        EXPECT_FALSE(HintShown());
        game.Run(0.15);
        EXPECT_TRUE(HintShown());
    }
    {
        SCOPED_TRACE("walking at the release: back only when the walking stops");
        PressAim();
        ReleaseAim();
        hud->DisableAimButton();  // the player walks, as the joystick's press tells the HUD
        game.Run(3);
        EXPECT_FALSE(HintShown());
        hud->EnableAimButton();
        game.Step(2);
        EXPECT_TRUE(HintShown());
    }
    {
        SCOPED_TRACE("aiming again when the two seconds are up");
        PressAim();
        ReleaseAim();
        game.Run(1.2);  // the HUD brings the aim button back a second after a release
        PressAim();
        game.Run(1.5);
        EXPECT_FALSE(HintShown());
        ReleaseAim();
        game.Run(2.1);
        EXPECT_TRUE(HintShown());
    }
}

TEST_F(AimHint, TheEndOfTheTutorialStopsAPendingReturnButNotOneThatWaitsForThePlayerToStop) {
    tutorial->NextStep();
    game.Step();
    {
        SCOPED_TRACE("the two seconds still running");
        PressAim();
        ReleaseAim();
        game.Run(1);
        tutorial->EnemyKilled();
        game.Run(1.5);
        EXPECT_FALSE(HintShown());
    }
    {
        SCOPED_TRACE("waiting for the stop");
        // A fresh tutorial step over the same HUD, its release made while walking.
        tutorial->Object().Destroy();
        game.Step();
        engine::SceneObject& object = game.world.CreateObject("Tutorial 2");
        auto& second = object.AddComponent<game::TutorialController>();
        game.Find<game::GameScope>()->GetResolver().InjectSceneObject(object);
        ASSERT_TRUE(game.RunUntil([&] { return hud->IsTutorial(); }, 1));
        const engine::Ref<game::TutorialScreen> secondScreen = second.GetTutorialScreen();
        second.NextStep();
        game.Step();
        PressAim();
        ReleaseAim();
        hud->DisableAimButton();
        game.Run(2.5);
        second.EnemyKilled();
        second.EnemyKilled();
        EXPECT_FALSE(Visible(secondScreen->AimHint()));
        hud->EnableAimButton();
        game.Step(2);
        EXPECT_TRUE(Visible(secondScreen->AimHint()));
        // Ended: the aim button no longer touches the hint, which only goes while its button is hidden for the aim
        // and is back with the button, without the two seconds' wait.
        PressAim();
        EXPECT_FALSE(Visible(engine::Ref(hud->AimButton()->Object())));
        EXPECT_FALSE(Visible(secondScreen->AimHint()));
        ReleaseAim();
        ASSERT_TRUE(game.RunUntil([&] { return Visible(engine::Ref(hud->AimButton()->Object())); }, 1.5));
        game.Step();
        EXPECT_TRUE(Visible(secondScreen->AimHint()));
    }
}

TEST_F(AimHint, AnAimStepAskedBeforeTheHudIsUpTakesPlaceWithItAndTheScreenGoesWithTheTutorial) {
    // The HUD goes (a level's end) and a new tutorial is asked for its aim step before the HUD is back.
    tutorial->Object().Destroy();
    ui->HideUiElement(hud);
    ui->HideUiElement(joystick);
    game.Step();
    EXPECT_EQ(ui->GetUiElement<game::TutorialScreen>(), engine::Ref<game::TutorialScreen>());

    engine::SceneObject& object = game.world.CreateObject("Early");
    auto& early = object.AddComponent<game::TutorialController>();
    game.Find<game::GameScope>()->GetResolver().InjectSceneObject(object);
    early.NextStep();
    game.Run(0.5);
    hud = Show<game::InGameScreen>(5);
    joystick = Show<game::JoystickController>(1);
    game.Step(3);
    EXPECT_FALSE(hud->IsTutorial());
    EXPECT_TRUE(Visible(engine::Ref(hud->AimButton()->Object())));
    EXPECT_TRUE(Visible(early.GetTutorialScreen()->AimHint()));

    object.SetActive(false);
    EXPECT_EQ(ui->GetUiElement<game::TutorialScreen>(), engine::Ref<game::TutorialScreen>());
}

}  // namespace
