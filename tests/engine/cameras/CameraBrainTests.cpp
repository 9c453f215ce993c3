#include <gtest/gtest.h>

#include "engine/cameras/Camera.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/CameraRig.h"
#include "engine/scene/Transform.h"
#include "support/TestWorld.h"

namespace {

using engine::BlendStyle;
using engine::CameraBrain;
using engine::Vector3;
using engine::VirtualCamera;

// A world with its camera rig and a main camera that carries the brain.
struct RigWorld {
    RigWorld() {
        auto& object = t.Make("Main Camera");
        camera = &object.AddComponent<engine::Camera>();
        brain = &object.AddComponent<CameraBrain>();
    }
    VirtualCamera& Virtual(std::string name, int priority, Vector3 position, float fieldOfView = 60) {
        auto& object = t.Make(std::move(name));
        object.GetTransform().SetPosition(position);
        auto& v = object.AddComponent<VirtualCamera>();
        v.SetPriority(priority);
        v.SetFieldOfView(fieldOfView);
        return v;
    }
    Vector3 Shown() const { return camera->GetTransform().Position(); }

    testing_support::TestWorld t;
    engine::CameraRig rig{t.world};
    engine::Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST(CameraBrain, BlendsToAHigherPriorityAndFromWhereItWasWhenInterrupted) {
    RigWorld w;
    w.brain->SetDefaultBlend(BlendStyle::Linear, 1);
    auto& start = w.Virtual("start", 10, {0, 0, 0}, 60);
    w.t.Step();
    EXPECT_EQ(w.brain->ActiveCamera(), &start);
    EXPECT_FALSE(w.brain->IsBlending());  // the first camera is cut to

    auto& track = w.Virtual("track", 20, {10, 0, 0}, 30);
    w.t.Step();
    EXPECT_TRUE(w.brain->IsBlending());
    EXPECT_TRUE(start.IsLive());
    w.t.Step(30);
    EXPECT_NEAR(w.Shown().x, 5, 1e-3f);
    EXPECT_NEAR(w.camera->FieldOfView(), 45, 1e-3f);

    // Half-way, a third camera takes over: the new blend starts from x = 5 and 45 degrees.
    auto& aim = w.Virtual("aim", 30, {-10, 0, 0}, 20);
    w.t.Step();
    EXPECT_NEAR(w.Shown().x, 5, 1e-3f);
    EXPECT_FALSE(start.IsLive());
    EXPECT_FALSE(track.IsLive());
    w.t.Step(30);
    EXPECT_NEAR(w.Shown().x, -2.5f, 1e-3f);
    EXPECT_NEAR(w.camera->FieldOfView(), 32.5f, 1e-3f);
    EXPECT_TRUE(w.rig.IsBlending());
    w.t.Step(30);
    EXPECT_FALSE(w.brain->IsBlending());
    EXPECT_NEAR(w.Shown().x, -10, 1e-4f);
    EXPECT_TRUE(aim.IsLive());
}

TEST(CameraBrain, OfEqualPrioritiesShowsTheOneEnabledLast) {
    RigWorld w;
    w.brain->SetDefaultBlend(BlendStyle::Cut, 0);
    auto& base = w.Virtual("base", 5, {1, 0, 0});
    auto& track = w.Virtual("track", 5, {2, 0, 0});
    w.t.Step();
    EXPECT_EQ(w.brain->ActiveCamera(), &track);

    base.Object().SetActive(false);
    base.Object().SetActive(true);
    w.t.Step();
    EXPECT_EQ(w.brain->ActiveCamera(), &base);
    EXPECT_FLOAT_EQ(w.Shown().x, 1);

    // Priority outranks the order; changing it does not count as enabling.
    track.SetPriority(6);
    w.t.Step();
    EXPECT_EQ(w.brain->ActiveCamera(), &track);
    track.SetPriority(5);
    w.t.Step();
    EXPECT_EQ(w.brain->ActiveCamera(), &base);

    // With nothing enabled the real camera stays put.
    base.SetEnabled(false);
    track.SetEnabled(false);
    w.t.Step();
    EXPECT_EQ(w.brain->ActiveCamera(), nullptr);
    EXPECT_FLOAT_EQ(w.Shown().x, 1);
}

TEST(CameraBrain, CutsToTheNextCameraOnceTheOneItShowedIsGone) {
    // A level unloads and the next one loads in the same frame, or with a frame between them.
    for (const bool frameBetween : {false, true}) {
        SCOPED_TRACE(frameBetween);
        RigWorld w;
        w.brain->SetDefaultBlend(BlendStyle::Linear, 1);
        auto& old = w.Virtual("last level's", 10, {0, 0, 0});
        w.t.Step();
        old.Object().Destroy();
        if (frameBetween) {
            w.t.Step();
            EXPECT_FLOAT_EQ(w.Shown().x, 0);  // stays where it was meanwhile
        }
        auto& start = w.Virtual("next level's", 10, {10, 0, 0});
        w.t.Step();
        EXPECT_EQ(w.brain->ActiveCamera(), &start);
        EXPECT_FALSE(w.brain->IsBlending());
        EXPECT_FLOAT_EQ(w.Shown().x, 10);
    }
}

TEST(CameraBrain, EasesInAndOutAndBlendsBackFromWhereItIs) {
    RigWorld w;
    w.brain->SetDefaultBlend(BlendStyle::EaseInOut, 0.5f);
    w.Virtual("base", 10, {0, 0, 0});
    auto& aim = w.Virtual("aim", 20, {0, 0, 8});
    w.t.Step();  // the first frame cuts to the aim camera
    aim.SetEnabled(false);
    w.t.Step(8);  // a quarter of the way back in time, less in distance
    const float z = w.Shown().z;
    EXPECT_GT(z, 8 - 8 * 0.25f);
    EXPECT_LT(z, 8);
    aim.SetEnabled(true);
    w.t.Step();
    EXPECT_NEAR(w.Shown().z, z, 1e-4f);
    w.t.Step(30);
    EXPECT_NEAR(w.Shown().z, 8, 1e-4f);
}

TEST(VirtualCamera, FollowsAndLooksAtItsTargetsWithDamping) {
    RigWorld w;
    auto& player = w.t.Make("player");
    auto& enemy = w.t.Make("enemy");
    enemy.GetTransform().SetPosition({0, 0, 20});
    auto& follow = w.Virtual("follow", 10, {0, 0, 0});
    follow.SetFollow(&player.GetTransform());
    follow.SetFollowOffset({0, 2, -5});
    follow.SetLookAt(&enemy.GetTransform());
    follow.SetDamping(0.5f, 0);
    w.t.Step();
    EXPECT_NEAR(glm::distance(w.Shown(), Vector3(0, 2, -5)), 0, 1e-4f);  // in place at once when it comes on

    // The player turns to face +x and steps forward: the offset turns with it, and the camera lags behind.
    player.GetTransform().SetEulerAngles({0, 90, 0});
    player.GetTransform().SetPosition({3, 0, 0});
    const Vector3 wanted{3 - 5, 2, 0};
    const Vector3 before = w.Shown();
    w.t.Run(500);
    const float covered = 1 - glm::distance(w.Shown(), wanted) / glm::distance(before, wanted);
    EXPECT_NEAR(covered, 1 - std::exp(-1.0f), 0.01f);
    const Vector3 toEnemy = glm::normalize(enemy.GetTransform().Position() - w.Shown());
    EXPECT_GT(glm::dot(w.camera->GetTransform().Forward(), toEnemy), 0.9999f);
    w.t.Run(5000);
    EXPECT_NEAR(glm::distance(w.Shown(), wanted), 0, 1e-3f);
}

}  // namespace
