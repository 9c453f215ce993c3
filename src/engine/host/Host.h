#pragma once

#include <cstdint>
#include <vector>

#include "engine/host/Clock.h"
#include "engine/host/FramePacer.h"
#include "engine/host/QuitSignals.h"

namespace engine {

class World;

struct HostOptions {
    // The drawable size in pixels, given to the world's Screen (a host without a window only reports it).
    int width = 1280;
    int height = 720;
    // The frame rate while the world's Time::targetFrameRate is not set.
    int defaultFrameRate = 60;
};

// Something the loop serves around each frame: a window reads its device events before the frame and shows the
// drawn picture after it.
class IHostDevice {
public:
    virtual ~IHostDevice() = default;
    virtual void BeforeFrame() = 0;
    virtual void AfterFrame() = 0;
};

// Runs a world's frame loop with no window (attach one as a device): real frame times, clamped to
// FramePacer::MaxFrameSeconds, and sleeps between frames to the target frame rate. Quits when the world asks to or the
// process gets SIGINT or SIGTERM, telling the world's components (World::RaiseQuit) before the loop stops.
//
// Make the host before anything starts a thread (see QuitSignals).
class Host {
public:
    // On the machine's clock.
    Host(World& world, HostOptions options);
    // On the given clock, which must outlive the host.
    Host(World& world, HostOptions options, IClock& clock);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    const HostOptions& Options() const { return _options; }
    // The rate the loop is paced to: the world's target frame rate when set, else the default.
    int TargetFrameRate() const;

    // Served in the order attached; the device must outlive the host or be detached.
    void Attach(IHostDevice& device);
    void Detach(IHostDevice& device);

    // Runs frames until a quit; returns the number of frames run.
    std::int64_t Run();

private:
    bool ShouldQuit();

    World& _world;
    HostOptions _options;
    SteadyClock _steadyClock;
    IClock& _clock;
    FramePacer _pacer;
    QuitSignals _signals;
    std::vector<IHostDevice*> _devices;
};

}  // namespace engine
