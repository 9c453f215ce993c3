#pragma once

#include <cstdint>

namespace engine {

// The world's clock. Frame time is an input: the host passes the real clock, a test passes 1/60 s.
struct Time {
    // Scaled seconds since the previous frame, and since the world began.
    float deltaTime = 0;
    double time = 0;
    float unscaledDeltaTime = 0;
    double unscaledTime = 0;
    float timeScale = 1;
    // The physics step, in scaled seconds.
    float fixedDeltaTime = 0.02f;
    std::int64_t frameCount = 0;
    int targetFrameRate = -1;
    int vSyncCount = 1;

    // Scaled game time in milliseconds, the clock of flow delays.
    double Milliseconds() const { return time * 1000.0; }
};

}  // namespace engine
