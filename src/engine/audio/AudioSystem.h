#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/scene/World.h"

namespace engine {

class AudioClip;
class AudioSource;

struct AudioOptions {
    enum class Output {
        // The sound card; without one, one warning line and the loopback device, mixed by the clock and unheard.
        Device,
        // The loopback device only, mixed by the frame clock: exactly as many samples as the frames' real time.
        Loopback,
    };
    Output output = Output::Device;
    // The loopback device's mixing rate.
    int sampleRate = 48000;
};

enum class SourceState { Stopped, Playing, Paused };

// The world's sound: one output device, the listener on the main camera (the active object tagged "MainCamera") and
// the audio sources, brought up to date at FramePhase::Animation. Through the loopback device the frame's mix is
// made in the same phase, after the update, for the frame's unscaled time.
//
// Found by audio sources through World::FindService<AudioSystem>(). Make it after the world and drop it before.
class AudioSystem final : public ISystem {
public:
    static constexpr int Channels = 2;

    explicit AudioSystem(World& world, AudioOptions options = {});
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The world's audio system; throws when the world has none.
    static AudioSystem& Of(World& world);

    // Sound reaches a sound card.
    bool IsAudible() const;
    // The loopback device mixes, by the frame clock.
    bool IsLoopback() const;
    int SampleRate() const;

    // While capturing, the loopback device's mix is kept: interleaved stereo floats, left first.
    void SetCapturing(bool capturing) { _capturing = capturing; }
    const std::vector<float>& Captured() const { return _captured; }
    void ClearCaptured() { _captured.clear(); }

    // The plays that the mixer started, by the clip's catalogue name, since the system was made: a source's Play counts
    // when its source is then playing.
    const std::map<std::string, int>& StartedPlays() const { return _startedPlays; }

    void Update(float deltaSeconds) override;

private:
    friend class AudioSource;
    struct Device;

    // The sources' side, by source handle (0: none).
    std::uint32_t AddSource(AudioSource& source);
    void RemoveSource(AudioSource& source, std::uint32_t handle);
    void SetClip(std::uint32_t handle, const std::shared_ptr<AudioClip>& clip);
    void SetGain(std::uint32_t handle, float gain);
    void SetPitch(std::uint32_t handle, float pitch);
    void SetLooping(std::uint32_t handle, bool looping);
    void SetDistances(std::uint32_t handle, float minDistance, float maxDistance);
    // Places a source in the world, or (null) on the listener, unattenuated.
    void Place(std::uint32_t handle, const Vector3* position);
    void Play(std::uint32_t handle);
    // Plays from the start, and counts the start once the source plays.
    void Start(std::uint32_t handle, const AudioClip& clip);
    void Pause(std::uint32_t handle);
    void Stop(std::uint32_t handle);
    SourceState State(std::uint32_t handle) const;
    // Seconds into the clip.
    float Offset(std::uint32_t handle) const;

    void UpdateListener();
    void Mix(float seconds);

    World& _world;
    std::unique_ptr<Device> _device;
    std::vector<AudioSource*> _sources;
    std::vector<float> _captured;
    std::vector<float> _scratch;
    std::map<std::string, int> _startedPlays;
    double _pendingFrames = 0;
    bool _capturing = false;
};

}  // namespace engine
