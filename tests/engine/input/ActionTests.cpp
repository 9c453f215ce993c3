/*
 * Checks which callbacks input actions deliver, in what order and with what values, when device
 * events are queued. A test loads an asset from a description, lets a Recorder watch its actions,
 * enables them, queues events and steps the world; Take then gives the lines recorded since the
 * last Take. Queued events act at the step, so device state and action values are read after it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/InputError.h"
#include "engine/input/InputFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::Key;
using input_tests::Action;
using input_tests::Binding;
using input_tests::Composite;
using input_tests::Description;
using input_tests::InputWorld;
using input_tests::Part;
using input_tests::Recorder;
using Lines = std::vector<std::string>;

TEST(InputActions, DeliverAPressAndAReleaseInsideOneFrameBothInOrder) {
    InputWorld w;
    auto asset =
        w.Load(Description(Action("Fire", "Button") + "," + Action("Look"),
                           Binding("Fire", "<Keyboard>/space") + "," + Binding("Look", "<Touchscreen>/touch0/press")));
    Recorder r;
    r.Watch(*asset->FindAction("Fire"));
    r.Watch(*asset->FindAction("Look"));
    asset->Enable();

    // Key and touch events are interleaved, so the expected lines show delivery in queue order and
    // not action by action.
    w.Key(Key::Space, true);
    w.Down(7, 10, 20);
    w.Key(Key::Space, false);
    w.Up(7, 10, 20);
    w.t.Step();

    // Fire, a button, ends with canceled alone. Look, declared without a type, also performs with
    // the new value 0 before it cancels.
    EXPECT_EQ(r.Take(), (Lines{"Fire started 1", "Fire performed 1", "Look started 1", "Look performed 1",
                               "Fire canceled 0", "Look performed 0", "Look canceled 0"}));
    const engine::Keyboard& keyboard = w.input.GetKeyboard();
    // Pressed and released are edges kept for the whole frame, while held is the state at its end;
    // a tap inside one frame sets both edges and leaves held false.
    EXPECT_TRUE(keyboard.WasPressedThisFrame(Key::Space));
    EXPECT_TRUE(keyboard.WasReleasedThisFrame(Key::Space));
    EXPECT_FALSE(keyboard.IsHeld(Key::Space));

    w.t.Step();
    EXPECT_TRUE(r.Take().empty());
    EXPECT_FALSE(keyboard.WasPressedThisFrame(Key::Space));
    EXPECT_FALSE(keyboard.WasReleasedThisFrame(Key::Space));
}

TEST(InputActions, FollowTwoFingersOnTwoActionsAtOnce) {
    InputWorld w;
    auto asset = w.Load(Description(
        Action("Touch #1") + "," + Action("Touch #2"),
        Composite("Touch #1", "Finger") + "," + Part("Touch #1", "press", "<Touchscreen>/touch0/press") + "," +
            Part("Touch #1", "position", "<Touchscreen>/touch0/position") + "," + Composite("Touch #2", "Finger") +
            "," + Part("Touch #2", "press", "<Touchscreen>/touch1/press") + "," +
            Part("Touch #2", "position", "<Touchscreen>/touch1/position")));
    Recorder r;
    r.Watch(*asset->FindAction("Test/Touch #1"));
    r.Watch(*asset->FindAction("Touch #2"));
    asset->Enable();

    // Finger ids are the device's; each finger takes the lowest free slot.
    w.Down(501, 100, 200);
    // Finger 501 already holds slot 0, so 502 gets slot 1 and drives Touch #2.
    w.Down(502, 300, 400);
    w.t.Step();
    EXPECT_EQ(r.Take(), (Lines{"Touch #1 started down(100,200)", "Touch #1 performed down(100,200)",
                               "Touch #2 started down(300,400)", "Touch #2 performed down(300,400)"}));

    w.Move(502, 310, 390);
    w.Move(501, 90, 210);
    // Same position as the move before, so the press part alone changes: down(90,210) becomes
    // up(90,210). The lift does not cancel the action, so the third finger later gives performed
    // with no new started.
    w.Up(501, 90, 210);
    w.t.Step();
    EXPECT_EQ(r.Take(), (Lines{"Touch #2 performed down(310,390)", "Touch #1 performed down(90,210)",
                               "Touch #1 performed up(90,210)"}));

    // A third finger takes the first finger's free slot while the second one still holds its own.
    w.Down(503, 50, 60);
    w.t.Step();
    EXPECT_EQ(r.Take(), (Lines{"Touch #1 performed down(50,60)"}));
    EXPECT_EQ(w.input.GetTouchscreen().PressedCount(), 2);
}

TEST(InputActions, ReleaseEveryPointerAndKeyWhenTheFocusIsLost) {
    InputWorld w;
    auto asset = w.Load(Description(Action("Touch #1") + "," + Action("Touch #2") + "," + Action("Shoot", "Button"),
                                    Binding("Touch #1", "<Touchscreen>/touch0/press") + "," +
                                        Binding("Touch #2", "<Touchscreen>/touch1/press") + "," +
                                        Binding("Shoot", "<Mouse>/leftButton")));
    Recorder r;
    for (const auto& action : asset->ActionMaps()[0]->Actions()) r.Watch(*action);
    asset->Enable();
    w.Down(1, 10, 10);
    w.Down(2, 20, 20);
    w.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    w.Key(Key::W, true);
    w.t.Step();
    r.Take();

    w.input.Queue(engine::FocusEvent{false});
    w.t.Step();
    // Each press ends as if it had been lifted: the touch actions perform 0 and cancel, the button
    // action only cancels.
    EXPECT_EQ(r.Take(), (Lines{"Touch #1 performed 0", "Touch #1 canceled 0", "Touch #2 performed 0",
                               "Touch #2 canceled 0", "Shoot canceled 0"}));
    EXPECT_FALSE(w.input.HasFocus());
    EXPECT_EQ(w.input.GetTouchscreen().PressedCount(), 0);
    EXPECT_FALSE(w.input.GetMouse().IsHeld(engine::MouseButton::Left));
    EXPECT_TRUE(w.input.GetMouse().WasReleasedThisFrame(engine::MouseButton::Left));
    // No action is bound to W, so its release can be seen in the device state alone.
    EXPECT_FALSE(w.input.GetKeyboard().IsHeld(Key::W));
    EXPECT_TRUE(w.input.GetKeyboard().WasReleasedThisFrame(Key::W));

    // The lifted fingers' late events change nothing; new ones work once the focus is back.
    w.input.Queue(engine::FocusEvent{true});
    // Finger 1 lost its slot with the focus, so this event finds nothing to release. Finger 3 then
    // takes slot 0 and starts Touch #1 afresh.
    w.Up(1, 10, 10);
    w.Down(3, 30, 30);
    w.t.Step();
    EXPECT_EQ(r.Take(), (Lines{"Touch #1 started 1", "Touch #1 performed 1"}));
}

TEST(InputActions, ReturnADeltaToZeroInTheNextFrame) {
    InputWorld w;
    auto asset = w.Load(Description(Action("Drag") + "," + Action("Wheel", "PassThrough"),
                                    Binding("Drag", "<Touchscreen>/touch0/delta") + "," +
                                        Binding("Drag", "<Mouse>/delta") + "," + Binding("Wheel", "<Mouse>/scroll")));
    Recorder r;
    r.Watch(*asset->FindAction("Drag"));
    r.Watch(*asset->FindAction("Wheel"));
    asset->Enable();

    w.Down(1, 100, 100);
    // The touch-down sets the reference point, so the frame's delta is (110,95) - (100,100) =
    // (10,-5).
    w.Move(1, 110, 95);
    w.t.Step();
    EXPECT_EQ(r.Take(), (Lines{"Drag started (10,-5)", "Drag performed (10,-5)"}));
    EXPECT_EQ(w.input.GetTouchscreen().Touch(0).delta, engine::Vector2(10, -5));

    // Moving on in the next frame delivers the new delta, with no zero between.
    w.Move(1, 115, 95);
    w.t.Step();
    EXPECT_EQ(r.Take(), (Lines{"Drag performed (5,0)"}));

    // The finger is still down but has not moved, so the delta falls to zero, which performs once
    // and then cancels the drag.
    w.t.Step();
    EXPECT_EQ(r.Take(), (Lines{"Drag performed (0,0)", "Drag canceled (0,0)"}));
    EXPECT_EQ(w.input.GetTouchscreen().Touch(0).delta, engine::Vector2(0));

    // The mouse's first position is no movement.
    w.input.Queue(engine::MouseMoveEvent{{40, 30}});
    // Measured from the first position: (45,33) - (40,30) = (5,3). The finger still down has a
    // zero delta, so the mouse drives Drag.
    w.input.Queue(engine::MouseMoveEvent{{45, 33}});
    w.input.Queue(engine::MouseScrollEvent{{0, 2}});
    w.t.Step();
    EXPECT_EQ(r.Take(), (Lines{"Drag started (5,3)", "Drag performed (5,3)", "Wheel performed (0,2)"}));
    w.t.Step();
    // Wheel, as a PassThrough action, reports performed for the change to zero as well and has no
    // started or canceled lines.
    EXPECT_EQ(r.Take(), (Lines{"Drag performed (0,0)", "Drag canceled (0,0)", "Wheel performed (0,0)"}));
    EXPECT_EQ(w.input.GetMouse().Position(), engine::Vector2(45, 33));
}

TEST(InputActions, ReadACompositeAsItsParts) {
    InputWorld w;
    // The first finger and the mouse feed the same parts; "unused" is declared and never bound.
    auto asset = w.Load(Description(Action("Point"), Composite("Point", "Finger") + "," +
                                                         Part("Point", "press", "<Touchscreen>/touch0/press") + "," +
                                                         Part("Point", "position", "<Touchscreen>/touch0/position") +
                                                         "," + Part("Point", "press", "<Mouse>/leftButton") + "," +
                                                         Part("Point", "position", "<Mouse>/position")));
    engine::InputAction& point = *asset->FindAction("Point");
    Recorder r;
    r.Watch(point);
    asset->Enable();

    w.input.Queue(engine::MouseMoveEvent{{30, 40}});
    w.t.Step();
    EXPECT_EQ(r.Take(), (Lines{"Point started up(30,40)", "Point performed up(30,40)"}));

    // A button part is pressed while any of its controls is; a vector part takes the longest of its controls.
    w.Down(1, 3, 4);
    w.t.Step();
    // The touch at (3,4) has length 5 and the mouse at (30,40) length 50, so the position stays
    // the mouse's while the press comes from the touch.
    EXPECT_EQ(point.ReadValue<input_tests::FingerSample>(), (input_tests::FingerSample{true, {30, 40}}));
    w.Move(1, 60, 80);
    w.Up(1, 60, 80);
    // The touch at (60,80) has length 100 against the mouse's 50. Lifting the finger ends its
    // press but its position keeps winning, so this click gives down(60,80) and not down(30,40).
    w.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    w.t.Step();
    // The first line belongs to the step before, whose lines were not taken.
    EXPECT_EQ(r.Take(), (Lines{"Point performed down(30,40)", "Point performed down(60,80)",
                               "Point performed up(60,80)", "Point performed down(60,80)"}));
    // Reading the value as a type it is not is an error.
    EXPECT_THROW(point.ReadValue<float>(), engine::InputError);
}

TEST(InputActions, LogAnErrorOfACallbackAndDeliverTheNextSample) {
    InputWorld w;
    auto asset = w.Load(Description(Action("Jump", "Button"), Binding("Jump", "<Keyboard>/space")));
    struct Thrower {
        int calls = 0;
        void OnPerformed(const engine::InputAction::CallbackContext&) {
            ++calls;
            throw std::runtime_error("broken handler");
        }
    } thrower;
    engine::InputAction& jump = *asset->FindAction("Jump");
    // Subscribed before the recorder, so the exception ends the performed delivery before the
    // recorder's turn; its lines below have started and canceled but no performed.
    jump.Performed.Subscribe(&thrower, &Thrower::OnPerformed);
    Recorder r;
    r.Watch(jump);
    jump.Enable();
    testing_support::LogCapture log;
    w.Key(Key::Space, true);
    w.Key(Key::Space, false);
    w.Key(Key::Space, true);
    w.t.Step();
    EXPECT_EQ(thrower.calls, 2);
    EXPECT_EQ(log.CountErrors("broken handler"), 2);
    EXPECT_EQ(r.Take(), (Lines{"Jump started 1", "Jump canceled 0", "Jump started 1"}));
}

TEST(InputActions, CancelOnDisableAndCheckTheInitialStateOnEnable) {
    InputWorld w;
    auto asset = w.Load(Description(Action("Checked", "Value", true) + "," + Action("Quiet"),
                                    Binding("Checked", "<Keyboard>/r") + "," + Binding("Quiet", "<Keyboard>/r")));
    Recorder r;
    r.Watch(*asset->FindAction("Checked"));
    r.Watch(*asset->FindAction("Quiet"));
    w.Key(Key::R, true);
    // Puts the key down in the device before any action is enabled, so enabling meets a held key
    // and not a new press event.
    w.t.Step();
    asset->Enable();
    w.t.Step();
    // Only the action with the initial state check reports the key that was already down.
    EXPECT_EQ(r.Take(), (Lines{"Checked started 1", "Checked performed 1"}));
    asset->Disable();
    // Taken without a step in between, so the cancel comes from Disable itself. It carries no
    // value, shown as none and not 0, and Quiet has no line since it never started.
    EXPECT_EQ(r.Take(), (Lines{"Checked canceled none"}));
    w.Key(Key::R, false);
    w.t.Step();
    EXPECT_TRUE(r.Take().empty());
}

TEST(InputActions, KeepOnlyTheBindingsOfTheMaskedGroup) {
    InputWorld w;
    auto asset =
        w.Load(Description(Action("Point"), Composite("Point", "Finger") + "," +
                                                Part("Point", "press", "<Touchscreen>/touch0/press", "Touch") + "," +
                                                Part("Point", "press", "<Mouse>/leftButton", "Keyboard&Mouse")));
    engine::InputAction& point = *asset->FindAction("Point");
    asset->SetBindingMask("Touch");
    asset->Enable();
    w.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    w.t.Step();
    // The mouse button is down in the device, but its binding is outside the Touch group, so the
    // composite's press part does not see it.
    EXPECT_FALSE(point.ReadValue<input_tests::FingerSample>().press);
    asset->SetBindingMask(std::nullopt);
    // No new event is queued: the binding comes back and picks up the button that is still held.
    w.t.Step();
    EXPECT_TRUE(point.ReadValue<input_tests::FingerSample>().press);
}

TEST(InputActions, KeepOnlyTheBindingsOfTheListedDevicesTogetherWithTheMask) {
    InputWorld w;
    auto asset = w.Load(Description(Action("Point"), Composite("Point", "Finger") + "," +
                                                         Part("Point", "press", "<Touchscreen>/touch0/press", "") +
                                                         "," + Part("Point", "press", "<Mouse>/leftButton", "Mouse")));
    engine::InputAction& point = *asset->FindAction("Point");
    auto pressed = [&] { return point.ReadValue<input_tests::FingerSample>().press; };
    asset->Enable();
    w.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    w.t.Step();
    // The button stays down from here to the end, so each later change in the result comes from
    // the mask or the device list. Without this baseline a false below would prove nothing.
    ASSERT_TRUE(pressed());

    asset->SetDevices(std::vector<std::string>{"<Touchscreen>", "<Keyboard>"});
    w.t.Step();
    EXPECT_FALSE(pressed()) << "the mouse is not listed";
    asset->SetDevices(std::vector<std::string>{"<Mouse>"});
    w.t.Step();
    EXPECT_TRUE(pressed());
    // Both apply: the mouse's binding is not in the masked group.
    asset->SetBindingMask("Touch");
    w.t.Step();
    // The device list still names the mouse, so the mask alone shuts its binding out.
    EXPECT_FALSE(pressed());
    asset->SetBindingMask(std::nullopt);
    // The mask is lifted first, so false here is due to the list alone. An empty list admits no
    // device, while nullopt removes the restriction.
    asset->SetDevices(std::vector<std::string>{});
    w.t.Step();
    EXPECT_FALSE(pressed()) << "an empty list leaves no binding";
    asset->SetDevices(std::nullopt);
    w.t.Step();
    EXPECT_TRUE(pressed());
}

}  // namespace
