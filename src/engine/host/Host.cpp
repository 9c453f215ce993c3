/*
 * Drives the world one frame at a time between its devices' before and after steps, then sleeps as
 * the pacer says. A quit is checked only between frames, so a frame that has begun is finished and
 * counted.
 */
#include "engine/host/Host.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

// The member clock is not yet constructed when its reference is passed on, so the other
// constructor may store it but not read it.
Host::Host(World& world, HostOptions options) : Host(world, options, _steadyClock) {}

Host::Host(World& world, HostOptions options, IClock& clock) : _world(world), _options(options), _clock(clock) {
    Screen& screen = _world.GetScreen();
    screen.width = _options.width;
    screen.height = _options.height;
}

int Host::TargetFrameRate() const {
    const int worldRate = _world.GetTime().targetFrameRate;
    return worldRate > 0 ? worldRate : _options.defaultFrameRate;
}

bool Host::ShouldQuit() { return _signals.Received() || _world.QuitRequested(); }

void Host::Attach(IHostDevice& device) {
    if (std::find(_devices.begin(), _devices.end(), &device) == _devices.end()) _devices.push_back(&device);
}

void Host::Detach(IHostDevice& device) { std::erase(_devices, &device); }

std::int64_t Host::Run() {
    if (_devices.empty())
        Log::Info("Running without a window ({}x{}) at {} frames per second", _options.width, _options.height,
                  TargetFrameRate());
    else
        Log::Info("Running at {} frames per second", TargetFrameRate());
    std::int64_t frames = 0;
    _pacer.Start(_clock.Now());
    while (!ShouldQuit()) {
        for (IHostDevice* device : _devices) device->BeforeFrame();
        _world.Frame(_pacer.BeginFrame(_clock.Now()));
        for (IHostDevice* device : _devices) device->AfterFrame();
        ++frames;
        // The rate is read again after each frame, so a change by the world affects the very next
        // sleep.
        _clock.SleepFor(_pacer.SleepTime(_clock.Now(), TargetFrameRate()));
    }
    _world.RaiseQuit();
    Log::Info("Stopped after {} frames", frames);
    return frames;
}

}  // namespace engine
