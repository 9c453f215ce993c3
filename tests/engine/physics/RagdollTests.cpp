/*
 * Checks a ragdoll through its three states: kinematic parts that follow animated bones, a killed
 * body whose jointed parts fall, and a frozen body that keeps its pose and moves with its root.
 * Figure builds the body on the ground, with parts nested as the bones are, and remembers each
 * parent and child pair. The tests then drive the controller by Kill and Freeze, run the scene,
 * and compare part positions with ones saved earlier. Joint quality is measured by saving anchors
 * before the kill and measuring the gaps after the fall.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/RagdollController.h"

namespace {

using engine::RagdollController;
using engine::Rigidbody;
using engine::Transform;
using engine::Vector3;
using physics_support::PhysicsScene;

// A small figure standing on the ground: hips under a root, a chest and a head above them, two legs below.
struct Figure {
    PhysicsScene s;
    engine::SceneObject* root = nullptr;
    RagdollController* ragdoll = nullptr;
    // Filled in the order of the Part calls, and the tests index it: 0 hips, 1 chest, 2 head, 3
    // left leg, 4 right leg.
    std::vector<Transform*> parts;
    std::vector<std::pair<Transform*, Transform*>> joints;  // parent, child

    // Makes one bone with its collider and body. The shape is a function so that each kind of part
    // can add its own collider type, and the returned transform serves as the parent for the next
    // part.
    Transform& Part(const char* name, Transform& parent, const Vector3& local,
                    engine::Collider& (*shape)(engine::SceneObject&)) {
        engine::SceneObject& o = s.t.Make(name, &parent);
        o.GetTransform().SetLocalPosition(local);
        shape(o);
        o.AddComponent<Rigidbody>();
        parts.push_back(&o.GetTransform());
        return o.GetTransform();
    }
    static engine::Collider& Torso(engine::SceneObject& o) {
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize({0.4f, 0.5f, 0.25f});
        // Half the height of 0.5, so the box stands on the part's origin, where the part meets its
        // parent.
        box.SetCenter({0, 0.25f, 0});
        return box;
    }
    static engine::Collider& Head(engine::SceneObject& o) {
        auto& ball = o.AddComponent<engine::SphereCollider>();
        ball.SetRadius(0.12f);
        ball.SetCenter({0, 0.12f, 0});
        return ball;
    }
    static engine::Collider& Leg(engine::SceneObject& o) {
        auto& leg = o.AddComponent<engine::CapsuleCollider>();
        leg.SetRadius(0.08f);
        leg.SetHeight(0.8f);
        // The leg hangs down from its origin at the hips: with the hips at 0.9 and a height of
        // 0.8, its lower end starts 0.1 above the ground.
        leg.SetCenter({0, -0.4f, 0});
        return leg;
    }

    Figure() {
        s.Ground();
        root = &s.Object("soldier", {0, 0, 0});
        ragdoll = &root->AddComponent<RagdollController>();
        Transform& hips = Part("hips", root->GetTransform(), {0, 0.9f, 0}, Torso);
        Transform& chest = Part("chest", hips, {0, 0.5f, 0}, Torso);
        Part("head", chest, {0, 0.5f, 0}, Head);
        Part("leftLeg", hips, {-0.12f, 0, 0}, Leg);
        Part("rightLeg", hips, {0.12f, 0, 0}, Leg);
        // The hips are skipped because their parent is the root, which is not a body part. The
        // other four parts each give one pair.
        for (Transform* p : parts)
            if (p != parts[0]) joints.emplace_back(p->Parent(), p);
        // The ragdoll finds its parts when it is enabled.
        ragdoll->SetEnabled(false);
        ragdoll->SetEnabled(true);
    }
    // Each joint's anchor, as the parent part carries it, against the child's origin.
    float WorstJointGap(const std::vector<Vector3>& anchorsInParent) const {
        // Starting from 0 means a figure without joints reports no gap. The anchors must be in the
        // same order as joints, as Anchors returns them.
        float worst = 0;
        for (std::size_t i = 0; i < joints.size(); ++i) {
            const Vector3 anchor = joints[i].first->TransformPoint(anchorsInParent[i]);
            worst = std::max(worst, glm::distance(anchor, joints[i].second->Position()));
        }
        return worst;
    }
    // Stores each child's origin in its parent's local space. Take these while the pose is still
    // intact: later the same local points, carried along by the moved parents, show how far the
    // children have drifted.
    std::vector<Vector3> Anchors() const {
        std::vector<Vector3> anchors;
        anchors.reserve(joints.size());
        for (auto& [parent, child] : joints) anchors.push_back(parent->InverseTransformPoint(child->Position()));
        return anchors;
    }
};

TEST(Ragdoll, TheAnimatedBodyFollowsItsBonesAndAKilledOneFallsAndRestsInOnePiece) {
    Figure f;
    ASSERT_EQ(f.ragdoll->Parts().size(), 5u);
    for (auto& part : f.ragdoll->Parts()) EXPECT_TRUE(part->IsKinematic());
    // Animated: the hips sway and the chest bends; nothing falls.
    f.parts[0]->SetLocalPosition({0.1f, 0.9f, 0});
    // Bending the chest by 20 degrees carries the head with it. The head sits 0.5 along the chest,
    // so its height becomes 0.9 + 0.5 + 0.5 * cos 20, about 1.87, as checked below.
    f.parts[1]->SetLocalEulerAngles({20, 0, 0});
    f.s.Run(500);
    // Had gravity or the solver moved the kinematic hips during the half second, this would no
    // longer match the authored 0.1.
    EXPECT_NEAR(f.parts[0]->Position().x, 0.1f, 1e-5f);
    EXPECT_NEAR(f.parts[2]->Position().y, 0.9f + 0.5f + 0.5f * std::cos(glm::radians(20.0f)), 1e-4f);

    // Taken in the animated pose just before the kill, since that is the pose the joints have to
    // hold together.
    const auto anchors = f.Anchors();
    f.parts[1]->GetComponent<Rigidbody>()->SetMass(3);
    f.ragdoll->Kill();
    // Five parts in a tree are held by four joints, one for each part other than the hips.
    EXPECT_EQ(f.s.physics.JointCount(), 4u);
    f.parts[1]->GetComponent<Rigidbody>()->AddForce({0, 0, 150});  // knocked backwards
    f.s.Run(6000);

    // The head's origin began at about 1.87, so staying under 0.6 means the body fell over instead
    // of standing stiffly.
    EXPECT_LT(f.parts[2]->Position().y, 0.6f) << "the head came down";
    for (auto& part : f.ragdoll->Parts()) {
        EXPECT_LT(glm::length(part->Velocity()), 0.05f) << part->Object().Name();
        // The lowest point of each collider may lie up to 3 cm below the ground's top at y = 0,
        // which leaves room for the small overlap of a resting contact.
        EXPECT_GT(part->Object().GetComponent<engine::Collider>()->GetBounds().Min().y, -0.03f)
            << part->Object().Name() << " sank into the ground";
    }
    EXPECT_LT(f.WorstJointGap(anchors), 0.05f);
}

TEST(Ragdoll, AFrozenBodyHoldsItsPoseAndSinksWithItsRoot) {
    Figure f;
    f.ragdoll->Kill();
    f.s.Run(3000);
    // The pose is saved after three seconds of falling, just before the freeze, so the comparison
    // at the end is with the body as it lay.
    std::vector<Vector3> lying;
    lying.reserve(f.parts.size());
    for (Transform* p : f.parts) lying.push_back(p->Position());
    f.ragdoll->Freeze();
    // Freezing removes the joints and makes the parts kinematic again, so nothing but their
    // transforms moves them.
    EXPECT_EQ(f.s.physics.JointCount(), 0u);
    for (auto& part : f.ragdoll->Parts()) EXPECT_TRUE(part->IsKinematic());
    // Sinking at 1 m/s for 2 s, moved each frame, as a dead unit goes under the ground.
    for (int frame = 0; frame < 120; ++frame) {
        // Only the root is moved; the parts follow as its descendants. 120 frames of 1/60 add up
        // to the 2 m expected below, and the ground does not hold the parts back.
        f.root->GetTransform().Translate({0, -1.0f / 60, 0});
        f.s.t.Step();
    }
    for (std::size_t i = 0; i < f.parts.size(); ++i) {
        const Vector3 now = f.parts[i]->Position();
        EXPECT_NEAR(now.x, lying[i].x, 1e-4f);
        EXPECT_NEAR(now.y, lying[i].y - 2, 1e-3f);
        EXPECT_NEAR(now.z, lying[i].z, 1e-4f);
    }
}

}  // namespace
