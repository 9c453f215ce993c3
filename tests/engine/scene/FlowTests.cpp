/*
 * Checks when flows, coroutines started from a component's methods, suspend, resume, fail and end.
 * A walker component offers flows for several kinds of wait, most of which write to its log once
 * they get past it; the tests start them, step simulated frames of about 16.7 ms and compare the
 * log. A count of live locals shows whether the frames of ended flows were freed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace {

using namespace std::chrono_literals;
using testing_support::TestWorld;

// Counts its live instances, so that a test sees whether a flow's frame (and its locals) was freed.
struct Tracked {
    static inline int alive = 0;
    Tracked() { ++alive; }
    // Copies count too, since the destructor also runs for them; without this the count would fall
    // below zero.
    Tracked(const Tracked&) { ++alive; }
    ~Tracked() { --alive; }
};

struct Walker : engine::Component {
    std::vector<std::string> log;
    bool keepWaiting = true;

    // The text is taken by value, so it lives in the coroutine's frame across the wait; a
    // reference to the caller's temporary would dangle.
    engine::Task<> DelayThenNote(int ms, std::string what) {
        Tracked local;
        co_await engine::Delay(static_cast<double>(ms));
        log.push_back(what);
    }
    engine::Task<int> Answer() {
        co_await engine::NextFrame();
        co_return 42;
    }
    engine::Task<> AwaitAnswer() {
        const int a = co_await Answer();
        log.emplace_back("answer " + std::to_string(a));
    }
    engine::Task<> WaitForFlag() {
        Tracked local;
        co_await engine::WaitWhile([this] { return keepWaiting; });
        log.emplace_back("released");
    }
    engine::Task<> Throwing() {
        co_await engine::NextFrame();
        throw std::runtime_error("bad flow");
    }
    engine::Task<> AwaitOther(engine::Task<> other) {
        try {
            co_await other;
            log.emplace_back("other finished");
        } catch (const engine::FlowCancelled&) {
            log.emplace_back("other cancelled");
        }
    }
    // Never returns by itself, so its frame and local go away when the routine is ended from
    // outside.
    engine::Routine Loop() {
        Tracked local;
        for (;;) {
            co_await engine::WaitForSeconds(0.1f);
            log.emplace_back("tick");
        }
    }
    engine::Task<> StepWait() {
        co_await engine::WaitForPhysicsStep();
        log.emplace_back("stepped");
    }
};

Walker& MakeWalker(TestWorld& t) { return t.Make("walker").AddComponent<Walker>(); }

TEST(Flows, StartAtOnceAndRunToTheirFirstWait) {
    TestWorld t;
    auto& w = MakeWalker(t);
    w.DelayThenNote(0, "zero");
    EXPECT_TRUE(w.log.empty());  // waits always suspend, also for 0 ms
    t.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"zero"}));
}

TEST(Flows, DelaysCountScaledGameTimeAndWaitersResumeInTheOrderTheyBegan) {
    TestWorld t;
    auto& w = MakeWalker(t);
    w.DelayThenNote(100, "a");
    w.DelayThenNote(50, "b");
    w.DelayThenNote(100, "c");
    t.Step(3);  // 50 ms
    EXPECT_EQ(w.log, (std::vector<std::string>{"b"}));
    t.world.GetTime().timeScale = 0;
    t.Step(30);
    EXPECT_EQ(w.log.size(), 1u);  // paused game time holds delays
    t.world.GetTime().timeScale = 1;
    // With the 3 steps before the pause this makes 7 frames, about 117 ms, past the 100 ms of both
    // a and c.
    t.Step(4);
    EXPECT_EQ(w.log, (std::vector<std::string>{"b", "a", "c"}));
}

TEST(Flows, AwaitingReturnsTheResultAndAFinishedTaskDoesNotSuspend) {
    TestWorld t;
    auto& w = MakeWalker(t);
    w.AwaitAnswer();
    t.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"answer 42"}));
    auto done = engine::Task<int>::FromResult(7);
    EXPECT_TRUE(done.IsDone());
    EXPECT_EQ(done.Result(), 7);
}

TEST(Flows, WaitWhileMakesItsFirstTestInTheNextFlowPhase) {
    TestWorld t;
    auto& w = MakeWalker(t);
    w.keepWaiting = false;
    w.WaitForFlag();
    EXPECT_TRUE(w.log.empty());
    t.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"released"}));
}

TEST(Flows, AFlowRunsOnWhileItsObjectIsDisabledAndEndsWhenItIsDestroyed) {
    TestWorld t;
    auto& w = MakeWalker(t);
    w.DelayThenNote(20, "while disabled");
    w.Object().SetActive(false);
    t.Step(2);
    EXPECT_EQ(w.log, (std::vector<std::string>{"while disabled"}));

    w.WaitForFlag();
    // The finished delay has already released its local, so the one left belongs to the waiting
    // flow.
    EXPECT_EQ(Tracked::alive, 1);
    w.Object().Destroy();
    t.Step();
    EXPECT_EQ(Tracked::alive, 0);  // the suspended frame was freed with its owner
}

TEST(Flows, AnAwaitedFlowRunsOnUnderItsOwnOwner) {
    TestWorld t;
    auto& a = MakeWalker(t);
    auto& b = MakeWalker(t);
    engine::Task<> inner = b.DelayThenNote(50, "inner done");
    a.AwaitOther(inner);
    // The inner flow belongs to b, so destroying a ends just the waiting, and the delay runs to
    // its end.
    a.Object().Destroy();
    t.Run(100);
    EXPECT_EQ(b.log, (std::vector<std::string>{"inner done"}));
}

TEST(Flows, AnAwaiterLearnsThatItsTaskWasCancelled) {
    TestWorld t;
    auto& a = MakeWalker(t);
    auto& b = MakeWalker(t);
    // The flag stays set, so it is b's destruction that ends this flow; a then gets FlowCancelled
    // at its co_await.
    a.AwaitOther(b.WaitForFlag());
    b.Object().Destroy();
    t.Step(2);
    EXPECT_EQ(a.log, (std::vector<std::string>{"other cancelled"}));
}

TEST(Flows, AnUnawaitedErrorIsLoggedOnce) {
    TestWorld t;
    testing_support::LogCapture capture;
    auto& w = MakeWalker(t);
    w.Throwing();
    t.Step(2);
    EXPECT_EQ(capture.CountErrors("bad flow"), 1);
}

TEST(Flows, RoutinesEndWhenTheirObjectIsDeactivatedOrStopped) {
    TestWorld t;
    auto& w = MakeWalker(t);
    w.Loop();
    t.Run(250);
    // Ticks fall due after 100 and 200 ms; the third would need 300.
    EXPECT_EQ(w.log.size(), 2u);
    w.Object().SetActive(false);
    // No step runs between the two calls: switching off ends the routine there and then, and
    // switching on again does not bring it back.
    w.Object().SetActive(true);
    t.Run(500);
    EXPECT_EQ(w.log.size(), 2u);
    EXPECT_EQ(Tracked::alive, 0);

    w.Loop();
    w.StopAllRoutines();
    t.Run(500);
    EXPECT_EQ(w.log.size(), 2u);
    EXPECT_EQ(Tracked::alive, 0);
}

TEST(Flows, PhysicsStepWaitersResumeAfterTheStep) {
    TestWorld t;
    auto& w = MakeWalker(t);
    w.StepWait();
    t.Step();  // 16.7 ms: no 20 ms step yet
    EXPECT_TRUE(w.log.empty());
    // Two frames make 33 ms, enough for one 20 ms physics step.
    t.Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"stepped"}));
}

TEST(Flows, UnloadingASceneInTheMiddleOfFlowsLeavesNothingBehind) {
    // The counter is static and shared by the tests in this process, so it is set to a known value
    // first.
    Tracked::alive = 0;
    {
        TestWorld t;
        for (int i = 0; i < 5; ++i) {
            auto& w = MakeWalker(t);
            w.WaitForFlag();
            w.DelayThenNote(1000, "never");
            w.Loop();
        }
        t.Step();
        // Each of the five walkers has three flows waiting here: a condition, a long delay and a
        // routine. Unloading must free their frames and also leave the world with no live flows.
        t.world.UnloadScene(*t.scene);
        t.Step();
        EXPECT_EQ(Tracked::alive, 0);
        EXPECT_EQ(t.world.Flows().LiveFlows(), 0u);
    }
}

}  // namespace
