#include "engine/host/QuitSignals.h"

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

QuitSignals::QuitSignals() {
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    if (const int error = pthread_sigmask(SIG_BLOCK, &quit, &_previousMask); error != 0) {
        Log::Warning("SIGINT and SIGTERM will end the program at once: {}", std::strerror(error));
        return;
    }
    _descriptor = signalfd(-1, &quit, SFD_NONBLOCK | SFD_CLOEXEC);
    if (_descriptor < 0) {
        Log::Warning("SIGINT and SIGTERM will end the program at once: {}", std::strerror(errno));
        pthread_sigmask(SIG_SETMASK, &_previousMask, nullptr);
    }
}

QuitSignals::~QuitSignals() {
    if (_descriptor < 0) return;
    close(_descriptor);
    // A signal that came after the last poll stays pending and acts once unblocked, as it would have without us;
    // one that was already taken as a quit is consumed.
    pthread_sigmask(SIG_SETMASK, &_previousMask, nullptr);
}

bool QuitSignals::Received() {
    if (_received || _descriptor < 0) return _received;
    signalfd_siginfo info{};
    while (read(_descriptor, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        if (!_received) Log::Info("Quitting on {}", info.ssi_signo == SIGINT ? "SIGINT" : "SIGTERM");
        _received = true;
    }
    return _received;
}

}  // namespace engine
