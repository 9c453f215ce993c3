#pragma once

#include <csignal>

namespace engine {

// Turns SIGINT and SIGTERM into a flag the frame loop polls, with no signal handler and no global state: while it
// lives the two signals are blocked on this thread and queue on a descriptor instead. Threads started later inherit
// the block, so make it before anything starts a thread; a thread started earlier could still take the signal and
// end the program the usual way.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // True once SIGINT or SIGTERM has arrived (it stays true). Never blocks.
    bool Received();

private:
    sigset_t _previousMask{};
    int _descriptor = -1;
    bool _received = false;
};

}  // namespace engine
