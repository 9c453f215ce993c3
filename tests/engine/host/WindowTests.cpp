/*
 * Checks a real window on an offscreen driver: the screen size, pause and quit requests, vertical
 * sync, and the translation of SDL events for listeners. Queued events take effect when PollEvents
 * runs, so each check follows that call. The last test has no window: it runs a host on a manual
 * clock with one object that is both system and device, so a single log shows the order of the
 * calls.
 */
#include "engine/host/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace {

class PauseListener : public engine::Component {
public:
    // One entry for each notification, so the list shows both the direction and any repeat.
    std::vector<bool> pauses;

private:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

class Recorder : public engine::IDeviceEventListener {
public:
    // Stores a copy of the event, so it can be checked after PollEvents has returned.
    void OnDeviceEvent(const engine::DeviceEvent& event) override { events.push_back(event); }
    std::vector<engine::DeviceEvent> events;
};

struct WindowWorld : testing_support::TestWorld {
    WindowWorld() {
        // SDL reads this when video starts, so it has to come before the window is made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = std::make_unique<engine::Window>(world, engine::WindowOptions{.width = 400, .height = 300});
        } catch (const engine::WindowError& e) {
            reason = e.what();
        }
    }
    // Destroyed before the world it was given, since the base class outlives the members. It stays
    // null if creation fails, and the tests then skip.
    std::unique_ptr<engine::Window> window;
    std::string reason;
};

void PushWindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
}

TEST(Window, KeepsTheScreenAtTheDrawableSizeAndRaisesPauseOnceEachWay) {
    WindowWorld t;
    if (!t.window) GTEST_SKIP() << t.reason;
    EXPECT_EQ(t.world.GetScreen().width, 400);
    EXPECT_EQ(t.world.GetScreen().height, 300);
    // Added before the events are queued, so it hears the first pause.
    auto& listener = t.Make("listener").AddComponent<PauseListener>();

    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    PushWindowEvent(SDL_WINDOWEVENT_HIDDEN);  // still in the background: no second pause
    t.window->PollEvents();
    EXPECT_TRUE(t.window->IsPaused());
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    t.window->PollEvents();
    // Three events, two notifications: minimising pauses, hiding while paused adds nothing, and
    // restoring resumes.
    EXPECT_EQ(listener.pauses, (std::vector<bool>{true, false}));
    EXPECT_FALSE(t.world.QuitRequested());

    // Closing asks to quit; the host then tells the components once.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    t.window->PollEvents();
    EXPECT_TRUE(t.world.QuitRequested());
}

// The driver is asked for the world's vertical sync: one interval until the game turns it off, then none.
TEST(Window, AsksTheDriverForTheWorldsVerticalSyncBeforeEachFrame) {
    WindowWorld t;
    if (!t.window) GTEST_SKIP() << t.reason;
    EXPECT_EQ(t.window->SwapInterval(), 1);
    t.world.GetTime().vSyncCount = 0;
    // The new count reaches the driver in this call, not when the field is set, which is why each
    // change is followed by it.
    t.window->BeforeFrame();
    EXPECT_EQ(t.window->SwapInterval(), 0);
    t.world.GetTime().vSyncCount = 2;
    t.window->BeforeFrame();
    EXPECT_EQ(t.window->SwapInterval(), 2);
}

TEST(Window, HandsDeviceEventsToListenersInScreenPixelsFromTheBottomLeft) {
    WindowWorld t;
    if (!t.window) GTEST_SKIP() << t.reason;
    Recorder recorder;
    t.window->AddListener(recorder);

    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 7;
    // Touches come as fractions of the window from the top left, while listeners get pixels from
    // the bottom left.
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.1f;  // near the top
    finger.tfinger.pressure = 0.5f;
    SDL_PushEvent(&finger);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&key);
    t.window->PollEvents();

    ASSERT_EQ(recorder.events.size(), 2u);
    const auto& down = recorder.events[0];
    EXPECT_EQ(down.type, engine::DeviceEventType::FingerDown);
    EXPECT_EQ(down.finger, 7);
    EXPECT_FLOAT_EQ(down.position.x, 100);
    // (1 - 0.1) * 300 = 270; across it is 0.25 * 400 = 100.
    EXPECT_FLOAT_EQ(down.position.y, 270);
    EXPECT_FLOAT_EQ(down.pressure, 0.5f);
    EXPECT_EQ(recorder.events[1].type, engine::DeviceEventType::KeyDown);
    // SDL's code for the space bar is the character itself, and it is passed on unchanged.
    EXPECT_EQ(recorder.events[1].key, ' ');

    // The recorder is declared after t and so goes first; it has to leave the window before that.
    t.window->RemoveListener(recorder);
    // SDL copies an event when it is pushed, so the same variable can be queued again.
    SDL_PushEvent(&key);
    t.window->PollEvents();
    EXPECT_EQ(recorder.events.size(), 2u);
}

// Time that moves only when the loop sleeps.
class StillClock : public engine::IClock {
public:
    std::chrono::nanoseconds Now() const override { return now; }
    void SleepFor(std::chrono::nanoseconds duration) override { now += duration; }
    // The braces set it to zero; a duration without an initialiser would hold an indeterminate
    // value.
    std::chrono::nanoseconds now{};
};

class FrameLog : public engine::IHostDevice, public engine::ISystem {
public:
    explicit FrameLog(engine::World& world) : _world(world) {}
    void BeforeFrame() override { log.emplace_back("before"); }
    void AfterFrame() override {
        log.emplace_back("after");
        // A frame adds three entries, so the sixth is the "after" of the second frame. The request
        // made there has to stop the loop before a third "before" is logged.
        if (log.size() >= 6) _world.RequestQuit();
    }
    void Update(float) override { log.emplace_back("frame"); }
    std::vector<std::string> log;

private:
    engine::World& _world;
};

TEST(Host, ServesAttachedDevicesAroundEachFrame) {
    testing_support::TestWorld t;
    StillClock clock;
    engine::Host host(t.world, {}, clock);
    FrameLog log(t.world);
    t.world.AddSystem(engine::FramePhase::Input, log);
    host.Attach(log);
    host.Attach(log);  // once only
    EXPECT_EQ(host.Run(), 2);
    // Attaching twice must not double the entries: a second registration would log "before" twice
    // in a row.
    EXPECT_EQ(log.log, (std::vector<std::string>{"before", "frame", "after", "before", "frame", "after"}));
    // The log is declared after the world and is destroyed first, so it has to be taken out of the
    // world here.
    t.world.RemoveSystem(log);
}

}  // namespace
