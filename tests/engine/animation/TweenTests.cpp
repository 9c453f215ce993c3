/*
 * Checks the tweens that move and turn transforms over time, frame by frame on the test clock. A
 * tween is started through Tweens, which advances it as the world steps, and the returned handle
 * tells whether it still plays or ends it early. Angles are compared by their shortest difference,
 * because a yaw may wrap at 360. A count of zero shows that ended tweens are no longer held.
 */
#include <gtest/gtest.h>

#include "engine/animation/Tweens.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

namespace {

using engine::Ease;
using engine::Maths::DeltaAngle;

struct TweenWorld {
    testing_support::TestWorld t;
    // Declared after the world it is built on, and so destroyed before it.
    engine::Tweens tweens{t.world};
};

TEST(Tweens, TurnTheShortWayWithEaseOut) {
    TweenWorld w;
    auto& pivot = w.t.Make("pivot");
    pivot.GetTransform().SetEulerAngles({0, 350, 0});
    engine::Tween tween = engine::Tweens::Of(w.t.world).Rotate(pivot.GetTransform(), {0, 10, 0}, 0.5f);
    float previous = 350;
    for (int frame = 1; frame <= 30; ++frame) {
        w.t.Step();
        const float yaw = pivot.GetTransform().EulerAngles().y;
        // Never through 180: the way is the twenty degrees across 0.
        EXPECT_TRUE(yaw >= 349.99f || yaw <= 10.01f) << frame << ": " << yaw;
        // A step from 359 to 1 counts as +2, not -358, so this checks that the turn never goes
        // backwards.
        EXPECT_GE(DeltaAngle(previous, yaw), -1e-3f) << frame;
        previous = yaw;
        if (frame == 15) EXPECT_NEAR(DeltaAngle(350, yaw), 20 * 0.75f, 1e-2f);  // ease-out: 3/4 of the way at half time
    }
    EXPECT_NEAR(DeltaAngle(pivot.GetTransform().EulerAngles().y, 10), 0, 1e-3f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(w.tweens.Count(), 0u);
}

TEST(Tweens, TurnLocallyUnderATurnedParent) {
    TweenWorld w;
    auto& unit = w.t.Make("unit");
    auto& pivot = w.t.Make("pivot", &unit.GetTransform());
    unit.GetTransform().SetEulerAngles({0, 90, 0});
    pivot.GetTransform().SetLocalEulerAngles({-20, 40, 0});
    w.tweens.LocalRotate(pivot.GetTransform(), {0, 0, 0}, 0.5f, Ease::Linear);
    w.t.Step(15);
    // With linear easing, half the time leaves half the angle between the start and no rotation.
    EXPECT_NEAR(engine::Maths::Angle(pivot.GetTransform().LocalRotation(), {1, 0, 0, 0}),
                engine::Maths::Angle(engine::Maths::FromEuler({-20, 40, 0}), {1, 0, 0, 0}) / 2, 1e-2f);
    w.t.Step(15);
    EXPECT_NEAR(engine::Maths::Angle(pivot.GetTransform().LocalRotation(), {1, 0, 0, 0}), 0, 1e-2f);
    // The pivot's local rotation is gone, so what remains is the parent's 90.
    EXPECT_NEAR(pivot.GetTransform().EulerAngles().y, 90, 1e-3f);
}

TEST(Tweens, DieWithTheirTargetAndCanBeKilledOrCompleted) {
    TweenWorld w;
    auto& doomed = w.t.Make("doomed");
    auto& other = w.t.Make("other");
    engine::Tween dying = w.tweens.Move(doomed.GetTransform(), {10, 0, 0}, 1);
    engine::Tween killed = w.tweens.LocalMove(other.GetTransform(), {0, 10, 0}, 1);
    w.t.Step(6);
    doomed.Destroy();
    killed.Kill();
    const float y = other.GetTransform().Position().y;
    w.t.Step(6);
    EXPECT_FALSE(dying.IsPlaying());
    // Killing leaves the target where it was, about a tenth of the way, rather than at its end.
    EXPECT_EQ(other.GetTransform().Position().y, y);
    EXPECT_EQ(w.tweens.Count(), 0u);

    engine::Tween finishing = w.tweens.Rotate(other.GetTransform(), {0, 0, 45}, 10);
    w.t.Step();
    // Jumps to the end at once; the tween itself is counted out after the next step.
    finishing.Complete();
    EXPECT_NEAR(other.GetTransform().EulerAngles().z, 45, 1e-3f);
    w.t.Step();
    EXPECT_EQ(w.tweens.Count(), 0u);
}

}  // namespace
