#include "playtest/Watches.h"

#include "engine/base/Log.h"

namespace playtest {

LogWatch::LogWatch() {
    _listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        if (level != engine::LogLevel::Error) return;
        if (_errors++ != 0) return;
        const std::lock_guard lock(_mutex);
        _first = text;
    });
}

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
