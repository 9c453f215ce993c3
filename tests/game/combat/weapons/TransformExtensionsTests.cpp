/*
 * Checks the functions that turn a transform toward a direction or a target position, either by a
 * step in degrees or by a smooth blend factor. A table covers single calls, comparing the rotation
 * after each with an expected one. Further tests cover a turned parent, directions too short to
 * use and a blend repeated over many frames. The target forms flatten the direction to the target,
 * so they yaw without pitching, while the direction forms can also take an up vector.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/combat/weapons/TransformExtensions.h"
#include "support/TestWorld.h"

namespace {

namespace turn = game::TransformExtensions;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using testing_support::TestWorld;

// A turn about the vertical axis: 0 faces +z, 90 faces +x and 180 faces -z.
Quaternion Yaw(float degrees) { return engine::Maths::FromEuler({0, degrees, 0}); }

// One call and the rotation it must leave behind, starting from a given rotation.
struct TurnCase {
    std::string name;
    Quaternion start;
    std::function<void(Transform&)> call;
    Quaternion expected;
    // The result must be the goal itself (as the transform keeps it), not just the same orientation.
    bool exact = false;
};

TEST(TransformExtensions, TurnTowardTheGoalByTheirRule) {
    const Vector3 east{1, 0, 0};
    const Quaternion goalEast = engine::Maths::LookRotation(east);
    // The near-goal cases bracket the dot threshold: 0.1 degrees away the step snaps to the goal
    // even at factor 0, while 1 degree away it stays. A quaternion and its negation are the same
    // orientation, so the negated starts check that the turn does not go the long way round. A
    // target straight above leaves no horizontal direction and gives the identity, unlike a too
    // short direction, which changes nothing.
    const std::vector<TurnCase> cases = {
        // Step: the factor is degrees per call.
        {"a step of 5 with 90 remaining turns 5", Yaw(0), [&](Transform& t) { turn::LookInDirection(t, east, 5); },
         Yaw(5)},
        {"a step of 5 with 3 remaining lands on the goal", Yaw(87),
         [&](Transform& t) { turn::LookInDirection(t, east, 5); }, goalEast, true},
        {"a step whose goal is within the dot threshold lands on it even at factor 0", Yaw(89.9f),
         [&](Transform& t) { turn::LookInDirection(t, east, 0); }, goalEast, true},
        {"a step of 0 one degree away stays", Yaw(89), [&](Transform& t) { turn::LookInDirection(t, east, 0); },
         Yaw(89)},
        {"a step from the negated quaternion still turns the short way", -Yaw(0),
         [&](Transform& t) { turn::LookInDirection(t, east, 5); }, Yaw(5)},
        // Smooth: normalised blend by the clamped factor.
        {"a smooth half turn from 0 to 90 is 45", Yaw(0),
         [&](Transform& t) { turn::LookInDirectionSmooth(t, east, 0.5f); }, Yaw(45)},
        {"a smooth factor above 1 lands on the goal", Yaw(-30),
         [&](Transform& t) { turn::LookInDirectionSmooth(t, east, 3); }, goalEast},
        {"a negative smooth factor changes nothing", Yaw(-30),
         [&](Transform& t) { turn::LookInDirectionSmooth(t, east, -1); }, Yaw(-30)},
        {"a smooth blend from the negated quaternion turns the short way", -Yaw(80),
         [&](Transform& t) { turn::LookInDirectionSmooth(t, east, 0.5f); }, Yaw(85)},
        // Goals.
        {"a higher target only yaws", Yaw(0), [](Transform& t) { turn::LookTargetSmooth(t, {3, 10, 0}, 1); }, Yaw(90)},
        {"a lower target only yaws, stepping", Yaw(0), [](Transform& t) { turn::LookToTarget(t, {0, -5, -2}, 360); },
         Yaw(180)},
        {"a target straight above gives the identity", Yaw(40),
         [](Transform& t) { turn::LookTargetSmooth(t, {0, 5, 0}, 1); }, Quaternion(1, 0, 0, 0)},
        {"a given up vector rolls the transform", Yaw(0),
         [](Transform& t) { turn::LookInDirection(t, {0, 0, 1}, {1, 0, 0}, 360); },
         engine::Maths::FromEuler({0, 0, -90})},
        {"a smooth look with a given up vector rolls too", Yaw(0),
         [](Transform& t) { turn::LookInDirectionSmooth(t, {0, 0, 1}, {1, 0, 0}, 1); },
         engine::Maths::FromEuler({0, 0, -90})},
    };
    for (const TurnCase& c : cases) {
        // A fresh world for each case, so no rotation carries over.
        TestWorld w;
        Transform& t = w.Make("turner").GetTransform();
        t.SetRotation(c.start);
        c.call(t);
        if (c.exact) {
            // Setting the goal on a second transform puts it through the same storing as the
            // turned one, so the two can be compared for exact equality.
            Transform& goal = w.Make("goal").GetTransform();
            goal.SetRotation(c.expected);
            EXPECT_EQ(t.Rotation(), goal.Rotation()) << c.name;
        } else {
            EXPECT_LT(engine::Maths::Angle(t.Rotation(), c.expected), 0.01f) << c.name;
        }
    }
}

TEST(TransformExtensions, SetTheWorldRotationUnderATurnedParent) {
    TestWorld w;
    Transform& parent = w.Make("parent").GetTransform();
    parent.SetRotation(Yaw(90));
    Transform& child = w.Make("child", &parent).GetTransform();
    // The child starts at a world yaw of 90, taken from its parent. Facing world +z needs a world
    // yaw of 0 and so a local yaw of -90; writing the result as a local rotation would leave it at
    // 90.
    turn::LookInDirection(child, {0, 0, 1}, 360);
    EXPECT_LT(engine::Maths::Angle(child.Rotation(), Yaw(0)), 0.01f);
    EXPECT_LT(engine::Maths::Angle(child.LocalRotation(), Yaw(-90)), 0.01f);

    // The target forms measure from the child's world position.
    child.SetLocalPosition({0, 0, 5});  // world (5, 0, 0)
    // From world (5, 0, 0) the target lies at (0, 3, -4), which flattens to -z, a yaw of 180.
    // Measured from the local position (0, 0, 5) it would give about 151.
    turn::LookToTarget(child, {5, 3, -4}, 360);
    EXPECT_LT(engine::Maths::Angle(child.Rotation(), Yaw(180)), 0.01f);
}

TEST(TransformExtensions, ADirectionTooShortToPointAnywhereLeavesTheRotationAlone) {
    TestWorld w;
    Transform& t = w.Make("turner").GetTransform();
    t.SetRotation(Yaw(30));
    // Read back from the transform, so the exact comparison below is between two stored values.
    const Quaternion start = t.Rotation();
    // The squared lengths, about 9.8e-11 and 2.5e-11, fall below the threshold of 1e-10. The step
    // and the smooth form, each with and without an up vector, must all return early.
    for (const Vector3& tiny : {Vector3(0), Vector3(9.9e-6f, 0, 0), Vector3(0, 0, -5e-6f)}) {
        turn::LookInDirection(t, tiny, 360);
        turn::LookInDirection(t, tiny, {1, 0, 0}, 360);
        turn::LookInDirectionSmooth(t, tiny, 1);
        turn::LookInDirectionSmooth(t, tiny, {1, 0, 0}, 1);
        EXPECT_EQ(t.Rotation(), start) << tiny.x << " " << tiny.z;
    }
    // A length of 1e-5 (squared, in single precision, exactly the threshold) is long enough.
    turn::LookInDirectionSmooth(t, {1e-5f, 0, 0}, 1);
    EXPECT_LT(engine::Maths::Angle(t.Rotation(), Yaw(90)), 0.01f);
}

TEST(TransformExtensions, ASmoothTurnAtAConstantFactorClosesAboutThatShareEachFrameWithoutArriving) {
    TestWorld w;
    Transform& t = w.Make("enemy").GetTransform();
    const Vector3 player{0, 1.5f, -10};  // behind and above
    float remaining = engine::Maths::Angle(t.Rotation(), Yaw(180));
    for (int frame = 0; frame < 30; ++frame) {
        // The blend works on quaternions, so a wide turn closes a little less than the factor.
        // From 180 degrees the first call turns about 28, leaving 152, or 0.844 of the turn, just
        // under the 0.85 bound. As the angle shrinks, the ratio nears 0.8.
        turn::LookTargetSmooth(t, player, 0.2f);
        const float now = engine::Maths::Angle(t.Rotation(), Yaw(180));
        ASSERT_LT(now, remaining) << frame;
        // Roughly a fifth of what remained; at least that share once the turn is small.
        ASSERT_LT(now, remaining * 0.85f) << frame;
        ASSERT_GT(now, remaining * 0.7f) << frame;
        remaining = now;
    }
    // Each call leaves a share of the turn, so after 30 frames a fraction of a degree still
    // remains.
    EXPECT_GT(remaining, 0);
    // The target is 1.5 higher, yet the transform must stay level.
    EXPECT_NEAR(t.Forward().y, 0, 1e-6f);
}

}  // namespace
