#pragma once

#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

// Records every log line while it lives, so that a test can check what was (or was not) logged.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Errors() const { return _errors; }
    const std::vector<std::string>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    int CountErrors(std::string_view text) const;
    void Clear();

private:
    int _id;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

}  // namespace testing_support
