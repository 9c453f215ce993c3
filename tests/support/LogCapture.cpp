#include "support/LogCapture.h"

namespace testing_support {

LogCapture::LogCapture() {
    _id = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        _lines.emplace_back(text);
        if (level == engine::LogLevel::Error) _errors.emplace_back(text);
    });
}

LogCapture::~LogCapture() { engine::Log::RemoveListener(_id); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : _lines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::CountErrors(std::string_view text) const {
    int n = 0;
    for (const auto& line : _errors)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

void LogCapture::Clear() {
    _lines.clear();
    _errors.clear();
}

}  // namespace testing_support
