/*
 * Checks when a canvas is handed the camera stored under its receiver's key: on injection if one
 * is already there, and on later publications while the receiver is injected and enabled.
 * ReceiverScene builds the pieces by hand and lets a test leave injection out, so that publishing,
 * injecting and enabling can come in different orders. The last test takes the same path through
 * the authored rig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RigScene.h"
#include "engine/EngineClasses.h"
#include "engine/cameras/Camera.h"
#include "engine/injection/Container.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiSystem.h"
#include "game/Registration.h"
#include "game/core/data/DataManager.h"
#include "game/flow/camera/CameraReceiver.h"
#include "support/TestWorld.h"

namespace {

constexpr const char* Key = "UI Camera";

// A canvas with its receiver, made as a loaded scene makes it: injected (when asked) before it wakes.
struct ReceiverScene {
    explicit ReceiverScene(bool inject) : ui(t.world) {
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        engine::ContainerBuilder builder(t.registry);
        builder.RegisterInstance(data);
        container = builder.Build();
        first = &MakeCamera("first");
        second = &MakeCamera("second");
        // Waking is held back until EndDeferredWake, so the receiver also has its key and canvas
        // from Setup before it wakes.
        t.world.BeginDeferredWake();
        engine::SceneObject& o = t.Make("canvas");
        engine::ui::RectTransform::Of(o);
        canvas = &o.AddComponent<engine::ui::Canvas>();
        canvas->SetMode(engine::ui::RenderMode::ScreenSpaceCamera);
        receiver = &o.AddComponent<game::CameraReceiver>();
        receiver->Setup(Key, canvas);
        if (inject) container->InjectSceneObject(o);
        t.world.EndDeferredWake();
    }
    engine::Camera& MakeCamera(std::string name) { return t.Make(std::move(name)).AddComponent<engine::Camera>(); }
    // Takes a plain Object, so that a test can also store something that is no camera under the
    // camera key.
    void Publish(engine::Object& object) { data->SetData<engine::Camera>(Key, object); }

    // Declared before ui, whose constructor takes this world; members are built in the order of
    // declaration and destroyed in reverse.
    testing_support::TestWorld t;
    engine::ui::UiSystem ui;
    std::shared_ptr<game::DataManager> data = std::make_shared<game::DataManager>();
    std::unique_ptr<engine::Container> container;
    engine::Camera* first = nullptr;
    engine::Camera* second = nullptr;
    engine::ui::Canvas* canvas = nullptr;
    game::CameraReceiver* receiver = nullptr;
};

TEST(CameraReceiver, GivesItsCanvasTheCameraUnderItsKeyWhenInjectedAndEachOnePublishedWhileEnabled) {
    {
        ReceiverScene s(false);
        s.Publish(*s.first);
        // No frame runs between the injection and the check, so the camera has to be handed over
        // during the injection itself.
        s.container->InjectSceneObject(s.canvas->Object());
        EXPECT_EQ(s.canvas->WorldCamera(), s.first);
    }
    // Published only later: the canvas receives it at the moment of publication, once the receiver is injected
    // and enabled.
    ReceiverScene s(true);
    EXPECT_EQ(s.canvas->WorldCamera(), nullptr);
    s.t.Step();
    s.Publish(*s.second);
    EXPECT_EQ(s.canvas->WorldCamera(), s.second);
    s.Publish(s.first->Object());  // not a camera: ignored
    EXPECT_EQ(s.canvas->WorldCamera(), s.second);

    s.receiver->SetEnabled(false);
    s.Publish(*s.first);
    EXPECT_EQ(s.canvas->WorldCamera(), s.second);
    s.receiver->SetEnabled(true);
    s.t.Step();
    s.Publish(*s.first);
    EXPECT_EQ(s.canvas->WorldCamera(), s.first);
}

TEST(CameraReceiver, FollowsTheKeyOnlyOnceInjectedAndOnceThoughEnabledTwiceMeanwhile) {
    ReceiverScene s(false);
    s.t.Step();
    s.Publish(*s.first);
    EXPECT_EQ(s.canvas->WorldCamera(), nullptr);
    // Going off and on again before the injection gives the receiver several occasions to
    // subscribe, and a second subscription would survive the single switch-off at the end.
    s.receiver->SetEnabled(false);
    s.receiver->SetEnabled(true);
    s.container->InjectSceneObject(s.canvas->Object());
    s.t.Step();
    s.Publish(*s.second);
    EXPECT_EQ(s.canvas->WorldCamera(), s.second);
    // One subscription: switching it off leaves no other behind.
    s.receiver->SetEnabled(false);
    s.Publish(*s.first);
    EXPECT_EQ(s.canvas->WorldCamera(), s.second);
}

TEST(CameraReceiver, AnAuthoredReceiverGivesItsCanvasTheCameraAlreadyPublishedWhenItsSceneLoads) {
    camera_support::RigScene r;
    engine::Camera& camera = r.t.Make("HUD camera").AddComponent<engine::Camera>();
    // Stored before Load, so no later publication can be what reaches the canvas.
    r.data->SetData<engine::Camera>("HUD Camera", camera);
    r.Load();
    ASSERT_NE(r.hud, nullptr);
    EXPECT_EQ(r.hud->WorldCamera(), &camera);
}

}  // namespace
