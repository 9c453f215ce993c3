#pragma once

#include <memory>
#include <utility>

#include "engine/scene/Flow.h"

namespace engine {

// A catalogue operation that finishes over frames: its task, and its progress from 0 to 1 meanwhile.
template <class T>
class Pending {
public:
    Pending() = default;
    Pending(Task<T> task, std::shared_ptr<const float> progress)
        : _task(std::move(task)), _progress(std::move(progress)) {}

    bool IsValid() const { return _task.IsValid(); }
    bool IsDone() const { return _task.IsDone(); }
    bool IsFaulted() const { return _task.IsFaulted(); }
    // 0 to 1; 1 once the operation has succeeded.
    float Progress() const { return _progress ? *_progress : 0.0f; }
    // The result of a finished operation; rethrows its error.
    const T& Result() const { return _task.Result(); }
    const Task<T>& AsTask() const { return _task; }
    // Gives the operation up: nothing more is made or loaded for it, and its task ends cancelled.
    void Cancel() const { _task.Cancel(); }

    auto operator co_await() const { return _task.operator co_await(); }

private:
    Task<T> _task;
    std::shared_ptr<const float> _progress;
};

}  // namespace engine
