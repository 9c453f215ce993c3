#include <gtest/gtest.h>

#include "engine/animation/AnimationFixture.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Rigging.h"
#include "engine/scene/Transform.h"

namespace {

using namespace animation_test;

// A car whose gunner's arm aims at a target when the rig is switched on; a clip swings the arm meanwhile.
struct Car {
    explicit Car(AnimatedWorld& w)
        : body(w.t.Make("car")), arm(w.t.Make("Arm", &body.GetTransform())), target(w.t.Make("target")) {
        arm.GetTransform().SetLocalPosition({0, 1, 0});
        target.GetTransform().SetPosition({10, 1, 0});  // to the right of the arm
        auto& player = body.AddComponent<engine::AnimationPlayer>();
        player.SetClip(MakeClip("Swing", 1, true, {{"Arm", "localEulerAngles.y", Curve::Constant(-30)}}));
        player.Play();
        constraint = &arm.AddComponent<engine::AimConstraint>();
        constraint->SetTarget(&target.GetTransform());
        rig = &body.AddComponent<engine::RigSwitch>();
    }
    float ArmYaw() const { return engine::Maths::Repeat360(arm.GetTransform().EulerAngles().y); }

    engine::SceneObject& body;
    engine::SceneObject& arm;
    engine::SceneObject& target;
    engine::AimConstraint* constraint = nullptr;
    engine::RigSwitch* rig = nullptr;
};

TEST(RigSwitch, TurnsTheAimOnAndOffOverTheAnimatedPose) {
    AnimatedWorld w;
    Car car(w);
    car.rig->SetEnabled(false);
    w.t.Step(3);
    EXPECT_FALSE(car.constraint->Enabled());
    EXPECT_NEAR(car.ArmYaw(), 330, 1e-3f);

    car.rig->SetEnabled(true);
    w.t.Step();
    EXPECT_NEAR(car.ArmYaw(), 90, 1e-3f);
    const engine::Vector3 forward = car.arm.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1, 1e-4f);

    // The body turns; the arm keeps its aim.
    car.body.GetTransform().SetEulerAngles({0, 45, 0});
    w.t.Step();
    EXPECT_NEAR(car.ArmYaw(), 90, 1e-3f);

    car.constraint->SetWeight(0.5f);
    w.t.Step();
    // Halfway between the clip's 330 (world 15 under the turned body) and the aim at 90.
    EXPECT_NEAR(car.ArmYaw(), 52.5f, 1e-2f);

    car.rig->SetEnabled(false);
    w.t.Step();
    EXPECT_NEAR(car.ArmYaw(), 15, 1e-3f);
}

TEST(RigSwitch, GivesBackTheRotationItFoundWhenNothingAnimatesIt) {
    AnimatedWorld w;
    Car car(w);
    car.body.GetComponent<engine::AnimationPlayer>()->Stop();
    car.arm.GetTransform().SetLocalEulerAngles({0, 200, 0});
    w.t.Step(5);
    EXPECT_NEAR(car.ArmYaw(), 90, 1e-3f);
    car.rig->SetEnabled(false);
    EXPECT_NEAR(car.ArmYaw(), 200, 1e-3f);
}

}  // namespace
