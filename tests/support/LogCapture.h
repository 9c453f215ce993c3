#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace testing_support {

// Records every log line while it lives, so that a test can check what was (or was not) logged. Lines may come from
// any thread (the file store's writer logs its failures); the readers answer with copies.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors() const;
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;
    int CountErrors(std::string_view text) const;
    void Clear();

private:
    int _id;
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};

}  // namespace testing_support
