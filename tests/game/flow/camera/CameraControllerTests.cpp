/*
 * Drives the camera controller of the authored rig through its public calls and reads the outcome
 * from camera priorities, poses, fields of view and the brain's active camera. Each test builds
 * its own RigScene and must call Load before it uses the camera pointers, which are null until
 * then. Time passes only when a test steps the world, so waits, blends and zoom steps are counted
 * in frames or physics steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RigScene.h"
#include "engine/base/Maths.h"
#include "game/flow/level/GameplayController.h"

namespace {

using camera_support::RigScene;
using engine::Vector3;
using engine::Maths::DeltaAngle;

constexpr const char* GameplayKey = "GameplayController";

// A gameplay controller on an object that stays inactive: only its level-start callbacks are raised here.
game::GameplayController& Gameplay(RigScene& r) {
    engine::SceneObject& o = r.t.Make("Gameplay");
    o.SetActive(false);
    return o.AddComponent<game::GameplayController>();
}

TEST(CameraController, SwitchesTheStartCameraOff250msAfterTheLevelStartsWhicheverWasPublishedFirst) {
    for (const bool publishedFirst : {true, false}) {
        SCOPED_TRACE(publishedFirst ? "published before the rig" : "published after the rig");
        RigScene r;
        game::GameplayController& gameplay = Gameplay(r);
        // The key is typed as a plain Object, so something of another type can be stored under it
        // and the controller has to check what it gets.
        if (publishedFirst) r.data->SetData<engine::Object>(GameplayKey, gameplay);
        r.Load();
        if (!publishedFirst) {
            // Anything else under the key is no controller.
            r.data->SetData<engine::Object>(GameplayKey, r.Box({0, 0, 0}, 0));
            EXPECT_EQ(r.controller->Gameplay(), nullptr);
            r.data->SetData<engine::Object>(GameplayKey, gameplay);
        }
        ASSERT_EQ(r.controller->Gameplay(), &gameplay);
        r.t.Step();
        EXPECT_EQ(r.brain->ActiveCamera(), r.start);

        gameplay.OnLevelStarted.Raise();
        EXPECT_FALSE(gameplay.OnLevelStarted.HasSubscribers());  // once only
        // 230 ms stays short of the 250 ms delay and the next 20 ms reach it, so the moment of the
        // switch-off is pinned from both sides.
        r.t.Run(230);                                            // fourteen frames
        EXPECT_TRUE(r.start->Object().ActiveSelf());
        r.t.Run(20);
        EXPECT_FALSE(r.start->Object().ActiveSelf());
        r.t.Step();
        EXPECT_EQ(r.brain->ActiveCamera(), r.track);
        EXPECT_TRUE(r.brain->IsBlending());

        // Later publications are no longer followed.
        game::GameplayController& next = Gameplay(r);
        r.data->SetData<engine::Object>(GameplayKey, next);
        EXPECT_EQ(r.controller->Gameplay(), &gameplay);
        EXPECT_FALSE(next.OnLevelStarted.HasSubscribers());
    }
}

TEST(CameraController, HandsOverToTheBaseCameraWhileWalkingOnceTheBrainHasBlendedAndBackOnStanding) {
    RigScene r;
    r.Load();
    r.t.Step();
    r.start->Object().SetActive(false);
    r.t.Step();
    ASSERT_TRUE(r.brain->IsBlending());

    engine::Task<> motion = r.controller->StartMotion();
    r.t.Step(10);
    EXPECT_FALSE(motion.IsDone());
    EXPECT_EQ(r.base->Priority(), 2);
    while (r.brain->IsBlending()) r.t.Step();
    r.t.Step();
    EXPECT_TRUE(motion.IsDone());
    // The brain is steered by priority: 5 against 1 puts the base camera above the track camera,
    // and StopMotion goes back to the authored 2 against 3.
    EXPECT_EQ(r.base->Priority(), 5);
    EXPECT_EQ(r.track->Priority(), 1);
    // Centred on the track camera first.
    const Vector3 gap = r.base->GetTransform().Position() - r.track->GetTransform().Position();
    EXPECT_LT(glm::length(gap), 1e-4f);
    EXPECT_LT(engine::Maths::Angle(r.base->GetTransform().Rotation(), r.track->GetTransform().Rotation()), 0.01f);
    r.t.Step();
    EXPECT_EQ(r.brain->ActiveCamera(), r.base);

    r.controller->StopMotion();
    EXPECT_EQ(r.base->Priority(), 2);
    EXPECT_EQ(r.track->Priority(), 3);
    r.t.Step();
    EXPECT_EQ(r.brain->ActiveCamera(), r.track);

    // Without a blend in progress the hand-over is immediate.
    while (r.brain->IsBlending()) r.t.Step();
    motion = r.controller->StartMotion();
    EXPECT_TRUE(motion.IsDone());
    EXPECT_EQ(r.base->Priority(), 5);
}

TEST(CameraController, TurnsTheBaseCameraAShareOfTheWaySetByThePhysicsStep) {
    struct Case {
        float step, share;
    };
    // The expected share is the physics step times 1.5, held at 1: 0.02 gives 0.03 and 0.2 gives
    // 0.3, while 0.667 gives 1.0005 and is cut to 1. With the authored force of 45 the first case
    // turns the camera by 45 * 0.03 = 1.35 degrees.
    for (const Case& c : {Case{0.02f, 0.03f}, Case{0.2f, 0.3f}, Case{0.667f, 1}, Case{1, 1}}) {
        SCOPED_TRACE(c.step);
        RigScene r;
        r.Load();
        r.track->GetTransform().SetEulerAngles({15, 0, 0});
        // Centring takes over the track camera's rotation, so the base camera starts at pitch 15
        // and yaw 0 and the turn can be read straight from its yaw.
        r.controller->BasicCameraCentre();
        r.t.world.GetTime().fixedDeltaTime = c.step;
        r.controller->BasicCameraRotate({1, 0.5f});  // the vertical axis turns nothing
        const Vector3 angles = r.base->GetTransform().LocalEulerAngles();
        EXPECT_NEAR(angles.y, 45 * c.share, 1e-3f);
        EXPECT_NEAR(angles.x, 15, 1e-3f);
        EXPECT_NEAR(DeltaAngle(angles.z, 0), 0, 1e-3f);
    }
}

TEST(CameraController, TurnsTheBaseCameraAcrossYawZeroTheShortWayRound) {
    // Angles read back in [0, 360): turning right from 350 to 35, or left from 10 to 325, crosses 0.
    struct Case {
        float yaw, horizontal, target;
    };
    // The targets lie 45 degrees from the centred yaw: 350 + 45 = 395 reads 35, and 10 - 45 = -35
    // reads 325.
    for (const Case& c : {Case{350, 1, 35}, Case{10, -1, 325}}) {
        SCOPED_TRACE(c.yaw);
        RigScene r;
        r.Load();
        r.track->GetTransform().SetEulerAngles({0, c.yaw, 0});
        r.controller->BasicCameraCentre();
        float yaw = r.base->GetTransform().LocalEulerAngles().y;
        // Each call covers 0.03 of what is left to a target that stays fixed by the centred yaw.
        // After 300 calls about 0.0001 (0.97 to the power of 300) of the 45 degrees remains,
        // roughly 0.005, which is inside the final tolerance of 0.01.
        for (int call = 0; call < 300; ++call) {
            r.controller->BasicCameraRotate({c.horizontal, 0});
            const Vector3 angles = r.base->GetTransform().LocalEulerAngles();
            const float turn = DeltaAngle(yaw, angles.y);
            // The long way round would be 315 degrees with a first turn of 9.45, far over this
            // limit of 1.35.
            ASSERT_LE(std::abs(turn), 45 * 0.03f + 1e-3f) << "call " << call;
            ASSERT_GE(turn * c.horizontal, -1e-3f) << "call " << call;
            ASSERT_NEAR(DeltaAngle(angles.x, 0), 0, 1e-3f) << "call " << call;
            yaw = angles.y;
        }
        EXPECT_NEAR(DeltaAngle(yaw, c.target), 0, 0.01f);
    }
}

TEST(CameraController, PlacesTheAimCameraAtTheAimCentreWhichThenFollowsItUntilTheAimEnds) {
    RigScene r;
    r.Load();
    r.controller->AimCameraEnable(true);
    EXPECT_TRUE(r.aimCenter->Object().ActiveSelf());
    r.aimCenter->GetTransform().SetLocalEulerAngles({0, 20, 0});  // the aim rotation turns it
    // Aim copies the pose the aim centre has at this moment, so the turn to yaw 20 has to come
    // before it.
    r.controller->Aim(true);
    EXPECT_TRUE(r.aim->Object().ActiveSelf());
    EXPECT_LT(glm::length(r.aim->GetTransform().Position() - Vector3(0, 1.5f, 0)), 1e-4f);
    EXPECT_NEAR(r.aim->GetTransform().EulerAngles().y, 20, 1e-3f);

    r.aim->GetTransform().SetPositionAndRotation({1, 2, 3}, engine::Maths::FromEuler({0, 30, 0}));
    r.t.Step();
    EXPECT_LT(glm::length(r.aimCenter->GetTransform().Position() - Vector3(1, 2, 3)), 1e-4f);
    EXPECT_NEAR(r.aimCenter->GetTransform().EulerAngles().y, 30, 1e-3f);
    EXPECT_EQ(r.brain->ActiveCamera(), r.aim);

    r.controller->Aim(false);
    r.controller->AimCameraEnable(false);
    EXPECT_FALSE(r.aim->Object().ActiveSelf());
    EXPECT_FALSE(r.aimCenter->Object().ActiveSelf());
    r.aim->GetTransform().SetPosition({5, 5, 5});
    r.t.Step();
    EXPECT_LT(glm::length(r.aimCenter->GetTransform().Position() - Vector3(1, 2, 3)), 1e-4f);

    // The next aim starts from where the aim centre began.
    r.controller->AimCameraEnable(true);
    EXPECT_LT(glm::length(r.aimCenter->GetTransform().LocalPosition() - Vector3(0, 1.5f, 0)), 1e-4f);
    EXPECT_NEAR(DeltaAngle(r.aimCenter->GetTransform().LocalEulerAngles().y, 0), 0, 1e-3f);
}

// Starts aiming at whatever is in front of the aim centre, with the zoom check running.
engine::Task<> StartAiming(RigScene& r) {
    r.controller->AimCameraEnable(true);
    r.controller->Aim(true);
    // With an enemy already under the aim the check takes its first zoom step at once, which is
    // why the field of view reads 57 before a physics step has run.
    return r.controller->CheckZoom();
}

// Returns one value more than the steps asked for: the first is read before they run.
std::vector<float> ZoomOverPhysicsSteps(RigScene& r, int steps) {
    std::vector<float> fields{r.aim->FieldOfView()};
    for (int i = 0; i < steps; ++i) {
        r.PhysicsStep();
        fields.push_back(r.aim->FieldOfView());
    }
    return fields;
}

TEST(CameraController, ZoomsInAStepPerPhysicsStepWhileAnEnemyIsUnderTheAimAndOutOtherwise) {
    RigScene r;
    r.Load();
    // The box stands 10 in front of the aim centre, at its height of 1.5, and on layer 9, the one
    // bit set in the authored mask of 512.
    engine::SceneObject& enemy = r.Box({0, 1.5f, 10}, 9);
    engine::Task<> check = StartAiming(r);
    // From 60 by 3 toward 35: nine steps, the last one past the bound to 33.
    EXPECT_EQ(ZoomOverPhysicsSteps(r, 10), (std::vector<float>{57, 54, 51, 48, 45, 42, 39, 36, 33, 33, 33}));
    EXPECT_TRUE(r.controller->IsZoom());

    // Something on another layer under the aim zooms out, as nothing does.
    enemy.SetLayer(0);
    r.t.Step();
    EXPECT_FALSE(r.controller->IsZoom());
    r.PhysicsStep();
    EXPECT_EQ(ZoomOverPhysicsSteps(r, 9), (std::vector<float>{39, 42, 45, 48, 51, 54, 57, 60, 60, 60}));

    // Leaving the aim ends the check at its next frame.
    enemy.SetLayer(9);
    r.controller->AimCameraEnable(false);
    r.t.Step();
    EXPECT_TRUE(check.IsDone());
    EXPECT_EQ(ZoomOverPhysicsSteps(r, 2), (std::vector<float>{60, 60, 60}));
}

TEST(CameraController, AZoomThatTurnsBackAndAgainBetweenTwoPhysicsStepsStepsOnlyOnce) {
    RigScene r;
    r.Load();
    engine::SceneObject& enemy = r.Box({0, 1.5f, 10}, 9);
    StartAiming(r);
    ASSERT_EQ(r.aim->FieldOfView(), 57);
    // The aim flickers off the enemy and back within frames that run no physics step.
    enemy.SetLayer(0);
    r.t.Step(1, 0.001f);
    EXPECT_EQ(r.aim->FieldOfView(), 60);
    enemy.SetLayer(9);
    r.t.Step(1, 0.001f);
    EXPECT_EQ(r.aim->FieldOfView(), 57);
    // Each turn above took a step at once, outside the physics steps. If the first zoom were still
    // running beside the last, the field of view would fall by 6 a step and not by 3.
    EXPECT_EQ(ZoomOverPhysicsSteps(r, 9), (std::vector<float>{57, 54, 51, 48, 45, 42, 39, 36, 33, 33}));
}

}  // namespace
