/*
 * Sends each line first to a coloured console logger and then to the registered listeners. One
 * State, made on first use, holds the logger, the listeners and two locks. Where both locks are
 * needed, calling is taken before mutex; keep that order, or two threads can deadlock.
 */
#include "engine/base/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <mutex>

namespace engine::Log {

namespace {
struct State {
    std::mutex mutex;
    // Held while listeners are called (a listener may log in turn), so that a listener removed on one thread is not
    // called on another after RemoveListener has returned.
    std::recursive_mutex calling;
    // Ids rise and are not reused, so map order calls the listeners in the order they were added.
    std::map<int, Listener> listeners;
    int nextId = 1;
    std::shared_ptr<spdlog::logger> logger;
    State() {
        logger = spdlog::stderr_color_mt("ironstride");
        logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
        logger->set_level(spdlog::level::info);
    }
};

State& GetState() {
    static State state;
    return state;
}
}  // namespace

void Write(LogLevel level, std::string_view text) {
    State& state = GetState();
    switch (level) {
        case LogLevel::Info: state.logger->info(text); break;
        case LogLevel::Warning: state.logger->warn(text); break;
        case LogLevel::Error: state.logger->error(text); break;
    }
    std::lock_guard calling(state.calling);
    // Listeners run from a copy, with mutex released, so one may add or remove listeners while
    // being called. Such a change takes effect from the next line: a listener removed by an
    // earlier one still gets the current line.
    std::map<int, Listener> listeners;
    {
        std::lock_guard lock(state.mutex);
        listeners = state.listeners;
    }
    for (auto& [id, listener] : listeners) listener(level, text);
}

int AddListener(Listener listener) {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.listeners.emplace(id, std::move(listener));
    return id;
}

// Waits for a line being delivered on another thread to finish. An unknown id does nothing.
void RemoveListener(int id) {
    State& state = GetState();
    std::lock_guard calling(state.calling);
    std::lock_guard lock(state.mutex);
    state.listeners.erase(id);
}

void SetConsoleLevel(LogLevel level) {
    auto spd = level == LogLevel::Info      ? spdlog::level::info
               : level == LogLevel::Warning ? spdlog::level::warn
                                            : spdlog::level::err;
    // Only the console logger is filtered; listeners still get every line.
    GetState().logger->set_level(spd);
}

}  // namespace engine::Log
