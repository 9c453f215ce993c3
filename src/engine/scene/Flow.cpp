/*
 * Runs coroutine flows on the frame loop. A wait stores the coroutine's handle in its FlowState
 * and queues a weak reference with the scheduler; the flow phase or physics step later calls
 * Resume, which continues the frame or cancels it. However a flow ends, it passes through Finish,
 * which wakes the flow awaiting it. Frames own their state and the scheduler holds only weak
 * references, so a suspended frame is freed by Cancel and not by dropping references.
 */
#include "engine/scene/Flow.h"

#include <algorithm>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace engine {

void FlowState::Resume() {
    if (done || !handle) return;
    // OwnerGone is tested before routineOwner is followed, as that raw pointer dangles once the
    // component is destroyed.
    const bool routineEnded = routineOwner && !OwnerGone() && !routineOwner->Object().ActiveInHierarchy();
    if (cancelled || OwnerGone() || routineEnded) {
        Cancel();
        return;
    }
    // The caller holds a reference to this state: the frame may finish and drop its own.
    std::coroutine_handle<> h = handle;
    // Cleared before resuming, so a Cancel from inside the flow cannot destroy the frame that is
    // executing; the next wait records a new handle.
    handle = {};
    running = true;
    h.resume();
}

// The caller must hold a reference to this state, since destroying the frame drops the frame's
// own.
void FlowState::Cancel() {
    if (done) return;
    cancelled = true;
    if (running) return;  // destroyed at its next wait
    if (handle) {
        std::coroutine_handle<> h = handle;
        handle = {};
        h.destroy();
    }
    // Destroying a suspended frame skips its final suspend point, so the ending is reported here.
    Finish();
}

void FlowState::Finish() {
    done = true;
    running = false;
    // Detached before resuming, so the awaiting flow is woken once. The error stays in this state
    // for it to collect.
    std::shared_ptr<FlowState> awaiting = continuation.lock();
    continuation.reset();
    if (awaiting && !awaiting->done) {
        awaiting->Resume();
        return;
    }
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const FlowCancelled&) {
        return;  // cancelling is how a flow is stopped, not a fault
    } catch (const std::exception& e) {
        Log::Error("error in a flow: {}", e.what());
    } catch (...) {
        Log::Error("error in a flow: unknown exception");
    }
}

namespace detail {

FlowScheduler& CurrentScheduler() { return World::Current().Flows(); }

std::shared_ptr<Liveness> LifeOf(const Object& object) { return object.Life(); }

void ThrowIfFailed(const FlowState& state) {
    if (state.error) std::rethrow_exception(state.error);
    // A flow cancelled while running may still reach its end; the flag then makes its awaiter see
    // a cancellation and not a value.
    if (state.cancelled) throw FlowCancelled();
}

void AttachRoutine(Component& owner, const std::shared_ptr<FlowState>& state) {
    state->routineOwner = &owner;
    auto& list = owner._routines;
    // Drops ended routines on each start, so the list does not grow over the component's life.
    std::erase_if(list, [](const std::weak_ptr<FlowState>& w) { return w.expired(); });
    list.push_back(state);
}

}  // namespace detail

struct FlowScheduler::Waiter {
    enum class Kind { Delay, NextFrame, While };
    std::weak_ptr<FlowState> flow;
    Kind kind;
    double due = 0;
    std::function<bool()> predicate;
};

struct FlowScheduler::Impl {
    std::vector<Waiter> waiters;  // in the order the waits began
    std::vector<std::weak_ptr<FlowState>> physics;
    std::vector<std::weak_ptr<FlowState>> all;
    std::size_t allAtLastCompact = 0;
};

FlowScheduler::FlowScheduler() : _impl(std::make_unique<Impl>()) {}
FlowScheduler::~FlowScheduler() { CancelAll(); }

void detail::RegisterFlow(const std::shared_ptr<FlowState>& state) {
    FlowScheduler& scheduler = CurrentScheduler();
    state->scheduler = &scheduler;
    // A flow does not suspend at its start, so it is already running when registered.
    state->running = true;
    auto& all = scheduler._impl->all;
    all.push_back(state);
    // Purging only after the list has outgrown twice its last size keeps the average cost low:
    // with 100 entries left by one purge, the next comes at 265.
    if (all.size() > 2 * scheduler._impl->allAtLastCompact + 64) {
        std::erase_if(all, [](const std::weak_ptr<FlowState>& w) { return w.expired(); });
        scheduler._impl->allAtLastCompact = all.size();
    }
}

void FlowScheduler::WaitMilliseconds(std::shared_ptr<FlowState> flow, double milliseconds) {
    // A negative delay counts as zero. The due time is measured from the scheduler's current time,
    // not from a real clock.
    _impl->waiters.push_back(Waiter{flow, Waiter::Kind::Delay, _now + std::max(0.0, milliseconds), {}});
}

void FlowScheduler::WaitNextFrame(std::shared_ptr<FlowState> flow) {
    _impl->waiters.push_back(Waiter{flow, Waiter::Kind::NextFrame, 0, {}});
}

void FlowScheduler::WaitWhile(std::shared_ptr<FlowState> flow, std::function<bool()> predicate) {
    _impl->waiters.push_back(Waiter{flow, Waiter::Kind::While, 0, std::move(predicate)});
}

void FlowScheduler::WaitPhysicsStep(std::shared_ptr<FlowState> flow) { _impl->physics.push_back(flow); }

void FlowScheduler::RunFlowPhase(double nowMilliseconds) {
    _now = nowMilliseconds;
    // Waits that begin during this phase belong to the next one.
    std::vector<Waiter> batch = std::move(_impl->waiters);
    _impl->waiters.clear();
    std::vector<Waiter> remaining;
    for (Waiter& w : batch) {
        std::shared_ptr<FlowState> flow = w.flow.lock();
        // Flows that ended while queued lose their place here.
        if (!flow || flow->done) continue;
        bool ready = false;
        switch (w.kind) {
            case Waiter::Kind::Delay: ready = _now >= w.due; break;
            case Waiter::Kind::NextFrame: ready = true; break;
            case Waiter::Kind::While:
                // The predicate may refer to the destroyed owner, so it is not called.
                if (flow->cancelled || flow->OwnerGone()) {
                    ready = true;  // Resume cancels it
                    break;
                }
                try {
                    ready = !w.predicate();
                } catch (const std::exception& e) {
                    Log::Error("error in a flow's wait condition: {}", e.what());
                    flow->Cancel();
                    // A throwing condition ends only its own flow; the other waiters still get
                    // their turn.
                    continue;
                }
                break;
        }
        if (ready)
            flow->Resume();
        else
            remaining.push_back(std::move(w));
    }
    // Older waits stay ahead of those that began during the phase.
    remaining.insert(remaining.end(), std::make_move_iterator(_impl->waiters.begin()),
                     std::make_move_iterator(_impl->waiters.end()));
    _impl->waiters = std::move(remaining);
}

void FlowScheduler::RunPhysicsStep() {
    // Flows that wait again while being resumed go into the emptied list and so run at the next
    // step.
    std::vector<std::weak_ptr<FlowState>> batch = std::move(_impl->physics);
    _impl->physics.clear();
    for (auto& weak : batch)
        if (auto flow = weak.lock(); flow && !flow->done) flow->Resume();
}

void FlowScheduler::SweepDestroyedOwners() {
    // Copy first: cancelling destroys frames, whose destructors may start or end other flows.
    std::vector<std::shared_ptr<FlowState>> gone;
    // Running flows are skipped because their frames are on the call stack; they are cancelled
    // after they next wait.
    for (auto& weak : _impl->all)
        if (auto flow = weak.lock(); flow && !flow->done && !flow->running && flow->OwnerGone())
            gone.push_back(std::move(flow));
    for (auto& flow : gone) flow->Cancel();
}

void FlowScheduler::CancelAll() {
    // Destroying frames can start new flows, so each pass collects what the one before left. The
    // limit stops flows that keep spawning others from looping forever.
    for (int pass = 0; pass < 4; ++pass) {
        std::vector<std::shared_ptr<FlowState>> live;
        for (auto& weak : _impl->all)
            if (auto flow = weak.lock(); flow && !flow->done) live.push_back(std::move(flow));
        if (live.empty()) break;
        for (auto& flow : live) {
            // Without this, Finish would resume the awaiting flow during shutdown.
            flow->continuation.reset();
            // Cancel would otherwise only mark a running flow and leave it live.
            flow->running = false;
            flow->Cancel();
        }
    }
    _impl->waiters.clear();
    _impl->physics.clear();
}

std::size_t FlowScheduler::LiveFlows() const {
    std::size_t n = 0;
    for (auto& weak : _impl->all)
        if (auto flow = weak.lock(); flow && !flow->done) ++n;
    return n;
}

// Counts queue entries, so a cancelled flow is included until its queue next runs.
std::size_t FlowScheduler::Waiters() const { return _impl->waiters.size() + _impl->physics.size(); }

}  // namespace engine
