/*
 * Drives the touch controls through a real input system and checks what comes out, from the parsed
 * description to the samples that reach callbacks. Each test builds its own world and input
 * system, makes controls on top, and where delivery matters enables them and registers a receiver
 * before any event is queued. Finger and mouse events wait in the queue until the world steps, so
 * expectations are read only after a step. A performed sample carries contact, position, delta and
 * an optional pressure, and one test folds such samples into a touch to check its running state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputError.h"
#include "engine/input/InputSystem.h"
#include "game/core/input/PointerComposite.h"
#include "game/core/input/Touch.h"
#include "game/core/input/TouchControls.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using game::Pointer;
using game::TouchControls;

// The host's part: device events queued into the real input system of a real world on the fixed clock.
struct Fixture {
    // The finger number is the host's own id and not the number of an action: ids 11, 12 and 13
    // landing in that order reach actions 1, 2 and 3.
    void Down(std::int64_t finger, float x, float y, float pressure = 1) {
        input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Down, finger, {x, y}, pressure});
    }
    void Move(std::int64_t finger, float x, float y, float pressure = 1) {
        input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Move, finger, {x, y}, pressure});
    }
    void Up(std::int64_t finger, float x, float y) {
        input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Up, finger, {x, y}, 0});
    }

    // The world is declared before the input system because members are built in declaration order
    // and destroyed in reverse, and the input system is constructed on this world.
    testing_support::TestWorld t;
    engine::InputSystem input{t.world};
};

// Records the samples of all ten actions, as the input manager reads them, by finger number.
struct SampleLog : TouchControls::IBasicActions {
    // Holds performed samples only, while phases below also takes started and canceled, so the two
    // lists can differ in length for the same events.
    std::vector<std::pair<int, Pointer>> samples;
    std::vector<std::string> phases;

    void Note(int number, const TouchControls::CallbackContext& c) {
        if (c.phase == engine::InputActionPhase::Performed) samples.emplace_back(number, c.ReadValue<Pointer>());
        phases.push_back(std::to_string(number) + (c.phase == engine::InputActionPhase::Started     ? " started"
                                                   : c.phase == engine::InputActionPhase::Performed ? " performed"
                                                                                                    : " canceled"));
    }
    void OnTouch1(const TouchControls::CallbackContext& c) override { Note(1, c); }
    void OnTouch2(const TouchControls::CallbackContext& c) override { Note(2, c); }
    void OnTouch3(const TouchControls::CallbackContext& c) override { Note(3, c); }
    void OnTouch4(const TouchControls::CallbackContext& c) override { Note(4, c); }
    void OnTouch5(const TouchControls::CallbackContext& c) override { Note(5, c); }
    void OnTouch6(const TouchControls::CallbackContext& c) override { Note(6, c); }
    void OnTouch7(const TouchControls::CallbackContext& c) override { Note(7, c); }
    void OnTouch8(const TouchControls::CallbackContext& c) override { Note(8, c); }
    void OnTouch9(const TouchControls::CallbackContext& c) override { Note(9, c); }
    void OnTouch10(const TouchControls::CallbackContext& c) override { Note(10, c); }
};

TEST(TouchControls, BuildsTheShippedDescription) {
    Fixture f;
    TouchControls controls(f.input);
    EXPECT_EQ(controls.Asset().Name(), "TouchControls");
    ASSERT_EQ(controls.Asset().ActionMaps().size(), 1u);
    EXPECT_EQ(controls.Basic().Get().Name(), "Basic");
    EXPECT_EQ(controls.Actions().size(), 10u);
    // The total fits nine bindings on the first action and five on each of the other nine: 9 + 9 x
    // 5 = 54. The first has four more because it also takes the mouse.
    EXPECT_EQ(controls.Bindings().size(), 54u);
    EXPECT_EQ(controls.Basic().Touch1().BindingIndices().size(), 9u);
    EXPECT_EQ(controls.Basic().Touch10().BindingIndices().size(), 5u);
    EXPECT_EQ(controls.Basic().Touch10().Name(), "Touch #10");
    EXPECT_TRUE(controls.Contains(controls.Basic().Touch4()));
    EXPECT_EQ(controls.FindAction("Basic/Touch #7"), &controls.Basic().Touch7());

    std::vector<std::string> schemes;
    for (const auto& scheme : controls.ControlSchemes()) schemes.push_back(scheme.name);
    EXPECT_EQ(schemes, (std::vector<std::string>{"Keyboard&Mouse", "Gamepad", "Touch", "Joystick", "XR"}));
    EXPECT_EQ(controls.KeyboardMouseScheme().devices.size(), 2u);
    EXPECT_EQ(controls.XRScheme().devices[0].devicePath, "<XRController>");
    EXPECT_EQ(controls.TouchScheme().bindingGroup, "Touch");
}

TEST(TouchControls, FindsABindingByTheFieldsSetInAMask) {
    Fixture f;
    TouchControls controls(f.input);
    engine::InputAction* action = nullptr;

    engine::InputBinding mouse;
    mouse.path = "<Mouse>/leftButton";
    EXPECT_EQ(controls.FindBinding(mouse, action), 5);  // after the composite and the finger's four parts
    EXPECT_EQ(action, &controls.Basic().Touch1());

    engine::InputBinding thirdFinger;
    thirdFinger.path = "<Touchscreen>/touch2/press";
    // The index counts within the action found, after its composite at 0. The paths number touches
    // from zero, so touch2 belongs to Touch #3.
    EXPECT_EQ(controls.FindBinding(thirdFinger, action), 1);
    EXPECT_EQ(action, &controls.Basic().Touch3());

    thirdFinger.groups = "Keyboard&Mouse";  // the fingers belong to no group
    EXPECT_EQ(controls.FindBinding(thirdFinger, action), -1);
    // The action still pointed at Touch #3 from the search before, so this shows that a failed
    // search clears it.
    EXPECT_EQ(action, nullptr);
}

TEST(TouchControls, FailsAtOnceWithoutTheMapOrAnAction) {
    Fixture f;
    std::string text(TouchControls::Description());
    std::string noMap = text;
    // Should the text not be found, replace throws std::out_of_range for the npos position, so a
    // reworded description fails the test instead of passing unnoticed.
    noMap.replace(noMap.find("\"Basic\""), 7, "\"Other\"");
    EXPECT_THROW(TouchControls(f.input, noMap), engine::InputError);
    std::string noAction = text;
    noAction.replace(noAction.find("{\"name\": \"Touch #7\""), 19, "{\"name\": \"Touch #77\"");
    // The bindings still name "Touch #7", so the description itself is refused.
    EXPECT_THROW(TouchControls(f.input, noAction), engine::InputError);
    // Here the action and its bindings are renamed together, which keeps the description
    // consistent. It therefore parses, and the failure has to come from the lookup of the missing
    // action.
    std::string unbound = text;
    const std::size_t at = unbound.find("{\"name\": \"Touch #7\"");
    unbound.replace(at, 19, "{\"name\": \"Spare #7\"");
    for (std::size_t p = unbound.find("\"action\": \"Touch #7\""); p != std::string::npos;
         p = unbound.find("\"action\": \"Touch #7\"", p))
        unbound.replace(p, 20, "\"action\": \"Spare #7\"");
    // EXPECT_THROW would not look at the message, which must name the missing action.
    try {
        TouchControls controls(f.input, unbound);
        ADD_FAILURE() << "built without Touch #7";
    } catch (const engine::InputError& e) {
        EXPECT_NE(std::string(e.what()).find("Touch #7"), std::string::npos) << e.what();
    }
}

TEST(TouchControls, DeliversEachFingerToItsOwnActionAndTheMouseToTheFirstOnly) {
    Fixture f;
    TouchControls controls(f.input);
    SampleLog log;
    controls.Basic().AddCallbacks(&log);
    controls.Basic().AddCallbacks(&log);  // once only
    controls.Basic().Enable();
    f.t.Step();

    f.Down(11, 100, 200);
    f.Down(12, 300, 400, 0.5f);
    f.Down(13, 500, 600, 0);
    f.t.Step();
    // Three fingers give three samples; had the second registration counted, there would be six.
    ASSERT_EQ(log.samples.size(), 3u);
    EXPECT_EQ(log.samples[0], std::make_pair(1, Pointer{true, {100, 200}, {0, 0}, 1.0f}));
    EXPECT_EQ(log.samples[1], std::make_pair(2, Pointer{true, {300, 400}, {0, 0}, 0.5f}));
    // A pressure of 0 is no pressure.
    EXPECT_EQ(log.samples[2], std::make_pair(3, Pointer{true, {500, 600}, {0, 0}, std::nullopt}));
    log.samples.clear();

    // A left click is the first finger; the mouse reaches no other action.
    f.Up(11, 100, 200);
    f.t.Step();
    // Drops what the lift produced, so that the two samples counted below come from the mouse
    // alone.
    log.samples.clear();
    f.input.Queue(engine::MouseMoveEvent{{700, 10}});
    f.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    f.t.Step();
    // Two events queued in one frame stay two samples: the move with the button up, then the press
    // at the same position. The mouse reports no pressure.
    ASSERT_EQ(log.samples.size(), 2u);
    EXPECT_EQ(log.samples[0], std::make_pair(1, Pointer{false, {700, 10}, {0, 0}, std::nullopt}));
    EXPECT_EQ(log.samples[1], std::make_pair(1, Pointer{true, {700, 10}, {0, 0}, std::nullopt}));
}

TEST(TouchControls, KeepTheActionsToTheDevicesSetOnTheAsset) {
    Fixture f;
    TouchControls controls(f.input);
    SampleLog log;
    controls.Basic().AddCallbacks(&log);
    controls.Basic().Enable();
    EXPECT_FALSE(controls.Devices());
    // Set after the map is enabled, so the restriction must also take hold on actions already
    // running.
    controls.SetDevices(std::vector<std::string>{"<Touchscreen>"});
    EXPECT_EQ(controls.Asset().Devices(), controls.Devices());
    ASSERT_TRUE(controls.Devices());
    EXPECT_EQ(*controls.Devices(), std::vector<std::string>{"<Touchscreen>"});
    f.t.Step();

    // Fingers still reach their actions; the mouse no longer reaches the first.
    f.input.Queue(engine::MouseMoveEvent{{700, 10}});
    f.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    f.Down(11, 100, 200);
    f.t.Step();
    // The mouse events were queued ahead of the finger, so a sample of theirs would show up here.
    ASSERT_EQ(log.samples.size(), 1u);
    EXPECT_EQ(log.samples[0], std::make_pair(1, Pointer{true, {100, 200}, {0, 0}, 1.0f}));

    // No value means no restriction, which differs from an empty list of devices.
    controls.SetDevices(std::nullopt);
    EXPECT_FALSE(controls.Asset().Devices());
}

TEST(TouchControls, FeedATouchThatFollowsTheFinger) {
    Fixture f;
    TouchControls controls(f.input);
    // As the input manager does: each performed sample of the action folded into the finger's touch.
    struct Feeder {
        game::Touch touch;
        void OnPerformed(const TouchControls::CallbackContext& c) { touch.Update(c.ReadValue<Pointer>()); }
    } feeder;
    controls.Basic().Touch2().Performed.Subscribe(&feeder, &Feeder::OnPerformed);
    controls.Enable();

    // This finger only occupies the first action, so that finger 2 lands on the second, where the
    // feeder listens.
    f.Down(1, 5, 5);
    f.Down(2, 100, 200);
    f.t.Step();
    f.Move(2, 130, 160);
    f.t.Step();
    // From the press at (100, 200) to (130, 160) is (30, -40). After one move the total and the
    // frame's delta agree.
    EXPECT_EQ(feeder.touch.AbsoluteDelta(), Vector2(30, -40));
    EXPECT_EQ(feeder.touch.Delta(), Vector2(30, -40));
    f.t.Step();
    // A frame without movement still brings a sample, which returns the delta to zero.
    EXPECT_EQ(feeder.touch.Delta(), Vector2(0, 0));
    EXPECT_TRUE(feeder.touch.Contact());
    f.Up(2, 140, 150);
    f.t.Step();
    // The feeder hears only the performed phase, so the lift must arrive as a performed sample
    // without contact.
    EXPECT_FALSE(feeder.touch.Contact());
    EXPECT_EQ(feeder.touch.FinalPosition(), Vector2(140, 150));
    // Measured from the press, (140, 150) - (100, 200), and not from the last move, which would
    // give (10, -10).
    EXPECT_EQ(feeder.touch.AbsoluteDelta(), Vector2(40, -50));
}

TEST(TouchControls, RemovesAndReplacesCallbackReceivers) {
    Fixture f;
    TouchControls controls(f.input);
    SampleLog first;
    SampleLog second;
    controls.Basic().AddCallbacks(&first);
    // Setting replaces the receivers already there, so the first log stays empty from here on.
    controls.Basic().SetCallbacks(&second);
    controls.Enable();
    f.Down(1, 10, 10);
    f.t.Step();
    EXPECT_TRUE(first.phases.empty());
    EXPECT_EQ(second.phases, (std::vector<std::string>{"1 started", "1 performed"}));
    controls.Basic().RemoveCallbacks(&second);
    // Removing a receiver twice and adding a null one must both do nothing.
    controls.Basic().RemoveCallbacks(&second);
    controls.Basic().AddCallbacks(nullptr);
    f.Up(1, 10, 10);
    f.t.Step();
    // Still the two phases of the press: the lift reached no receiver.
    EXPECT_EQ(second.phases.size(), 2u);
}

}  // namespace
