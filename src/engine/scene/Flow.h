#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/base/Object.h"

namespace engine {

class Component;
class FlowScheduler;

// Flows are coroutines on the frame loop. A flow starts at once and runs to its first wait. It belongs to the
// engine object whose member function it is: it runs on while that object is disabled and is cancelled when it is
// destroyed. A flow that it awaits runs on under its own owner. Flows take parameters by value and are never
// capturing lambdas. Routines are flows that also end when their component's object is deactivated, or when the
// component stops them all.
//
// Waits always suspend: a delay of 0 ms lasts until the next flow phase, and a wait-while makes its first test there.
// Waiters resume in the order in which they began to wait. Awaiting a finished task does not suspend.

// Thrown at the co_await of a task that was cancelled before it finished.
class FlowCancelled : public std::runtime_error {
public:
    FlowCancelled() : std::runtime_error("flow cancelled") {}
};

struct FlowState {
    virtual ~FlowState() = default;

    std::coroutine_handle<> handle;
    std::shared_ptr<Liveness> owner;  // null: the flow belongs to no engine object
    Component* routineOwner = nullptr;
    FlowScheduler* scheduler = nullptr;
    std::weak_ptr<FlowState> continuation;
    std::exception_ptr error;
    bool done = false;
    bool cancelled = false;
    bool running = false;

    bool OwnerGone() const { return owner && !owner->alive; }
    // Resumes the suspended flow; a flow whose owner is gone is cancelled instead.
    void Resume();
    // Ends the flow: a suspended frame is destroyed now, a running one at its next wait.
    void Cancel();
    // The flow has finished or was cancelled: wakes the flow that awaits it, or logs an error nobody will see.
    void Finish();
};

namespace detail {

// The scheduler of the world running on this thread; flows find their frame loop through it.
FlowScheduler& CurrentScheduler();
void RegisterFlow(const std::shared_ptr<FlowState>& state);
void AttachRoutine(Component& owner, const std::shared_ptr<FlowState>& state);
std::shared_ptr<Liveness> LifeOf(const Object& object);

template <class State>
struct PromiseBase {
    std::shared_ptr<State> state = std::make_shared<State>();

    template <class Self, class... A>
    explicit PromiseBase(Self& self, A&&...) {
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>)
            state->owner = LifeOf(static_cast<const Object&>(self));
        RegisterFlow(state);
    }
    PromiseBase() { RegisterFlow(state); }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { state->error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> handle) noexcept {
            std::shared_ptr<FlowState> s = handle.promise().state;
            s->handle = {};
            s->running = false;
            handle.destroy();
            s->Finish();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

// Every wait goes through this: records the frame, and answers false when the flow was cancelled while running
// (the frame is then destroyed and never resumed).
template <class P>
std::shared_ptr<FlowState> Suspend(std::coroutine_handle<P> handle) {
    std::shared_ptr<FlowState> s = handle.promise().state;
    s->handle = handle;
    s->running = false;
    return s;
}

template <class T>
struct TaskState : FlowState {
    std::optional<T> value;
};
template <>
struct TaskState<void> : FlowState {};

void ThrowIfFailed(const FlowState& state);

// Waits for a task to end, however it ends; its error stays on the task, read by nobody here.
template <class T>
struct SettledAwaiter {
    std::shared_ptr<TaskState<T>> task;
    bool await_ready() const { return !task || task->done; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        task->continuation = Suspend(handle);
    }
    void await_resume() const noexcept {}
};

template <class T>
struct TaskAwaiter : SettledAwaiter<T> {
    T await_resume() const {
        if (!this->task) throw std::logic_error("awaited an empty task");
        ThrowIfFailed(*this->task);
        if constexpr (!std::is_void_v<T>) {
            std::optional<T>& value = this->task->value;
            if (!value) throw std::logic_error("the task ended without a value");
            return std::move(*value);
        }
    }
};

// What a task of either kind offers over its shared state: whether it has ended and how, cancelling it, and
// awaiting it.
template <class T>
class TaskHandle {
public:
    bool IsValid() const { return static_cast<bool>(_state); }
    bool IsDone() const { return _state && _state->done; }
    bool IsFaulted() const { return _state && _state->done && (_state->error || _state->cancelled); }
    // Cancels the flow behind this task (a no-op once it has finished).
    void Cancel() const {
        if (_state && !_state->done) _state->Cancel();
    }

    auto operator co_await() const { return TaskAwaiter<T>{{_state}}; }
    // Waits until the task has ended, without rethrowing its error or cancellation (an empty task: not at all).
    auto Settled() const { return SettledAwaiter<T>{_state}; }

protected:
    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}

    std::shared_ptr<TaskState<T>> _state;
};

}  // namespace detail

template <class T = void>
class Task;

template <class T>
class Task : public detail::TaskHandle<T> {
    using State = detail::TaskState<T>;
    using detail::TaskHandle<T>::_state;

public:
    struct promise_type : detail::PromiseBase<State> {
        using detail::PromiseBase<State>::PromiseBase;
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& value) {
            this->state->value.emplace(std::forward<U>(value));
        }
    };

    Task() = default;
    static Task FromResult(T value) {
        auto state = std::make_shared<State>();
        state->value.emplace(std::move(value));
        state->done = true;
        return Task(std::move(state));
    }

    // The result of a finished task; rethrows its error.
    const T& Result() const {
        if (!this->IsDone()) throw std::logic_error("the task has not finished");
        detail::ThrowIfFailed(*_state);
        const std::optional<T>& value = _state->value;
        if (!value) throw std::logic_error("the task ended without a value");
        return *value;
    }

private:
    explicit Task(std::shared_ptr<State> state) : detail::TaskHandle<T>(std::move(state)) {}
};

template <>
class Task<void> : public detail::TaskHandle<void> {
    using State = detail::TaskState<void>;

public:
    struct promise_type : detail::PromiseBase<State> {
        using detail::PromiseBase<State>::PromiseBase;
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };

    Task() = default;
    static Task Completed() {
        auto state = std::make_shared<State>();
        state->done = true;
        return Task(std::move(state));
    }

private:
    explicit Task(std::shared_ptr<State> state) : detail::TaskHandle<void>(std::move(state)) {}
};

// A flow of a component that also ends when the component's object is deactivated, or by StopAllRoutines.
class Routine {
    using State = detail::TaskState<void>;

public:
    struct promise_type : detail::PromiseBase<State> {
        template <class Self, class... A>
        explicit promise_type(Self& self, A&&... args) : detail::PromiseBase<State>(self, args...) {
            static_assert(std::is_base_of_v<Component, std::remove_cvref_t<Self>>,
                          "a routine is a member function of a component");
            detail::AttachRoutine(static_cast<Component&>(self), this->state);
        }
        Routine get_return_object() { return Routine(this->state); }
        void return_void() {}
    };

    Routine() = default;
    bool IsDone() const { return !_state || _state->done; }
    void Stop() const {
        if (_state && !_state->done) _state->Cancel();
    }

private:
    explicit Routine(std::shared_ptr<State> state) : _state(std::move(state)) {}
    std::shared_ptr<State> _state;
};

// The frame loop's waits.
class FlowScheduler {
public:
    FlowScheduler();
    ~FlowScheduler();
    FlowScheduler(const FlowScheduler&) = delete;
    FlowScheduler& operator=(const FlowScheduler&) = delete;

    void WaitMilliseconds(std::shared_ptr<FlowState> flow, double milliseconds);
    void WaitNextFrame(std::shared_ptr<FlowState> flow);
    void WaitWhile(std::shared_ptr<FlowState> flow, std::function<bool()> predicate);
    void WaitPhysicsStep(std::shared_ptr<FlowState> flow);

    // Runs the flow phase: due delays, next-frame and wait-while waiters, in the order they began to wait.
    void RunFlowPhase(double nowMilliseconds);
    // Resumes the waiters of the physics step that has just run.
    void RunPhysicsStep();
    // Cancels the flows whose owner was destroyed; the world calls it when it frees destroyed objects.
    void SweepDestroyedOwners();
    // Destroys every flow still suspended (the world is ending).
    void CancelAll();

    double NowMilliseconds() const { return _now; }
    void SetNow(double nowMilliseconds) { _now = nowMilliseconds; }
    std::size_t LiveFlows() const;
    std::size_t Waiters() const;

private:
    friend void detail::RegisterFlow(const std::shared_ptr<FlowState>&);
    struct Waiter;
    struct Impl;
    std::unique_ptr<Impl> _impl;
    double _now = 0;
};

// Awaitables. Delays are milliseconds of scaled game time.
struct Delay {
    double milliseconds;
    explicit Delay(double ms) : milliseconds(ms) {}
    template <class Rep, class Period>
    explicit Delay(std::chrono::duration<Rep, Period> d)
        : milliseconds(std::chrono::duration<double, std::milli>(d).count()) {}
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        detail::CurrentScheduler().WaitMilliseconds(detail::Suspend(handle), milliseconds);
    }
    void await_resume() const {}
};

// Seconds of scaled game time: the wait of engine-stepped routines.
struct WaitForSeconds : Delay {
    explicit WaitForSeconds(float seconds) : Delay(static_cast<double>(seconds) * 1000.0) {}
};

struct NextFrame {
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        detail::CurrentScheduler().WaitNextFrame(detail::Suspend(handle));
    }
    void await_resume() const {}
};

// Resumes once the predicate is false, testing it once per flow phase from the next one on.
struct WaitWhile {
    std::function<bool()> predicate;
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) {
        detail::CurrentScheduler().WaitWhile(detail::Suspend(handle), std::move(predicate));
    }
    void await_resume() const {}
};

// Resumes right after the next physics step.
struct WaitForPhysicsStep {
    bool await_ready() const { return false; }
    template <class P>
    void await_suspend(std::coroutine_handle<P> handle) const {
        detail::CurrentScheduler().WaitPhysicsStep(detail::Suspend(handle));
    }
    void await_resume() const {}
};

}  // namespace engine
