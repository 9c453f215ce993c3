/*
 * Sends synthetic SDL events through a real window and the input bridge, and checks what the
 * touchscreen, mouse and keyboard report. Each test queues events first and then calls Frame,
 * which delivers them and advances the world, so device state is read after that call. If the
 * window cannot be created, the tests skip and print the reason.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/host/InputBridge.h"
#include "engine/host/Window.h"
#include "engine/input/InputSystem.h"
#include "support/TestWorld.h"

namespace {

using engine::Key;
using engine::MouseButton;

// The real window without a display, the real input system, and SDL's event queue as the devices.
struct BridgeWorld : testing_support::TestWorld {
    BridgeWorld() {
        // Has to be set before the window is made, as SDL picks its video driver when video
        // starts. The last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = std::make_unique<engine::Window>(world, engine::WindowOptions{.width = 400, .height = 300});
            bridge = std::make_unique<engine::InputBridge>(*window, input);
        } catch (const engine::WindowError& e) {
            // A failure leaves window null and keeps the text, which the tests test for before
            // they touch the bridge.
            reason = e.what();
        }
    }
    // What the host does each frame: read the events, then run the frame.
    void Frame() {
        // Polling comes first so that the events count for the frame that Step then runs; the
        // other way round they would show one frame late.
        window->PollEvents();
        Step();
    }

    engine::InputSystem input{world};
    std::unique_ptr<engine::Window> window;
    // Declared after input and window, both of which it is given, so it is destroyed before them.
    std::unique_ptr<engine::InputBridge> bridge;
    std::string reason;
};

// x and y are fractions of the window, with y counted from the top, as SDL reports touches.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.pressure = 1;
    SDL_PushEvent(&e);
}

// Positions are in window pixels from the top. The which argument separates a real mouse, 0 in
// these tests, from the mouse events that SDL derives from touches.
void PushMouseMotion(int x, int y, Uint32 which) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushMouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// Fills in the key code but leaves the scancode at zero, so the key has to be recognised by its
// code.
void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
}

void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

TEST(InputBridge, HandsFingersToTheTouchscreenAndNeverAlsoToTheMouse) {
    BridgeWorld t;
    if (!t.window) GTEST_SKIP() << t.reason;
    PushFinger(SDL_FINGERDOWN, 42, 0.25f, 0.1f);
    // What the platform makes of the same finger as a mouse.
    PushMouseMotion(100, 30, SDL_TOUCH_MOUSEID);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 30, SDL_TOUCH_MOUSEID);
    t.Frame();
    const engine::TouchState& touch = t.input.GetTouchscreen().Touch(0);
    EXPECT_TRUE(touch.pressed);
    // 0.25 * 400 = 100 across; 0.1 from the top is (1 - 0.1) * 300 = 270 from the bottom.
    EXPECT_EQ(touch.position, engine::Vector2(100, 270));
    EXPECT_FALSE(t.input.GetMouse().IsHeld(MouseButton::Left));
    EXPECT_EQ(t.input.GetMouse().Position(), engine::Vector2(0, 0));

    PushFinger(SDL_FINGERUP, 42, 0.5f, 0.5f);
    PushMouseMotion(200, 100, 0);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 200, 100, 0);
    t.Frame();
    // The reference taken before the second frame is read again here, so the slot has to stay the
    // same after the finger lifts. It keeps the place where the finger left: the middle, (200,
    // 150).
    EXPECT_FALSE(touch.pressed);
    EXPECT_EQ(touch.position, engine::Vector2(200, 150));
    // The mouse is flipped as well: 100 from the top of 300 is 200 from the bottom.
    EXPECT_EQ(t.input.GetMouse().Position(), engine::Vector2(200, 200));
    EXPECT_TRUE(t.input.GetMouse().WasPressedThisFrame(MouseButton::Right));
}

TEST(InputBridge, HandsKeysByNameWithoutRepeatsAndTheTypedText) {
    BridgeWorld t;
    if (!t.window) GTEST_SKIP() << t.reason;
    PushKey(SDL_KEYDOWN, SDLK_r);
    PushKey(SDL_KEYDOWN, SDLK_3);
    PushKey(SDL_KEYDOWN, SDLK_RETURN);
    // Text arrives as an event of its own; the expected "r3" comes from here and not from the key
    // presses above.
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "r3", sizeof(text.text.text));
    SDL_PushEvent(&text);
    t.Frame();
    const engine::Keyboard& keyboard = t.input.GetKeyboard();
    EXPECT_TRUE(keyboard.WasPressedThisFrame(Key::R));
    EXPECT_TRUE(keyboard.IsHeld(Key::Digit3));
    EXPECT_TRUE(keyboard.IsHeld(Key::Enter));
    EXPECT_EQ(keyboard.TextThisFrame(), "r3");

    // R was never released, so this repeat must not count as a new press.
    PushKey(SDL_KEYDOWN, SDLK_r, true);
    PushKey(SDL_KEYUP, SDLK_3);
    t.Frame();
    EXPECT_FALSE(keyboard.WasPressedThisFrame(Key::R));
    EXPECT_TRUE(keyboard.WasReleasedThisFrame(Key::Digit3));

    EXPECT_EQ(engine::InputBridge::KeyOf("Keypad 1"), Key::Numpad1);
    EXPECT_EQ(engine::InputBridge::KeyOf("Left Shift"), Key::LeftShift);
    EXPECT_EQ(engine::InputBridge::KeyOf("Escape"), Key::Escape);
    // A key name with no counterpart gives nullopt, not some default key.
    EXPECT_EQ(engine::InputBridge::KeyOf("Application"), std::nullopt);
}

TEST(InputBridge, ReleasesEverythingWhenTheWindowLosesTheFocus) {
    BridgeWorld t;
    if (!t.window) GTEST_SKIP() << t.reason;
    PushFinger(SDL_FINGERDOWN, 1, 0.5f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10, 0);
    PushKey(SDL_KEYDOWN, SDLK_w);
    t.Frame();
    // No finger, button or key release is queued, so the releases checked below can come from the
    // loss of focus alone.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    t.Frame();
    EXPECT_FALSE(t.input.HasFocus());
    EXPECT_EQ(t.input.GetTouchscreen().PressedCount(), 0);
    EXPECT_FALSE(t.input.GetMouse().IsHeld(MouseButton::Left));
    EXPECT_FALSE(t.input.GetKeyboard().IsHeld(Key::W));
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    t.Frame();
    EXPECT_TRUE(t.input.HasFocus());
}

}  // namespace
