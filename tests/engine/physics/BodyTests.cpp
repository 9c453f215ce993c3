/*
 * Checks rigid bodies end to end: falling, resting, being pushed, reporting contacts, leaving and
 * rejoining the simulation, and being made of several colliders. Each test builds a PhysicsScene,
 * adds a Rigidbody to an object that should move, and steps either frame by frame, when it moves a
 * transform itself, or with Run, which takes milliseconds. Results are read from transforms,
 * velocities and the ContactLog lines gathered on the way. A log must be attached before the
 * stepping whose contacts it is to record.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::Vector3;
using physics_support::ContactLog;
using physics_support::PhysicsScene;

TEST(Bodies, ALobbedShellMovedByItsTransformKeepsItsVelocityAndFalls) {
    PhysicsScene s;
    auto& shell = s.Sphere("shell", {0, 10, 0}, 0.1f);
    auto& body = shell.Object().AddComponent<Rigidbody>();
    body.SetAngularDrag(0);
    // Pushed forward by the game each frame, as a projectile's flight does; gravity does the rest.
    for (int frame = 0; frame < 60; ++frame) {
        // Sixty moves of 10/60 add up to 10 along z. They must shift the body without becoming
        // velocity, which is why the z velocity is expected to stay 0 below.
        shell.GetTransform().Translate({0, 0, 10.0f / 60});
        s.t.Step();
    }
    const Vector3 p = shell.GetTransform().Position();
    EXPECT_NEAR(p.z, 10, 1e-3f);
    // About g t² / 2 after 1 s of steps (50 of them at 0.02 s).
    EXPECT_NEAR(10 - p.y, 4.9f, 0.3f);
    // Fifty steps of 0.02 s at 9.81 give 9.81 downwards; the tolerance of 0.2 allows for about one
    // step more or less.
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.2f);
    EXPECT_NEAR(body.Velocity().z, 0, 1e-4f);
}

TEST(Bodies, AFallingCrateHitsTheGroundOnceAndComesToRest) {
    PhysicsScene s;
    auto& ground = s.Ground();
    ContactLog& groundLog = PhysicsScene::Log(ground);
    auto& crate = s.Box("crate", {0, 3, 0}, {1, 1, 1});
    crate.Object().AddComponent<Rigidbody>().SetMass(2);
    ContactLog& crateLog = PhysicsScene::Log(crate);
    s.Run(3000);
    // Comparing the whole list also proves the count: a bounce reported as a second hit would add
    // a line.
    EXPECT_EQ(crateLog.lines, std::vector<std::string>{"hit ground"});
    EXPECT_EQ(groundLog.lines, std::vector<std::string>{"hit crate"});
    const engine::Collision& hit = crateLog.collisions.at(0);
    EXPECT_GT(hit.normal.y, 0.99f);            // from the ground towards the crate
    // The crate's underside starts at 3 - 0.5 = 2.5, so it lands at about 7; the bound of 5 leaves
    // room for stepping.
    EXPECT_LT(hit.relativeVelocity.y, -5.0f);  // it was falling at about sqrt(2 g 2.5)
    EXPECT_NEAR(hit.point.y, 0, 0.1f);         // within the last step's fall
    // A collision carries the other side's body: the crate sees none on the static ground, while
    // the ground sees the crate's.
    EXPECT_FALSE(hit.rigidbody);
    EXPECT_TRUE(groundLog.collisions.at(0).rigidbody);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.02f);
}

TEST(Bodies, ForceModesChangeTheVelocityAsTheyShould) {
    PhysicsScene s;
    s.physics.SetGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        // Force divides by mass and multiplies by the step, giving 0.04; Acceleration skips the
        // mass, 0.08; Impulse skips the step, 2; VelocityChange skips both, 4.
        float expected;  // velocity along x after one step, for a push of 4 on a body of mass 2
    } cases[] = {{ForceMode::Force, 4.0f / 2 * 0.02f},
                 {ForceMode::Acceleration, 4.0f * 0.02f},
                 {ForceMode::Impulse, 2.0f},
                 {ForceMode::VelocityChange, 4.0f}};
    for (const Case& c : cases) {
        auto& ball = s.Sphere("ball", {0, 0, 0}, 0.5f);
        auto& body = ball.Object().AddComponent<Rigidbody>();
        body.SetMass(2);
        body.AddForce({4, 0, 0}, c.mode);
        // Exactly one fixed step of 0.02 s, the step length the expected values are worked out
        // with.
        s.physics.Update(0.02f);
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // A continuous force lasts one step.
        s.physics.Update(0.02f);
        // Were the push applied again, the Force case would read 0.08 here instead of 0.04.
        EXPECT_NEAR(body.Velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Each ball starts at the origin, so the last one has to go or the next would overlap it.
        ball.Object().Destroy();
    }
}

TEST(Bodies, AKinematicBodyPushesADynamicOneAndFrozenRotationHoldsItUpright) {
    PhysicsScene s;
    s.Ground();
    auto& pusher = s.Unit("pusher", {-2, 0, 0});
    pusher.Object().AddComponent<Rigidbody>().SetKinematic(true);
    auto& crate = s.Box("crate", {0, 0.5f, 0}, {1, 1, 1});
    auto& body = crate.Object().AddComponent<Rigidbody>();
    body.SetFreezeRotation(true);
    // Lets the crate settle on the ground before the pusher starts.
    s.Run(200);
    for (int frame = 0; frame < 60; ++frame) {
        pusher.GetTransform().Translate({2.0f / 60, 0, 0});
        s.t.Step();
    }
    EXPECT_GT(crate.GetTransform().Position().x, 0.8f);
    // From -2, sixty moves of 2/60 end at 0. The crate's resistance must not hold a kinematic body
    // back.
    EXPECT_NEAR(pusher.GetTransform().Position().x, 0, 1e-4f);
    // The pusher meets the crate off its centre of mass or drags it over the ground, yet its
    // rotation must stay at the identity (w comes first).
    EXPECT_LT(engine::Maths::Angle(crate.GetTransform().Rotation(), engine::Quaternion(1, 0, 0, 0)), 0.5f);
}

// Drops a heap of boxes and balls at seeded places; returns where they all lie afterwards.
std::vector<Vector3> Heap(std::uint64_t seed) {
    PhysicsScene s(seed);
    s.Ground();
    engine::Random& random = s.t.world.GetRandom();
    std::vector<engine::Transform*> pieces;
    for (int i = 0; i < 30; ++i) {
        // Braces evaluate the three draws from left to right, so x, y and z take the same random
        // numbers on each run; the arguments of an ordinary call would have no fixed order.
        const Vector3 at{random.Range(-1.5f, 1.5f), random.Range(1.0f, 8.0f), random.Range(-1.5f, 1.5f)};
        engine::Collider& c = i % 2 ? static_cast<engine::Collider&>(s.Box("box", at, {0.6f, 0.4f, 0.8f}))
                                    : static_cast<engine::Collider&>(s.Sphere("ball", at, 0.3f));
        c.Object().AddComponent<Rigidbody>().SetMass(random.Range(0.5f, 3.0f));
        pieces.push_back(&c.GetTransform());
    }
    s.Run(3000);
    std::vector<Vector3> where;
    where.reserve(pieces.size());
    // The positions are copied out because the transforms belong to the scene, which ends with
    // this function.
    for (auto* t : pieces) where.push_back(t->Position());
    return where;
}

TEST(Bodies, TheSameSeedGivesTheSamePositionsTwice) {
    const auto first = Heap(7);
    const auto second = Heap(7);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, not nearly: the simulation must repeat bit for bit, as a tiny
        // difference would grow with each contact in the heap.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].y, second[i].y) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
    // A different seed must change the heap, or the equality above could hold merely because the
    // seed was ignored.
    EXPECT_NE(first, Heap(8));
}

TEST(Bodies, ABodyLeavingAndRejoiningKeepsItsSpeedAndItsColliderIsStaticMeanwhile) {
    PhysicsScene s;
    s.physics.SetGravity({0, 0, 0});
    auto& ball = s.Sphere("ball", {0, 0, 0}, 0.5f);
    auto& body = ball.Object().AddComponent<Rigidbody>();
    body.SetVelocity({1, 0, 0});
    s.Run(100);
    EXPECT_EQ(ball.AttachedRigidbody(), &body);
    // Disabling the body takes it out of the simulation but leaves the collider in, now without a
    // body, so the ball stands still until the body is enabled again.
    body.SetEnabled(false);
    EXPECT_EQ(ball.AttachedRigidbody(), nullptr);
    EXPECT_EQ(s.physics.BodyCount(), 0u);
    EXPECT_EQ(s.physics.ColliderCount(), 1u);
    const float x = ball.GetTransform().Position().x;
    // 100 ms at speed 1 is 0.1; the tolerance covers one step of 0.02 more or less.
    EXPECT_NEAR(x, 0.1f, 0.03f);
    s.Run(100);
    EXPECT_EQ(ball.GetTransform().Position().x, x);
    body.SetEnabled(true);
    EXPECT_EQ(ball.AttachedRigidbody(), &body);
    EXPECT_NEAR(body.Velocity().x, 1, 1e-6f);
    s.Run(100);
    EXPECT_NEAR(ball.GetTransform().Position().x, x + 0.1f, 0.03f);
}

}  // namespace

namespace {

// A shell that opens its blast sphere when its body hits something, as a projectile does.
struct Shell : engine::Component {
    // Not owned. The test must set it before the first collision, because the callback uses it
    // unchecked.
    engine::SphereCollider* blast = nullptr;
    std::vector<std::string> hits;
    void OnCollisionEnter(const engine::Collision& c) override {
        hits.push_back(c.collider->Object().Name());
        blast->SetRadius(2);
    }
};

TEST(Bodies, AShellFlownIntoAWallHitsItAndItsBlastFindsTheUnitsBesideButNeverItsOwnBody) {
    PhysicsScene s;
    s.physics.SetGravity({0, 0, 0});
    s.Box("wall", {0, 1, 10}, {6, 4, 1});
    s.Unit("near", {1, 0, 8.5f});
    s.Unit("far", {4, 0, 5});
    engine::SceneObject& o = s.Object("shell", {0, 1, 0});
    o.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
    auto& blast = o.AddComponent<engine::SphereCollider>();
    blast.SetTrigger(true);
    // At radius 0 the blast touches nobody in flight; the shell's hit opens it to 2.
    blast.SetRadius(0);
    o.AddComponent<Rigidbody>();
    auto& shell = o.AddComponent<Shell>();
    shell.blast = &blast;
    ContactLog& log = PhysicsScene::Log(blast);
    for (int frame = 0; frame < 90 && shell.hits.empty(); ++frame) {
        o.GetTransform().Translate({0, 0, 12.0f / 60});
        s.t.Step();
    }
    // The loop ends on the first hit, with the blast only just opened, so further steps are needed
    // for its overlaps to be reported.
    s.Run(100);
    EXPECT_EQ(shell.hits, std::vector<std::string>{"wall"});
    // The shell stops near z = 9.4, before the wall's face at 9.5. The near unit is then about 1.3
    // away across the ground, inside the blast's 2, and the far one about 6.
    EXPECT_EQ(log.Count("enter near"), 1);
    EXPECT_EQ(log.Count("enter far"), 0);
    EXPECT_EQ(log.Count("enter shell"), 0);
    EXPECT_EQ(blast.AttachedRigidbody(), nullptr);  // a trigger is never part of the body's shape
}

TEST(Bodies, ABodyMadeOfChildCollidersFallsAsOneAndReportsWhichChildTouched) {
    PhysicsScene s;
    ContactLog& groundLog = PhysicsScene::Log(s.Ground());
    engine::SceneObject& cart = s.Object("cart", {0, 2, 0});
    // Turning by +10 about z lowers the end at -x: left starts at about 2 - sin(10°) = 1.83 and
    // right at 2.17.
    cart.GetTransform().SetEulerAngles({0, 0, 10});  // lands on its left end first
    for (float x : {-1.0f, 1.0f}) {
        engine::SceneObject& end = s.Object(x < 0 ? "left" : "right", {0, 0, 0}, &cart.GetTransform());
        end.GetTransform().SetLocalPosition({x, 0, 0});
        end.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    }
    auto& body = cart.AddComponent<Rigidbody>();
    s.Run(2500);
    // The hits name the child whose collider touched, not the cart that holds the body.
    EXPECT_EQ(groundLog.lines, (std::vector<std::string>{"hit left", "hit right"}));
    auto* left = cart.FindChild("left");
    auto* right = cart.FindChild("right");
    EXPECT_EQ(left->GetComponent<engine::Collider>()->AttachedRigidbody(), &body);
    // The ends were set 1 to either side, so a distance of 2 shows that they moved as one rigid
    // piece.
    EXPECT_NEAR(glm::distance(left->GetTransform().Position(), right->GetTransform().Position()), 2, 1e-4f);
    EXPECT_NEAR(left->GetTransform().Position().y, 0.25f, 0.03f);
    EXPECT_NEAR(right->GetTransform().Position().y, 0.25f, 0.03f);
    engine::RaycastHit hit;
    ASSERT_TRUE(s.physics.Raycast(right->GetTransform().Position() + Vector3(0, 3, 0), {0, -1, 0}, hit, 10,
                                  engine::LayerMask::All()));
    // A ray finds the child's own collider too, although the body belongs to the parent.
    EXPECT_EQ(&hit.collider->Object(), right);
}

}  // namespace
