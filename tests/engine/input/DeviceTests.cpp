/*
 * Feeds host events into the input system and checks what the touchscreen, keyboard and mouse
 * report. Events are queued first and take effect in the next Step, so a test queues, steps and
 * then asks. States such as held keys last over steps, while presses, releases and typed text
 * belong to one frame and are gone after the next step.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/input/InputFixture.h"
#include "engine/input/Key.h"

namespace {

using engine::Key;
using engine::MouseButton;
using input_tests::InputWorld;

TEST(InputDevices, GiveTenFingersTheirSlotsAndIgnoreAnEleventh) {
    InputWorld w;
    // Ids 100 to 110 go down at x = 0, 10, ... 100. Slots are given in order of arrival, so id 109
    // lands in slot 9 at x = 90 and id 110 finds none free.
    for (int i = 0; i < 11; ++i) w.Down(100 + i, 10.0f * static_cast<float>(i), 5);
    w.t.Step();
    const engine::Touchscreen& screen = w.input.GetTouchscreen();
    EXPECT_EQ(screen.PressedCount(), 10);
    EXPECT_EQ(screen.Touch(9).position, engine::Vector2(90, 5));
    // The eleventh finger's moves and lift change nothing; lifting one frees its slot for the next finger.
    w.Move(110, 500, 500);
    w.Up(110, 500, 500);
    w.Finger(engine::FingerEvent::Phase::Move, 103, 33, 44, 0.25f);
    w.Up(104, 40, 5);
    w.t.Step();
    EXPECT_EQ(screen.PressedCount(), 9);
    // Id 103 went down at (30, 5) in slot 3 and moved to (33, 44), which makes a delta of (3, 39).
    EXPECT_EQ(screen.Touch(3).delta, engine::Vector2(3, 39));
    EXPECT_FLOAT_EQ(screen.Touch(3).pressure, 0.25f);
    EXPECT_FALSE(screen.Touch(4).pressed);
    EXPECT_FLOAT_EQ(screen.Touch(4).pressure, 0);
    // Slot 4 was freed by the lift of id 104 and is the one free slot, so the new finger must get
    // it although its id was not seen before.
    w.Down(111, 1, 2);
    w.t.Step();
    EXPECT_TRUE(screen.Touch(4).pressed);
    EXPECT_EQ(screen.Touch(4).position, engine::Vector2(1, 2));
}

TEST(InputDevices, AnswerKeyAndMouseButtonQueriesForTheFrame) {
    InputWorld w;
    const engine::Keyboard& keyboard = w.input.GetKeyboard();
    const engine::Mouse& mouse = w.input.GetMouse();
    w.Key(Key::Digit3, true);
    w.Key(Key::Digit3, true);  // a second down of a held key is no new press
    w.input.Queue(engine::MouseButtonEvent{MouseButton::Right, true});
    w.t.Step();
    EXPECT_TRUE(keyboard.IsHeld(Key::Digit3));
    EXPECT_TRUE(keyboard.WasPressedThisFrame(Key::Digit3));
    EXPECT_FALSE(keyboard.IsHeld(Key::Numpad3));
    EXPECT_TRUE(mouse.IsHeld(MouseButton::Right));
    EXPECT_TRUE(mouse.WasPressedThisFrame(MouseButton::Right));
    EXPECT_FALSE(mouse.WasPressedThisFrame(MouseButton::Left));

    // A step without events: the buttons stay held, but the press was one frame old and is no
    // longer reported.
    w.t.Step();
    EXPECT_TRUE(keyboard.IsHeld(Key::Digit3));
    EXPECT_FALSE(keyboard.WasPressedThisFrame(Key::Digit3));
    EXPECT_TRUE(mouse.IsHeld(MouseButton::Right));
    EXPECT_FALSE(mouse.WasPressedThisFrame(MouseButton::Right));

    w.input.Queue(engine::MouseButtonEvent{MouseButton::Right, false});
    w.Key(Key::Digit3, false);
    w.t.Step();
    EXPECT_TRUE(mouse.WasReleasedThisFrame(MouseButton::Right));
    EXPECT_TRUE(keyboard.WasReleasedThisFrame(Key::Digit3));
    EXPECT_FALSE(keyboard.AnyKeyHeld());
}

TEST(InputDevices, CollectTheTextTypedInAFrame) {
    InputWorld w;
    struct Listener {
        std::string seen;
        void OnText(const std::string& text) { seen += text + "|"; }
    } listener;
    w.input.TextEntered.Subscribe(&listener, &Listener::OnText);
    w.input.Queue(engine::TextEvent{"1"});
    // These two bytes are one character in UTF-8. The listener hears each event apart, while the
    // keyboard joins the frame's texts into one string.
    w.input.Queue(engine::TextEvent{"\xc3\xa9"});
    w.t.Step();
    EXPECT_EQ(w.input.GetKeyboard().TextThisFrame(), "1\xc3\xa9");
    EXPECT_EQ(listener.seen, "1|\xc3\xa9|");
    w.t.Step();
    EXPECT_EQ(w.input.GetKeyboard().TextThisFrame(), "");
}

TEST(InputDevices, NameKeysBothWays) {
    EXPECT_EQ(engine::KeyName(Key::R), "R");
    EXPECT_EQ(engine::KeyName(Key::Digit0), "0");
    EXPECT_EQ(engine::KeyName(Key::Escape), "Escape");
    // Lookup ignores case but takes whole names: "Esc" below finds nothing.
    EXPECT_EQ(engine::FindKey("escape"), Key::Escape);
    EXPECT_EQ(engine::FindKey("9"), Key::Digit9);
    EXPECT_EQ(engine::FindKey("numpad9"), Key::Numpad9);
    EXPECT_EQ(engine::FindKey("Esc"), std::nullopt);
    // The round trip over all keys would also catch two keys that share a name, as the lookup
    // could return just one of them.
    for (int k = 0; k < engine::KeyCount; ++k)
        EXPECT_EQ(engine::FindKey(engine::KeyName(static_cast<Key>(k))), static_cast<Key>(k));
}

TEST(InputDevices, StopBeingSampledWhenTheSystemGoes) {
    testing_support::TestWorld t;
    // Held by pointer so that the system can be destroyed while its world and the asset live on.
    auto input = std::make_unique<engine::InputSystem>(t.world);
    EXPECT_EQ(&engine::InputSystem::Of(t.world), input.get());
    input->RegisterComposite<input_tests::FingerComposite>("Finger");
    auto asset = engine::InputActionAsset::FromJson(
        *input, input_tests::Description(input_tests::Action("A"), input_tests::Binding("A", "<Keyboard>/a")));
    asset->Enable();
    input.reset();
    EXPECT_THROW(engine::InputSystem::Of(t.world), std::logic_error);
    EXPECT_EQ(asset->System(), nullptr);
    t.Step();
    // The asset outlives its system, so switching it off and on must work without one.
    asset->Disable();
    asset->Enable();
}

}  // namespace
