/*
 * Listens to the log for errors and notes when the play last moved on.
 */
#include "playtest/Watches.h"

#include "engine/base/Log.h"

namespace playtest {

LogWatch::LogWatch() {
    _listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Error) return;
        // The lock guards the expected texts and the first error against other threads; the
        // counters are atomic, so they are read without it.
        const std::lock_guard lock(_mutex);
        for (const std::string& expected : _expected) {
            if (text.find(expected) == std::string_view::npos) continue;
            ++_expectedErrors;
            return;
        }
        if (_errors++ == 0) _first = text;
    });
}

void LogWatch::Expect(std::vector<std::string> texts) {
    const std::lock_guard lock(_mutex);
    _expected = std::move(texts);
}

// The listener holds this object's address, so it must go first.
LogWatch::~LogWatch() { engine::Log::RemoveListener(_listener); }

std::string LogWatch::FirstError() const {
    const std::lock_guard lock(_mutex);
    return _first;
}

void StallWatch::Progress(double now, std::string what) {
    _last = now;
    _what = std::move(what);
}

}  // namespace playtest
