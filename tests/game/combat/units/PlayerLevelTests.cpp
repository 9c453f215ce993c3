// The walker in the shipped outpost level, played by fingers: the joystick walks it relative to the camera with its
// walk clip while the aim button hides, and the aim button starts the aim: the start-aim marker, the pivot swung to
// the track camera and turned by drags, the aiming marker and the aim camera half a second later.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "game/combat/units/DamageReceivers.h"
#include "game/combat/units/EnemyController.h"
#include "game/combat/units/PlayerController.h"
#include "game/combat/units/Unit.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/data/DataManager.h"
#include "game/flow/camera/CameraController.h"
#include "game/flow/level/GameplayController.h"
#include "game/flow/level/TutorialController.h"
#include "game/progression/levels/LoadingManager.h"
#include "game/ui/framework/Button.h"
#include "game/ui/hud/InGameScreen.h"
#include "game/ui/hud/TargetPointer.h"
#include "game/ui/workshop/WorkshopScreen.h"
#include "support/ShippedGame.h"

namespace {

using testing_support::ShippedGame;

class OutpostPlayer : public ::testing::Test {
protected:
    // Plays the game up to the running level: the workshop's start button pressed, the in-game screen up and the
    // start camera gone.
    void StartLevel() {
        game.Play();
        ASSERT_TRUE(game.RunUntil([&] {
            gameplay = game.Find<game::GameplayController>();
            return gameplay && gameplay->IsConstructed() &&
                   !game.Find<game::GameScope>()->GetResolver().Resolve<game::LoadingManager>().IsLoading();
        }));
        game.Run(0.5);
        game.Tap(ShippedGame::Centre(*gameplay->GetWorkshopScreen()->StartMission()));
        ASSERT_TRUE(game.RunUntil([&] { return gameplay->IsLevelStarted(); }, 2));
        // The first level is the tutorial, which keeps the aim button until its aim step: these tests take it at once.
        if (auto* tutorial = game.Find<game::TutorialController>()) tutorial->NextStep();
        game.Run(1.0);  // the brain's blend from the start camera to the track camera
        player = game.Find<game::Player>();
        controller = game.Find<game::units::PlayerController>();
        cameras = game.Find<game::CameraController>();
        brain = game.Find<engine::CameraBrain>();
        ASSERT_TRUE(player && controller && cameras && brain);
        pivot = player->GetTransform().Find("Aim Pivot");
        ASSERT_NE(pivot, nullptr);
    }

    // A soldier of the level who walks (not a rider), still hidden by his spot.
    engine::SceneObject* SoldierOnFoot() {
        engine::SceneObject* soldier = nullptr;
        for (engine::Scene* scene : game.world.Scenes())
            for (engine::SceneObject* root : scene->Roots())
                for (auto* controller : root->GetComponentsInChildren<game::EnemyController>(true))
                    if (auto* agent = controller->Object().GetComponent<engine::NavMeshAgent>();
                        agent && agent->Enabled())
                        soldier = &controller->Object();
        return soldier;
    }

    engine::VirtualCamera* Camera(const char* path) {
        engine::Transform* found = cameras->GetTransform().Find(path);
        return found ? found->Object().GetComponent<engine::VirtualCamera>() : nullptr;
    }
    template <class Marker>
    bool Has() {
        return player->ContainAttribute<game::EffectsTag, Marker>();
    }
    game::InGameScreen& Screen() { return *gameplay->GetInGameScreen(); }
    engine::Vector2 AimButton() { return ShippedGame::Centre(*Screen().AimButton()); }
    bool AimButtonShown() { return Screen().AimButton()->Object().ActiveInHierarchy(); }

    ShippedGame game;
    game::GameplayController* gameplay = nullptr;
    game::Player* player = nullptr;
    game::units::PlayerController* controller = nullptr;
    game::CameraController* cameras = nullptr;
    engine::CameraBrain* brain = nullptr;
    engine::Transform* pivot = nullptr;
};

TEST_F(OutpostPlayer, TheJoystickWalksTheWalkerRelativeToTheCameraWithItsWalkClipWhileTheAimButtonHides) {
    StartLevel();
    EXPECT_FALSE(Camera("Start")->Object().ActiveSelf()) << "the intro's camera is gone";
    EXPECT_EQ(brain->ActiveCamera(), Camera("Track")) << "the track camera follows the standing walker";
    EXPECT_TRUE(AimButtonShown());
    const engine::Vector3 start = player->GetTransform().Position();
    const engine::Vector3 cameraForward = Camera("Track")->GetTransform().Forward();

    // A thumb on the left half pushes the stick all the way up.
    const engine::Vector2 press{250, 250};
    game.Down(press);
    game.Step();
    EXPECT_FALSE(AimButtonShown()) << "the joystick's press hides the aim button";
    game.Move(press + engine::Vector2{0, 200});
    game.Run(2.0);

    EXPECT_TRUE(Has<game::MoveEffectAttribute>());
    EXPECT_EQ(brain->ActiveCamera(), Camera("Base Arm/Base")) << "the base camera holds the heading while walking";
    engine::Animator& animator = *player->Object().GetComponent<engine::Animator>();
    EXPECT_TRUE(animator.GetBool("IsMotion"));
    EXPECT_NEAR(animator.GetFloat("Motion Speed"), 1.0f, 0.01f);
    const engine::Vector3 walked = player->GetTransform().Position() - start;
    const engine::Vector3 ahead = glm::normalize(engine::Vector3(cameraForward.x, 0, cameraForward.z));
    // Walking speed 2.6 for two seconds, up the screen, on the ground.
    EXPECT_NEAR(glm::dot(walked, ahead), 2.6f * 2.0f, 0.3f);
    EXPECT_NEAR(walked.y, 0.0f, 0.1f);
    EXPECT_GT(glm::dot(player->GetTransform().Forward(), ahead), 0.99f) << "the walker faces its way";

    // Lifting the thumb stops the walk, gives the track camera back and brings the aim button again.
    game.Up(press + engine::Vector2{0, 200});
    game.Step(2);
    const engine::Vector3 stopped = player->GetTransform().Position();
    EXPECT_FALSE(Has<game::MoveEffectAttribute>());
    EXPECT_FALSE(animator.GetBool("IsMotion"));
    EXPECT_TRUE(AimButtonShown());
    game.Run(0.5);
    EXPECT_EQ(player->GetTransform().Position(), stopped);
    EXPECT_EQ(brain->ActiveCamera(), Camera("Track"));
}

TEST_F(OutpostPlayer, TheAimButtonSwingsThePivotBringsTheAimCameraAfterHalfASecondAndDragsTurnIt) {
    StartLevel();
    const float trackYaw = Camera("Track")->GetTransform().EulerAngles().y;

    // The press: the start-aim marker at once, the aim-centre camera with it, the aim itself not yet.
    game.Down(AimButton(), 1);
    game.Step();
    EXPECT_TRUE(Has<game::StartAimEffectAttribute>());
    EXPECT_TRUE(Camera("Aim Centre")->Object().ActiveSelf());
    EXPECT_FALSE(Has<game::AimingEffectAttribute>());
    game.Run(0.4);
    EXPECT_FALSE(Has<game::AimingEffectAttribute>());
    EXPECT_FALSE(Camera("Aim")->Object().ActiveSelf());
    game.Run(0.2);
    EXPECT_TRUE(Has<game::AimingEffectAttribute>()) << "aiming half a second after the press";
    EXPECT_TRUE(Camera("Aim")->Object().ActiveSelf());
    EXPECT_EQ(brain->ActiveCamera(), Camera("Aim"));
    EXPECT_NEAR(std::abs(engine::Maths::DeltaAngle(pivot->EulerAngles().y, trackYaw)), 0.0f, 0.5f)
        << "the pivot has swung to the track camera's heading";

    // A second finger drags across the screen: a full width turns the aim by the step times the sense, 100 degrees.
    const engine::Vector2 from{700, 400};
    const engine::Vector3 beforeDown = pivot->LocalEulerAngles();
    game.Down(from, 2);
    game.Step();
    const engine::Vector3 afterDown = pivot->LocalEulerAngles();
    EXPECT_NEAR(engine::Maths::DeltaAngle(beforeDown.x, afterDown.x), 0.0f, 0.01f) << "a touch-down turns nothing";
    EXPECT_NEAR(engine::Maths::DeltaAngle(beforeDown.y, afterDown.y), 0.0f, 0.01f) << "a touch-down turns nothing";
    const float before = pivot->LocalEulerAngles().y;
    for (int i = 1; i <= 8; ++i) {
        game.Move(from + engine::Vector2{16.0f * static_cast<float>(i), 0}, 2);
        game.Step();
    }
    const float turned = engine::Maths::DeltaAngle(before, pivot->LocalEulerAngles().y);
    EXPECT_NEAR(turned, 100.0f * 128.0f / 1280.0f, 0.5f);
    game.Up(from + engine::Vector2{128, 0}, 2);
    game.Step();

    // The release ends the aim at once; the aim-centre camera goes a quarter second later and the pivot swings home.
    game.Up(AimButton(), 1);
    game.Step();
    EXPECT_FALSE(Has<game::StartAimEffectAttribute>());
    EXPECT_FALSE(Has<game::AimingEffectAttribute>());
    EXPECT_FALSE(Camera("Aim")->Object().ActiveSelf());
    EXPECT_TRUE(Camera("Aim Centre")->Object().ActiveSelf());
    game.Run(0.3);
    EXPECT_FALSE(Camera("Aim Centre")->Object().ActiveSelf());
    game.Run(0.6);
    EXPECT_NEAR(std::abs(engine::Maths::DeltaAngle(pivot->LocalEulerAngles().y, 0)), 0.0f, 0.5f);
    EXPECT_EQ(brain->ActiveCamera(), Camera("Track"));
}

TEST_F(OutpostPlayer, TheAimButtonCentresTheBaseCameraOnTheTrackCameraBeforeTheStartAimMarkerComes) {
    StartLevel();
    // The base camera left turned away from the track camera's heading, as a walk leaves it.
    engine::Transform& base = Camera("Base Arm/Base")->GetTransform();
    const engine::Transform& track = Camera("Track")->GetTransform();
    base.SetRotation(track.Rotation() * glm::angleAxis(glm::radians(40.0f), engine::Vector3{0, 1, 0}));
    // What the start-aim marker finds when it arrives: the base camera's turn away from the track camera.
    struct Watch {
        const engine::Transform* base;
        const engine::Transform* track;
        float offset = -1;
        void Added(const std::shared_ptr<game::ITag>&, const std::shared_ptr<game::IAttribute>& attribute) {
            if (std::dynamic_pointer_cast<game::StartAimEffectAttribute>(attribute))
                offset = glm::degrees(glm::angle(glm::inverse(track->Rotation()) * base->Rotation()));
        }
    } watch{&base, &track};
    player->OnAttributeAdded().Subscribe(&watch, &Watch::Added);
    game.Down(AimButton(), 1);
    game.Step();
    player->OnAttributeAdded().Unsubscribe(&watch, &Watch::Added);
    ASSERT_GE(watch.offset, 0.0f) << "the press adds the start-aim marker";
    EXPECT_NEAR(watch.offset, 0.0f, 0.01f);
}

TEST_F(OutpostPlayer, ATapOnTheAimButtonNeverAimsAndStillEndsTheAim) {
    StartLevel();
    game.Down(AimButton(), 1);
    game.Run(0.2);
    game.Up(AimButton(), 1);
    bool aimed = false;
    for (int frame = 0; frame < 60; ++frame) {
        aimed = aimed || Has<game::AimingEffectAttribute>() || Camera("Aim")->Object().ActiveSelf();
        game.Step();
    }
    EXPECT_FALSE(aimed);
    EXPECT_FALSE(Camera("Aim Centre")->Object().ActiveSelf());
}

TEST_F(OutpostPlayer, TheWalkerIsPublishedWithItsEyeStandsOnTheMeshAndOnThePlayerLayer) {
    StartLevel();
    game::DataManager& data = game.Find<game::GameScope>()->GetResolver().Resolve<game::DataManager>();
    EXPECT_EQ(data.GetData<engine::Object>("Player").As<game::Player>().Get(), player);
    // The eye is a transform, published in the transform bucket that the target pointers read.
    EXPECT_EQ(data.GetData<engine::Transform>("PlayerEye").As<engine::Transform>().Get(),
              player->GetTransform().Find("Eye"));
    EXPECT_FALSE(data.GetData<engine::Object>("PlayerEye"));
    EXPECT_EQ(player->Object().Layer(), 8);
    EXPECT_EQ(player->Object().GetComponent<engine::CapsuleCollider>()->Layer(), 8);
    EXPECT_TRUE(controller->NavigationAgent()->IsOnNavMesh());
    EXPECT_TRUE(player->GetTransform().Find("Hips/Torso/RightArm/RightMount"));
    EXPECT_TRUE(player->GetTransform().Find("Hips/Torso/LeftArm/LeftMount"));
}

TEST_F(OutpostPlayer, TheWalkersTreadCrushesASoldierItWalksIntoAndNoShotMeetsIt) {
    StartLevel();
    // A soldier of the level, shown at 3 m before the walker: out of its tread.
    engine::SceneObject* soldier = SoldierOnFoot();
    ASSERT_NE(soldier, nullptr);
    engine::SceneObject& unit = *soldier;
    const engine::Vector3 walker = player->GetTransform().Position();
    const engine::Vector3 ahead =
        glm::normalize(engine::Vector3(player->GetTransform().Forward().x, 0, player->GetTransform().Forward().z));
    unit.SetActive(true);
    unit.GetTransform().SetPosition(walker + ahead * 3.0f);
    game.Run(0.5);
    const auto dead = [&] {
        return unit.GetComponent<game::Enemy>()->CheckEffectsAttribute<game::DeathEffectAttribute>();
    };
    EXPECT_FALSE(dead());

    // No shot meets the tread: a ray at the walker's feet from beside it, on the layers that the enemies' guns
    // look for and by the default ones, meets its hull.
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast(walker + ahead * 0.75f + engine::Vector3(0, 0.05f, 0), -ahead, hit, 2.0f,
                                         engine::LayerMask::Of(8) | engine::LayerMask::Of(12)));
    EXPECT_EQ(&hit.collider->Object(), &player->Object());
    ASSERT_TRUE(engine::Physics::Raycast(walker + ahead * 0.75f + engine::Vector3(0, 0.05f, 0), -ahead, hit, 2.0f));
    EXPECT_EQ(&hit.collider->Object(), &player->Object());

    // At arm's length the walker's tread has him.
    unit.GetTransform().SetPosition(walker + ahead * 1.05f);
    game.Run(0.2);
    EXPECT_TRUE(dead());
}

TEST_F(OutpostPlayer, AnEnemyBesideTheWalkerOutOfViewIsPointedAtOnTheScreensEdge) {
    StartLevel();
    engine::SceneObject* soldier = SoldierOnFoot();
    ASSERT_NE(soldier, nullptr);
    auto* pointer = soldier->GetComponentInChildren<game::TargetPointer>(true);
    ASSERT_NE(pointer, nullptr);
    engine::SceneObject& marker = *pointer->Marker();
    const engine::Transform& view = Camera("Track")->GetTransform();
    const engine::Vector3 right = glm::normalize(engine::Vector3(view.Right().x, 0, view.Right().z));
    const engine::Vector3 ahead = glm::normalize(engine::Vector3(view.Forward().x, 0, view.Forward().z));
    const engine::Vector3 walker = player->GetTransform().Position();
    const auto centre = [&] {
        const auto corners = marker.GetComponent<engine::ui::RectTransform>()->WorldCorners();
        return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    };

    // Fifteen metres to the walker's right, out of the view: the marker sits on the right edge, turned to it, and
    // fades in.
    soldier->SetActive(true);
    soldier->GetTransform().SetPosition(walker + right * 15.0f);
    game.Run(1.5);
    ASSERT_TRUE(marker.ActiveInHierarchy());
    EXPECT_NEAR(centre().x, 1280, 2);
    EXPECT_GT(centre().y, 0);
    EXPECT_LT(centre().y, 720);
    EXPECT_NEAR(std::fmod(marker.GetTransform().LocalEulerAngles().z + 360, 360), 270, 0.01);
    EXPECT_NEAR(marker.GetComponent<engine::ui::CanvasGroup>()->Alpha(), 1, 1e-3);
    // In view before the walker, none.
    soldier->GetTransform().SetPosition(walker + ahead * 15.0f);
    game.Step(2);
    EXPECT_FALSE(marker.ActiveInHierarchy());
}

TEST_F(OutpostPlayer, AWalkerThatDiesPlaysItsDeathAndStopsWhereItFallsWhileTheStickIsStillPushed) {
    StartLevel();
    const engine::Vector2 press{250, 250};
    game.Down(press);
    game.Step();
    game.Move(press + engine::Vector2{0, 200});
    game.Run(0.5);
    ASSERT_TRUE(Has<game::MoveEffectAttribute>());

    player->Object().GetComponent<game::DamageReceiver>()->ReceiveDamage(1000);
    game.Step();
    ASSERT_TRUE(Has<game::DeathEffectAttribute>());
    const engine::Vector3 fallen = player->GetTransform().Position();
    const engine::Quaternion facing = player->GetTransform().Rotation();
    game.Move(press + engine::Vector2{200, 0});
    game.Run(0.5);
    EXPECT_EQ(player->GetTransform().Position(), fallen);
    EXPECT_EQ(player->GetTransform().Rotation(), facing);
    EXPECT_TRUE(player->Object().GetComponent<engine::Animator>()->CurrentState().IsName("Death"))
        << "the death sets the animator's Death trigger";
    EXPECT_TRUE(Has<game::MoveEffectAttribute>()) << "the move direction keeps its last value until the release";
    game.Up(press + engine::Vector2{200, 0});
    game.Step(2);
    EXPECT_FALSE(Has<game::MoveEffectAttribute>());
}

}  // namespace
