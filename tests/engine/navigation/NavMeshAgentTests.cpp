/*
 * Sends navigation agents over small baked levels and checks where they walk, how long they keep a
 * path and what they log when they can't move. A typical test bakes its ground, places an agent,
 * gives it a destination and steps the world, 60 steps to a second, until the path is gone. The
 * bake has to come before the destination, because an agent without a mesh refuses it. Positions
 * that depend on the mesh are compared with a tolerance, since its outline and height follow the
 * geometry only roughly.
 */
#include <gtest/gtest.h>

#include "NavigationTestWorld.h"
#include "support/LogCapture.h"

namespace {

using engine::NavMeshAgent;
using engine::NavMeshInput;
using engine::Vector3;
using testing_support::NavigationTestWorld;
namespace fields = testing_support::fields;

// Inside the wall of WalledField, widened by `margin`.
bool InWall(const Vector3& p, float margin) { return std::abs(p.x) < 3 + margin && std::abs(p.z) < 0.25f + margin; }

TEST(NavMeshAgent, WalksRoundAWallAndArrives) {
    NavigationTestWorld w(fields::WalledField());
    auto& agent = w.Agent("walker", {0, 0, -4});
    ASSERT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({0, 0, 4}));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(w.Across(agent.Destination(), {0, 0, 4}), 0);
    // The height is checked apart and loosely, because the destination is put on the mesh, whose
    // surface may lie a little off the ground.
    EXPECT_NEAR(agent.Destination().y, 0, 0.1f);
    w.t.Step();
    // Round the end of the wall and back: at least 2 * sqrt(3.5^2 + 4^2).
    EXPECT_GT(agent.RemainingDistance(), 10.5f);
    EXPECT_LT(agent.RemainingDistance(), 12.5f);

    float fastest = 0;
    int frames = 0;
    // At most 20 seconds. An agent that gets stuck then fails the check after the loop instead of
    // hanging the test.
    while (agent.HasPath() && frames++ < 60 * 20) {
        w.t.Step();
        // The mesh's outline cuts the corners round the wall's ends a little.
        EXPECT_FALSE(InWall(w.Where(agent), 0.35f)) << "at frame " << frames;
        fastest = std::max(fastest, glm::length(agent.Velocity()));
    }
    EXPECT_FALSE(agent.HasPath());
    EXPECT_LT(w.Across(w.Where(agent), {0, 0, 4}), 0.1f);
    EXPECT_NEAR(w.Where(agent).y, 0, 0.15f);
    EXPECT_LE(fastest, agent.Speed() + 1e-3f);
    // The lower bound shows that the agent really gets up to speed; a crawling one would satisfy
    // the upper bound too.
    EXPECT_GT(fastest, agent.Speed() * 0.9f);
    // Arrived, it stands still.
    const Vector3 there = w.Where(agent);
    w.t.Step(30);
    EXPECT_EQ(w.Where(agent), there);
    EXPECT_EQ(agent.Velocity(), Vector3(0));
}

TEST(NavMeshAgent, CrossesALevelOfAHundredAndTwentyUnitsAmongItsCratesAndWalls) {
    NavigationTestWorld w(fields::LargeLevel());
    auto& agent = w.Agent("runner", {-57, 0, -57});
    agent.SetSpeed(10);
    agent.SetAcceleration(40);
    ASSERT_TRUE(agent.SetDestination({57, 0, 57}));
    // The straight line is about 161 units, so at speed 10 the walk takes at least 16 seconds. A
    // result below the limit of 40 means that the path ended by itself and was not cut off.
    EXPECT_LT(w.RunWhileItHasAPath(agent, 40), 40);
    EXPECT_LT(w.Across(w.Where(agent), {57, 0, 57}), 0.1f);
}

TEST(NavMeshAgent, GoesAsNearAsItCanToAnUnreachableDestinationAndThenHasNoPath) {
    NavMeshInput input;
    fields::AddGround(input, 16);
    fields::AddPen(input, {4, 0, 0}, 4);
    NavigationTestWorld w(input);
    auto& agent = w.Agent("walker", {-5, 0, 0});
    // Accepted although the point lies inside the closed pen: the agent gets a path to the nearest
    // place it can reach.
    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    EXPECT_TRUE(agent.HasPath());
    const float seconds = w.RunWhileItHasAPath(agent);
    EXPECT_LT(seconds, 10);
    EXPECT_FALSE(agent.HasPath());
    // It stands outside the pen, whose walls reach 2.5 from its middle, as near as the mesh goes.
    const Vector3 at = w.Where(agent);
    // The larger of the two axis distances suits a square pen. Standing at x = 0.8, z = 0 gives
    // 3.2, which lies between the bounds of 3 and 4.
    const float outside = std::max(std::abs(at.x - 4), std::abs(at.z));
    EXPECT_GT(outside, 2.5f + 0.5f);
    EXPECT_LT(outside, 2.5f + 1.5f);
    const Vector3 stood = at;
    w.t.Step(60);
    EXPECT_EQ(w.Where(agent), stood);
}

TEST(NavMeshAgent, StopsAtItsStoppingDistanceAndTellsThePathLeftOnTheWay) {
    NavMeshInput input;
    fields::AddGround(input, 12);
    NavigationTestWorld w(input);
    auto& agent = w.Agent("walker", {-4, 0, 0});
    agent.SetStoppingDistance(2);
    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    // From x = -4 to x = 4. The stopping distance is not taken off the remaining distance.
    EXPECT_NEAR(agent.RemainingDistance(), 8, 0.01f);
    w.t.Step(30);
    // On open ground the path is straight, so what is left of it equals the direct distance.
    EXPECT_NEAR(agent.RemainingDistance(), glm::distance(w.Where(agent), Vector3(4, 0, 0)), 0.05f);
    w.RunWhileItHasAPath(agent);
    EXPECT_FALSE(agent.HasPath());
    // It ends 2 short of the destination, near x = 2.
    EXPECT_NEAR(w.Across(w.Where(agent), {4, 0, 0}), 2, 0.1f);
}

TEST(NavMeshAgent, AStoppedAgentKeepsItsPathAndGoesOnWhenLetGo) {
    NavigationTestWorld w(fields::WalledField());
    auto& agent = w.Agent("walker", {0, 0, -4});
    ASSERT_TRUE(agent.SetDestination({0, 0, 4}));
    w.t.Step(60);
    agent.SetStopped(true);
    // Gives the agent a second to brake, so that the place noted next is where it has come to
    // rest.
    w.t.Step(60);
    const Vector3 halted = w.Where(agent);
    w.t.Step(30);
    EXPECT_TRUE(agent.IsStopped());
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(w.Where(agent), halted);
    EXPECT_LT(glm::length(agent.Velocity()), 1e-3f);

    // No new destination is set: the path it kept must be enough to finish the walk.
    agent.SetStopped(false);
    w.RunWhileItHasAPath(agent);
    EXPECT_LT(w.Across(w.Where(agent), {0, 0, 4}), 0.1f);
}

TEST(NavMeshAgent, ResettingThePathOrDisablingTheAgentEndsItsWalk) {
    NavMeshInput input;
    fields::AddGround(input, 12);
    NavigationTestWorld w(input);
    auto& agent = w.Agent("walker", {-4, 0, 0});

    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    w.t.Step(30);
    agent.ResetPath();
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.RemainingDistance(), 0);
    // Resetting drops the path at once but may leave some speed, so two seconds pass before the
    // agent must stand still.
    w.t.Step(120);
    const Vector3 resetAt = w.Where(agent);
    w.t.Step(10);
    EXPECT_EQ(w.Where(agent), resetAt);
    // Well short of x = 4, so it was the reset that ended the walk and not an arrival.
    EXPECT_LT(resetAt.x, 2);

    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    w.t.Step(10);
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Noted without any steps in between: unlike a reset, disabling must stop the agent on the
    // spot.
    const Vector3 disabledAt = w.Where(agent);
    w.t.Step(30);
    EXPECT_EQ(w.Where(agent), disabledAt);
    testing_support::LogCapture log;
    // A disabled agent refuses a destination, but that is no error and nothing is logged.
    EXPECT_FALSE(agent.SetDestination({4, 0, 0}));
    EXPECT_TRUE(log.Errors().empty());

    agent.SetEnabled(true);
    // The old path was dropped on disabling, so the walk needs a new destination.
    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    w.RunWhileItHasAPath(agent);
    EXPECT_LT(w.Across(w.Where(agent), {4, 0, 0}), 0.1f);
}

TEST(NavMeshAgent, MoveSlidesAlongTheMeshEdgeInsteadOfLeavingIt) {
    NavigationTestWorld w(fields::WalledField(12, 6));
    auto& agent = w.Agent("player", {0, 0, -3});
    // Towards the field's edge at x = 6 (the mesh ends about 0.9 short of it) and a little along it.
    agent.Move({10, 0.7f, 1});
    // From (0, 0, -3) the full move would end at x = 10. It is cut at the mesh's edge, while the
    // step along the edge still counts in full: z = -3 + 1 = -2. The 0.7 upwards is lost, as the
    // agent stays on the surface.
    EXPECT_NEAR(w.Where(agent).x, 5.1f, 0.2f);
    EXPECT_NEAR(w.Where(agent).z, -2, 0.05f);
    EXPECT_NEAR(w.Where(agent).y, 0, 0.15f);
    // Into the wall from its near side, and along it: it keeps out and slides.
    agent.Warp({0, 0, -2});
    agent.Move({0.5f, 0, 3});
    // The move asks for z = -2 + 3 = 1, beyond the wall. The agent is held on the near side, a
    // body's width from the wall's face at -0.25, and keeps its 0.5 along x.
    EXPECT_NEAR(w.Where(agent).z, -1.0f, 0.2f);
    EXPECT_NEAR(w.Where(agent).x, 0.5f, 0.05f);
    // Moves stick: the next frames leave it where it was put, and turning it (as the player's walk does) is no move.
    const Vector3 put = w.Where(agent);
    agent.GetTransform().SetEulerAngles({0, 90, 0});
    w.t.Step(5);
    EXPECT_LT(glm::distance(w.Where(agent), put), 1e-4f);
}

TEST(NavMeshAgent, TurnsToFaceTheWayItWalksNoFasterThanItsAngularSpeed) {
    NavMeshInput input;
    fields::AddGround(input, 12);
    NavigationTestWorld w(input);
    auto& agent = w.Agent("walker", {-4, 0, 0});
    // Lifts the object 1 above the mesh, which the height check at the end looks for.
    agent.SetBaseOffset(1);
    agent.SetAngularSpeed(180);
    // Facing +z, it heads for +x.
    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    engine::Quaternion before = agent.GetTransform().Rotation();
    // A quarter turn at 180 degrees a second takes 30 steps of 3 degrees, so 60 steps leave ample
    // time to finish it.
    for (int i = 0; i < 60; ++i) {
        w.t.Step();
        const engine::Quaternion now = agent.GetTransform().Rotation();
        EXPECT_LE(engine::Maths::Angle(before, now), 180.0f / 60 + 0.01f);
        before = now;
    }
    // A dot product above 0.999 means less than about 2.6 degrees off.
    EXPECT_GT(glm::dot(agent.GetTransform().Forward(), Vector3(1, 0, 0)), 0.999f);
    EXPECT_NEAR(w.Where(agent).y, 1, 0.15f);
}

TEST(NavMeshAgent, AnAgentOffTheMeshLogsOnceAndStaysPut) {
    NavMeshInput input;
    fields::AddGround(input, 10);
    NavigationTestWorld w(input);
    testing_support::LogCapture log;
    // The ground reaches 5 from its middle, so this place is far outside it.
    auto& agent = w.Agent("stray", {40, 0, 40});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    agent.Move({-1, 0, 0});
    EXPECT_FALSE(agent.Warp({30, 0, 30}));
    w.t.Step(30);
    // Destination, move, warp and 30 steps all found it off the mesh, yet one error is logged for
    // the whole stay.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.CountErrors("navigation agent on 'stray' is not on the navigation mesh at (40.00, 0.00, 40.00)"), 1);
    EXPECT_EQ(w.Where(agent), Vector3(40, 0, 40));
    EXPECT_FALSE(agent.HasPath());

    // Moved onto the mesh it walks; moved off again it says so again, once.
    agent.GetTransform().SetPosition({-3, 0, 0});
    // A position set from outside is taken up in the step, so the agent is asked after it.
    w.t.Step();
    EXPECT_TRUE(agent.IsOnNavMesh());
    ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
    w.RunWhileItHasAPath(agent);
    EXPECT_LT(w.Across(w.Where(agent), {3, 0, 0}), 0.1f);
    // Moved off it while it walks, it keeps its path for a while (it heads on if put back) and then gives it up.
    ASSERT_TRUE(agent.SetDestination({-3, 0, 0}));
    w.t.Step(10);
    agent.GetTransform().SetPosition({-40, 0, 0});
    w.t.Step(10);
    EXPECT_TRUE(agent.HasPath());
    // Refusing this destination also logs the second error: having been back on the mesh made the
    // agent ready to report again.
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    EXPECT_EQ(log.CountErrors("is not on the navigation mesh"), 2);
    // Ten steps off the mesh have already passed, so what remains of the wait must be within the
    // constant.
    EXPECT_LE(w.RunWhileItHasAPath(agent), NavMeshAgent::StallSeconds);
    EXPECT_FALSE(agent.HasPath());
}

TEST(NavMeshAgent, WithoutABakedMeshItWaitsQuietlyUntilAskedToMove) {
    testing_support::LogCapture log;
    testing_support::TestWorld t;
    engine::Navigation navigation(t.world);
    auto& object = t.Make("early");
    object.GetTransform().SetPosition({-3, 0, 0});
    auto& agent = object.AddComponent<NavMeshAgent>();
    t.Step(5);
    EXPECT_TRUE(log.Errors().empty());
    // The move and the destination both fail for the same reason, and together they log one error.
    agent.Move({1, 0, 0});
    EXPECT_FALSE(agent.SetDestination({3, 0, 0}));
    EXPECT_EQ(log.CountErrors("navigation agent on 'early' cannot move: no navigation mesh has been baked"), 1);
    EXPECT_EQ(log.Errors().size(), 1u);

    // A later bake puts it on the mesh where it stands.
    NavMeshInput input;
    fields::AddGround(input, 10);
    ASSERT_TRUE(navigation.Bake(input));
    // Holds straight after the bake, without a step in between.
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination({3, 0, 0}));

    // A world with no Navigation at all is a different case from one without a baked mesh and has
    // its own message, again logged once for two calls.
    testing_support::TestWorld other;
    auto& unbaked = other.Make("unbaked").AddComponent<NavMeshAgent>();
    EXPECT_FALSE(unbaked.SetDestination({1, 0, 0}));
    EXPECT_FALSE(unbaked.SetDestination({1, 0, 0}));
    EXPECT_EQ(log.CountErrors("navigation agent on 'unbaked' cannot move: its world has no navigation"), 1);
}

TEST(NavMeshAgent, AMoveFromOutsideOrARebakeKeepsItHeadingForItsDestination) {
    NavMeshInput open;
    fields::AddGround(open, 12);
    NavigationTestWorld w(open);
    auto& agent = w.Agent("walker", {0, 0, -4});
    ASSERT_TRUE(agent.SetDestination({0, 0, 4}));
    w.t.Step(20);
    agent.GetTransform().SetPosition({-4, 0, -4});
    w.t.Step();
    // One step moves the agent little, so it must still be near x = -4: it goes on from the new
    // place and is not pulled back to its old one.
    EXPECT_LT(w.Where(agent).x, -3.9f);
    EXPECT_TRUE(agent.HasPath());

    // A wall appears across its way: it walks round it.
    ASSERT_TRUE(w.navigation.Bake(fields::WalledField(12, 7)));
    EXPECT_TRUE(agent.HasPath());
    int frames = 0;
    while (agent.HasPath() && frames++ < 60 * 20) {
        w.t.Step();
        // InWall does not fit here, as this wall reaches 3.5 to each side and not 3.
        EXPECT_FALSE(std::abs(w.Where(agent).x) < 3.5f && std::abs(w.Where(agent).z) < 0.25f);
    }
    EXPECT_LT(w.Across(w.Where(agent), {0, 0, 4}), 0.1f);
}

TEST(NavMeshAgent, SpeedAndAccelerationBoundItsVelocity) {
    NavMeshInput input;
    fields::AddGround(input, 20);
    NavigationTestWorld w(input);
    auto& agent = w.Agent("walker", {-8, 0, 0});
    agent.SetSpeed(6);
    agent.SetAcceleration(3);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    w.t.Step(60);
    // One second at 3 units a second a second.
    EXPECT_NEAR(glm::length(agent.Velocity()), 3, 0.1f);
    agent.SetSpeed(1.5f);
    // Falling from 3 to 1.5 at 3 units a second a second takes half a second, so a second is
    // enough. The agent is still far from its destination, and slowing down to arrive plays no
    // part.
    w.t.Step(60);
    EXPECT_NEAR(glm::length(agent.Velocity()), 1.5f, 0.01f);
}

}  // namespace
