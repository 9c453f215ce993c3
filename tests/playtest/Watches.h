#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

namespace playtest {

// Counts the log's error lines from its making to its end and keeps the first. An error line that contains one of
// the expected texts is counted apart and is not an error of the play. Lines may come from any thread (the sound's
// mixer logs on its own).
class LogWatch {
public:
    LogWatch();
    ~LogWatch();
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    void Expect(std::vector<std::string> texts);
    int Errors() const { return _errors; }
    int ExpectedErrors() const { return _expectedErrors; }
    std::string FirstError() const;

private:
    int _listener = 0;
    std::atomic<int> _errors = 0;
    std::atomic<int> _expectedErrors = 0;
    mutable std::mutex _mutex;
    std::vector<std::string> _expected;
    std::string _first;
};

// Game time without progress. Whatever moves the play on (a screen reached, a hit, a kill, a step closer to the
// enemy) calls Progress; past the limit the play has stalled.
class StallWatch {
public:
    explicit StallWatch(double limitSeconds) : _limit(limitSeconds) {}

    void Progress(double now, std::string what);
    bool Stalled(double now) const { return now - _last > _limit; }
    double Limit() const { return _limit; }
    // What the last progress was, for the stall's message.
    const std::string& Last() const { return _what; }

private:
    double _limit;
    double _last = 0;
    std::string _what = "the start";
};

}  // namespace playtest
