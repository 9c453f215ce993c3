/*
 * Runs the host's loop on a hand-driven clock and checks its pacing, its frame times and how it
 * stops. A probe system acts inside each frame: it may move the clock to stand for work, and it
 * ends the run with RequestQuit or a signal, without which Run would go on. Afterwards the
 * recorded sleeps and the quit count show what the loop did.
 */
#include "engine/host/Host.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <vector>

#include "support/TestWorld.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::nanoseconds;

// Real time that moves only when the loop sleeps or a frame "works".
class ManualClock : public engine::IClock {
public:
    nanoseconds Now() const override { return now; }
    void SleepFor(nanoseconds duration) override {
        // Sleeps of zero are recorded too, so the list has an entry even for a frame that ran
        // over.
        sleeps.push_back(duration);
        now += duration;
    }

    // Starts away from zero, so a loop that took zero as its starting time would not report a
    // first delta of 0.
    nanoseconds now = 10s;
    std::vector<nanoseconds> sleeps;
};

// Runs a step of the test on every frame, in the input phase.
class FrameProbe : public engine::ISystem {
public:
    explicit FrameProbe(std::function<void(int frame)> onFrame) : _onFrame(std::move(onFrame)) {}
    void Update(float) override { _onFrame(++_frame); }

private:
    std::function<void(int)> _onFrame;
    int _frame = 0;
};

class QuitListener : public engine::Component {
public:
    int quits = 0;

private:
    void OnApplicationQuit() override { ++quits; }
};

// A real world on a manual clock, with one component that counts the quit notifications.
struct Rig {
    // The host is given the world and the clock, so both are declared before it and outlive it.
    testing_support::TestWorld test;
    ManualClock clock;
    engine::Host host{test.world, engine::HostOptions{.width = 800, .height = 600}, clock};
    QuitListener& listener = test.Make().AddComponent<QuitListener>();
};

constexpr nanoseconds Period60 = 16'666'666ns;

TEST(Host, RunsFramesPacedToTheTargetRateUntilTheWorldAsksToQuit) {
    Rig rig;
    std::vector<float> deltas;
    FrameProbe probe([&](int frame) {
        deltas.push_back(rig.test.world.GetTime().unscaledDeltaTime);
        rig.clock.now += frame == 2 ? 250ms : 4ms;  // the second frame stalls
        if (frame == 4) rig.test.world.RequestQuit();
    });
    rig.test.world.AddSystem(engine::FramePhase::Input, probe);

    EXPECT_EQ(rig.host.Run(), 4);

    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_FLOAT_EQ(deltas[0], 0.0f);
    EXPECT_NEAR(deltas[1], 1.0 / 60, 1e-6);
    // A delta shows the frame before it: the 250 ms spent in frame 2 appear in frame 3, cut to the
    // maximum.
    EXPECT_FLOAT_EQ(deltas[2], engine::FramePacer::MaxFrameSeconds);
    EXPECT_NEAR(deltas[3], 1.0 / 60, 1e-6);
    EXPECT_EQ(rig.clock.sleeps, (std::vector<nanoseconds>{Period60 - 4ms, 0ns, Period60 - 4ms, Period60 - 4ms}));
    EXPECT_EQ(rig.listener.quits, 1);
    EXPECT_EQ(rig.test.world.GetScreen().width, 800);
    EXPECT_EQ(rig.test.world.GetScreen().height, 600);
}

TEST(Host, PacesToTheWorldsTargetFrameRateWhenItIsSet) {
    Rig rig;
    rig.test.world.GetTime().targetFrameRate = 30;
    FrameProbe probe([&](int frame) {
        if (frame == 2) rig.test.world.RequestQuit();
    });
    rig.test.world.AddSystem(engine::FramePhase::Input, probe);

    rig.host.Run();

    // The probe uses no time, so each sleep is a whole period: one second / 30, rounded down to
    // nanoseconds.
    EXPECT_EQ(rig.clock.sleeps, (std::vector<nanoseconds>{33'333'333ns, 33'333'333ns}));
}

TEST(Host, QuitsOnSigintOrSigtermAfterTellingTheComponents) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Rig rig;
        FrameProbe probe([&](int frame) {
            // raise returns after the handler has run, so frame 3 still finishes and Run counts
            // it.
            if (frame == 3) std::raise(signal);
        });
        rig.test.world.AddSystem(engine::FramePhase::Input, probe);

        EXPECT_EQ(rig.host.Run(), 3) << signal;
        EXPECT_EQ(rig.listener.quits, 1) << signal;
    }
}

}  // namespace
