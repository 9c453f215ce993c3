#include <gtest/gtest.h>

#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraRig.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

namespace {

using engine::BlendStyle;
using engine::LayerMask;
using engine::Vector3;
using engine::VirtualCamera;

constexpr int Scenery = 13;
constexpr float Radius = 0.5f;

// A world with physics, its camera rig, a main camera with a brain, and a pivot at head height at the origin.
struct SceneryWorld {
    SceneryWorld() {
        auto& object = t.Make("Main Camera");
        camera = &object.AddComponent<engine::Camera>();
        brain = &object.AddComponent<engine::CameraBrain>();
        brain->SetDefaultBlend(BlendStyle::Cut, 0);
        pivot = &t.Make("pivot").GetTransform();
        pivot->SetPosition({0, 2, 0});
    }
    // A camera held at `offset` from the pivot (in world space) that keeps out of the scenery layer.
    VirtualCamera& Behind(const Vector3& offset, int priority = 10) {
        auto& v = t.Make("camera").AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        v.SetFollow(pivot);
        v.SetFollowOffset(offset, false);
        v.SetCollision(LayerMask::Of(Scenery), pivot, Radius, 0.3f);
        return v;
    }
    engine::BoxCollider& Box(const Vector3& centre, const Vector3& size, int layer = Scenery) {
        auto& object = t.Make("box");
        object.SetLayer(layer);
        object.GetTransform().SetPosition(centre);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    Vector3 Shown() const { return camera->GetTransform().Position(); }

    testing_support::TestWorld t;
    engine::PhysicsWorld physics{t.world};
    engine::CameraRig rig{t.world};
    engine::Camera* camera = nullptr;
    engine::CameraBrain* brain = nullptr;
    engine::Transform* pivot = nullptr;
};

TEST(CameraCollision, PullsInShortOfSceneryAtOnceAndBacksOutSmoothly) {
    SceneryWorld w;
    // A wall between the pivot and the camera's place, its near face at z = -2.75.
    auto& wall = w.Box({0, 2, -3}, {4, 4, 0.5f});
    auto& camera = w.Behind({0, 0, -6});
    camera.SetFieldOfView(40);
    w.t.Step();
    EXPECT_NEAR(w.Shown().z, -2.75f + Radius, 1e-3f);
    EXPECT_NEAR(w.Shown().y, 2, 1e-4f);
    EXPECT_NEAR(camera.GetTransform().Position().z, -6, 1e-4f);  // tracking is left alone
    EXPECT_FLOAT_EQ(w.camera->FieldOfView(), 40);

    wall.SetEnabled(false);
    w.t.Step();
    const float first = w.Shown().z;
    EXPECT_LT(first, -2.75f + Radius - 0.05f);
    EXPECT_GT(first, -5.5f);  // goes out, but not in one frame
    w.t.Run(300);
    EXPECT_NEAR(w.Shown().z, -6 + (first + 6) * std::exp(-1.0f), 0.1f);
    w.t.Run(3000);
    EXPECT_NEAR(w.Shown().z, -6, 1e-3f);

    wall.SetEnabled(true);
    w.t.Step();
    EXPECT_NEAR(w.Shown().z, -2.75f + Radius, 1e-3f);
}

TEST(CameraCollision, KeepsOutOfStaticSolidCollidersOnItsLayersOnly) {
    struct Case {
        const char* name;
        int layer;
        bool trigger;
        bool body;
        float wallZ;  // the wall's centre; it is 0.5 thick
        float expectedZ;
    };
    const Case cases[] = {
        {"scenery", Scenery, false, false, -3, -2.75f + Radius},
        // Closer to the pivot than the ball's radius: the ball starts touching it, the ray still finds it.
        {"scenery beside the pivot", Scenery, false, false, -0.45f, 0},
        {"another layer", 0, false, false, -3, -6},
        {"a trigger", Scenery, true, false, -3, -6},
        {"a body's collider", Scenery, false, true, -3, -6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneryWorld w;
        auto& wall = w.Box({0, 2, c.wallZ}, {4, 4, 0.5f}, c.layer);
        wall.SetTrigger(c.trigger);
        if (c.body) wall.Object().AddComponent<engine::Rigidbody>().SetKinematic(true);
        w.Behind({0, 0, -6});
        w.t.Step();
        EXPECT_NEAR(w.Shown().z, c.expectedZ, 1e-3f);
        EXPECT_GT(glm::distance(wall.ClosestPoint(w.Shown()), w.Shown()), 0.1f);
    }
}

TEST(CameraCollision, ABlendAcrossSceneryGoesRoundInFrontOfIt) {
    SceneryWorld w;
    w.brain->SetDefaultBlend(BlendStyle::Linear, 1);
    // Each camera sees the pivot past the stack; the straight way from one to the other runs through it.
    auto& stack = w.Box({0, 2, -6}, {2, 4, 2});
    w.Behind({6, 0, -6}, 10);
    w.t.Step();
    w.Behind({-6, 0, -6}, 20);
    float nearest = 100;
    for (int frame = 0; frame < 62; ++frame) {
        w.t.Step();
        nearest = std::min(nearest, glm::distance(stack.ClosestPoint(w.Shown()), w.Shown()));
    }
    EXPECT_FALSE(w.brain->IsBlending());
    EXPECT_NEAR(w.Shown().x, -6, 1e-3f);
    EXPECT_GT(nearest, 0.8f * Radius);  // the ball sweeps with a small margin
}

}  // namespace
