/*
 * Registers a listener with the engine's log on construction and removes it on destruction. In
 * between, the listener stores each line under the same mutex that the readers and Clear take, so
 * an answer reflects one consistent moment.
 */
#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    _id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        std::lock_guard lock(_mutex);
        _lines.emplace_back(text);
        // An error goes into both lists, so Lines and Contains see it as well.
        if (level == engine::LogLevel::Error) _errors.emplace_back(text);
    });
}

LogCapture::~LogCapture() { engine::Log::RemoveListener(_id); }

std::vector<std::string> LogCapture::Errors() const {
    std::lock_guard lock(_mutex);
    return _errors;
}

std::vector<std::string> LogCapture::Lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
}

bool LogCapture::Contains(std::string_view text) const {
    std::lock_guard lock(_mutex);
    for (const auto& line : _lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::CountErrors(std::string_view text) const {
    std::lock_guard lock(_mutex);
    int n = 0;
    for (const auto& line : _errors)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    std::lock_guard lock(_mutex);
    _lines.clear();
    _errors.clear();
}

}  // namespace testing_support
