// The player's parts on their own: the drag rotation of the aiming pivot, the move direction from the stick and the
// base camera, and the moving state's two edges.
#include <gtest/gtest.h>

#include <memory>

#include "engine/cameras/CameraRig.h"
#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/combat/units/AimRotationAttributeHandler.h"
#include "game/combat/units/MoveDirectionAttributeHandler.h"
#include "game/combat/units/PlayerController.h"
#include "game/combat/units/TransformController.h"
#include "game/combat/units/Unit.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/VectorAttributes.h"
#include "game/core/data/DataManager.h"
#include "game/core/input/Touch.h"
#include "game/flow/camera/CameraController.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// A sample of a finger in contact that moved by `delta`.
game::Pointer Sample(Vector2 delta) {
    // The position is the same for every sample, so two samples differ by their delta alone.
    game::Pointer pointer;
    pointer.Contact = true;
    pointer.Position = {500, 250};
    pointer.Delta = delta;
    return pointer;
}

// The angle a reading stands for, in -180 to 180.
float Signed(float degrees) { return engine::Maths::DeltaAngle(0, degrees); }

// A turn is the delta as a share of the screen, times the sense, times the fixed step. With the
// sizes set below, 50 pixels sideways give 50 / 1000 * 100 * 0.02 = 0.1 degrees.
TEST(AimRotation, ADragTurnsThePivotByTheStepTimesTheSenseAndKeepsThePitchWithinItsLimits) {
    testing_support::TestWorld t;
    // Width divides the sideways delta and height the vertical one. The two differ, so a mix-up of
    // the axes would show in the expected angles.
    t.world.GetScreen().width = 1000;
    t.world.GetScreen().height = 500;
    engine::SceneObject& player = t.Make("player");
    engine::SceneObject& pivot = t.Make("pivot", &player.GetTransform());
    auto& handler = player.AddComponent<game::units::AimRotationAttributeHandler>();
    // These limits let the pitch run from -30 to 20. They are unequal so that a clamp with its two
    // ends swapped would fail.
    handler.Setup({.rotationObject = &pivot.GetTransform(),
                   .baseVerticalSense = 100,
                   .baseHorizontalSense = 100,
                   .verticalTopLimit = 20,
                   .verticalBottomLimit = 30});
    t.Step();
    // The expected angles below are worked out for this step length; with another one they would
    // all be off, so the test stops here.
    ASSERT_FLOAT_EQ(t.world.GetTime().fixedDeltaTime, 0.02f);

    struct Case {
        const char* what;
        Vector3 start;
        Vector2 delta;
        int samples;
        Vector3 expected;
    };
    // The vertical cases overshoot on purpose: 2500 pixels on a height of 500 make 2500 / 500 *
    // 100 * 0.02 = 10 degrees a sample. Five samples would reach 50 degrees, so the pitch has to
    // stop at -30 or 20. The case that starts at 350 catches a clamp on the raw reading, which
    // would throw the pitch to 20 instead of leaving it at -10.
    const Case cases[] = {
        {"50 pixels right on a 1000-pixel screen raise the yaw by a tenth of a degree",
         {0, 0, 0},
         {50, 0},
         1,
         {0, 0.1f, 0}},
        {"a leftward drag across yaw 0 goes on below it", {0, 0.05f, 0}, {-50, 0}, 1, {0, -0.05f, 0}},
        {"a pitch read as 350 is -10, within the limits, and stays", {350, 0, 0}, {100, 0}, 1, {-10, 0.2f, 0}},
        {"dragging up lowers the pitch down to minus the bottom limit", {0, 0, 0}, {0, 2500}, 5, {-30, 0, 0}},
        {"dragging down raises it up to the top limit", {0, 0, 0}, {0, -2500}, 5, {20, 0, 0}},
        {"the roll is left alone", {0, 0, 15}, {50, 0}, 1, {0, 0.1f, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from its own angles, so nothing is carried over from the case before.
        pivot.GetTransform().SetLocalEulerAngles(c.start);
        for (int i = 0; i < c.samples; ++i) {
            // A new touch for each sample, so a drag of five samples builds up in the pivot's
            // rotation and not in the touch.
            game::Touch touch;
            touch.Update(Sample(c.delta));
            handler.Rotate(touch);
        }
        const Vector3 euler = pivot.GetTransform().LocalEulerAngles();
        // Readings are compared as signed angles because -10 may be read back as 350.
        EXPECT_NEAR(Signed(euler.x), c.expected.x, 1e-3f);
        EXPECT_NEAR(Signed(euler.y), c.expected.y, 1e-3f);
        EXPECT_NEAR(Signed(euler.z), c.expected.z, 1e-3f);
    }

    // A disabled handler turns nothing.
    pivot.GetTransform().SetLocalEulerAngles({0, 0, 0});
    // The same drag on an enabled handler would turn the yaw by 500 / 1000 * 100 * 0.02 = 1
    // degree, far outside the tolerance below.
    handler.SetEnabled(false);
    game::Touch touch;
    touch.Update(Sample({500, 0}));
    handler.Rotate(touch);
    EXPECT_NEAR(Signed(pivot.GetTransform().LocalEulerAngles().y), 0, 1e-4f);
}

// A base camera for the player to walk by, in a rig of its own.
class Walking : public ::testing::Test {
protected:
    // Wires the parts in order: cameras, then the camera controller, then the unit's move
    // direction, and last the player controller, which is given its unit and the registry once
    // both are filled.
    Walking() {
        base.AddComponent<engine::VirtualCamera>();
        // Priority 3 lies between the two values the base camera takes in the hand-over test, 2 at
        // rest and 5 while walking, so that change decides which of the two cameras ranks higher.
        track.AddComponent<engine::VirtualCamera>().SetPriority(3);
        auto& controller = rigObject.AddComponent<game::CameraController>();
        game::CameraController::Rig cameras;
        cameras.baseCamera = base.GetComponent<engine::VirtualCamera>();
        cameras.trackCamera = track.GetComponent<engine::VirtualCamera>();
        controller.Setup(cameras);
        // The direction has to be on the unit before the tests run: they fetch it from there, and
        // both the player controller and the move direction handler work on it.
        unit.AddAttribute<game::DynamicsTag, game::MoveDirectionAttribute>();
        // The controller takes its camera controller from the registry once injected; no level is published.
        data.SetData<engine::Object>("CameraController", engine::Ref<engine::Object>(controller));
        player.SetAttributable(engine::Ref<game::IAttributable>(unit));
        player.Construct(data);
        t.Step(2);
    }

    // The order of the members matters. The rig and the scene objects are built from `t`, and
    // `unit` and `player` from `body`, so each has to come after what it uses. The log comes first
    // and is therefore destroyed last, after the world.
    testing_support::LogCapture log;
    testing_support::TestWorld t;
    engine::CameraRig rig{t.world};
    game::DataManager data;
    engine::SceneObject& base = t.Make("base");
    engine::SceneObject& track = t.Make("track");
    engine::SceneObject& rigObject = t.Make("rig");
    engine::SceneObject& body = t.Make("player");
    game::Player& unit = body.AddComponent<game::Player>();
    game::units::PlayerController& player = body.AddComponent<game::units::PlayerController>();
};

// A follower such as the base camera's arm: after the frame it faces its camera's look-at target from where it stood,
// then stands on the player.
TEST_F(Walking, TheTransformControllerTurnsToItsCamerasTargetAndThenMovesOntoThePlayer) {
    using Types = game::units::TransformController::CameraTypes;
    engine::SceneObject& baseTarget = t.Make("base target");
    // Seen from the origin this target lies along +z and the track target along -x, so the facing
    // tells which camera the follower used.
    baseTarget.GetTransform().SetPosition({0, 0, 10});
    engine::SceneObject& trackTarget = t.Make("track target");
    trackTarget.GetTransform().SetPosition({-10, 0, 0});
    base.GetComponent<engine::VirtualCamera>()->SetLookAt(&baseTarget.GetTransform());
    track.GetComponent<engine::VirtualCamera>()->SetLookAt(&trackTarget.GetTransform());
    data.SetData<engine::Object>("Player", engine::Ref<engine::Object>(unit));
    struct Case {
        Types type;
        engine::Vector3 facing;
    };
    // The arm stands at the origin while the player has gone to {10, 0, 0}. Turning first gives
    // {0, 0, 1} for the base camera. Moving first would aim from {10, 0, 0} at {0, 0, 10}, and the
    // dot product would drop to about 0.71.
    for (const Case& c : {Case{Types::basicCamera, {0, 0, 1}}, Case{Types::targetCamera, {-1, 0, 0}}}) {
        // The pass before left the player at {10, 0, 0}; he goes back to the origin before the new
        // follower is constructed.
        body.GetTransform().SetPosition({0, 0, 0});
        engine::SceneObject& arm = t.Make("arm");
        auto& follower = arm.AddComponent<game::units::TransformController>();
        follower.SetCameraType(c.type);
        follower.Construct(data);
        // Moved only after Construct, so the follower has a distance to cover in the step that
        // follows.
        body.GetTransform().SetPosition({10, 0, 0});
        t.Step();
        EXPECT_EQ(arm.GetTransform().Position(), (engine::Vector3{10, 0, 0}));
        EXPECT_NEAR(glm::dot(arm.GetTransform().Forward(), c.facing), 1.0f, 1e-4f)
            << "turned from where it stood, toward its camera's target";
        arm.Destroy();
        t.Step();
    }
}

TEST_F(Walking, TheStickWalksAlongTheBaseCamerasFlattenedForwardAndItsRight) {
    // Turned a quarter to the right and looking down a little: up walks east, right walks south.
    base.GetTransform().SetEulerAngles({30, 90, 0});
    // The forward is brought back to full length after flattening. Without that, the pitch of 30
    // degrees would shorten x to 0.5 * cos 30, about 0.43, and without flattening y would be
    // -0.25.
    const Vector3 half = player.CalculateDirection(0, 0.5f);
    EXPECT_NEAR(half.x, 0.5f, 1e-4f) << "a half push walks at half length along the flattened forward";
    EXPECT_NEAR(half.y, 0, 1e-4f);
    EXPECT_NEAR(half.z, 0, 1e-4f);
    const Vector3 right = player.CalculateDirection(1, 0);
    EXPECT_NEAR(right.x, 0, 1e-4f);
    EXPECT_NEAR(right.z, -1, 1e-4f);

    // Looking straight down there is no forward: up walks nowhere, right still walks along the camera's right.
    base.GetTransform().SetEulerAngles({90, 0, 0});
    // This also catches a division by zero length: the flattened forward is zero here, and a NaN
    // result would fail the comparison.
    EXPECT_LT(glm::length(player.CalculateDirection(0, 1)), 1e-4f);
    const Vector3 sideways = player.CalculateDirection(1, 0);
    EXPECT_NEAR(sideways.x, 1, 1e-4f);
    EXPECT_NEAR(glm::length(sideways), 1, 1e-4f);
}

TEST_F(Walking, TheMovingStateAndTheCameraHandOverComeOnlyAtTheTwoEdgesOfTheMoveDirection) {
    auto& handler = body.AddComponent<game::units::MoveDirectionAttributeHandler>();
    handler.SetAttributable(engine::Ref<game::IAttributable>(unit));
    // The handler was added before it had a unit. Switching it off and on gives it an enable with
    // the unit already in place.
    handler.SetEnabled(false);
    handler.SetEnabled(true);
    handler.SetCameraController(*rigObject.GetComponent<game::CameraController>());
    int added = 0;
    int removed = 0;
    // Subscribe takes an object and a member function, so the counters are reached through this
    // small type. It counts only the moving marker; other attributes that come or go on the unit
    // are ignored.
    struct Count {
        int* added;
        int* removed;
        void Added(const std::shared_ptr<game::ITag>&, const std::shared_ptr<game::IAttribute>& attribute) {
            if (std::dynamic_pointer_cast<game::MoveEffectAttribute>(attribute)) ++*added;
        }
        void Removed(const std::shared_ptr<game::ITag>&, const std::shared_ptr<game::IAttribute>& attribute) {
            if (std::dynamic_pointer_cast<game::MoveEffectAttribute>(attribute)) ++*removed;
        }
    } count{&added, &removed};
    unit.OnAttributeAdded().Subscribe(&count, &Count::Added);
    unit.OnAttributeRemoved().Subscribe(&count, &Count::Removed);
    auto direction = unit.GetAttribute<game::DynamicsTag, game::MoveDirectionAttribute>();
    auto& baseCamera = *base.GetComponent<engine::VirtualCamera>();

    // First edge, from zero to a direction: the marker is added and the base camera rises to 5,
    // above the track camera's 3.
    direction->SetValue({0, 0, 1});
    t.Step();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(baseCamera.Priority(), 5) << "walking puts the base camera over the track camera";
    // Both values are non-zero, so neither is an edge, although the direction changes twice.
    direction->SetValue({0.5f, 0, 0.5f});
    direction->SetValue({0, 0, 1});
    EXPECT_EQ(added, 1) << "a new direction while walking is no new edge";
    // Second edge, back to zero. There is no step before the checks: the marker has to go and the
    // camera has to drop to 2, below the track camera, within SetValue itself.
    direction->SetValue({0, 0, 0});
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(baseCamera.Priority(), 2);
    EXPECT_FALSE(unit.CheckEffectsAttribute<game::MoveEffectAttribute>());

    // Disabling the player controller zeroes the direction, which ends a walk through the handler.
    direction->SetValue({1, 0, 0});
    t.Step();
    EXPECT_EQ(added, 2);
    // One call sets off the whole chain: the controller zeroes the direction, the handler sees the
    // edge and the marker is removed. No step runs in between, so it has to happen during the
    // disable.
    player.SetEnabled(false);
    EXPECT_EQ(direction->Value(), Vector3(0));
    EXPECT_EQ(removed, 2);
}

}  // namespace
