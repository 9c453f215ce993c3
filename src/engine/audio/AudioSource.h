#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioSystem;
template <class T>
class Fields;

// Plays one clip at a time: flat, on the listener (the default), or in space from its object's place (mono clips).
// It sounds only while enabled, in a world that has an AudioSystem; disabling stops it. Settings made while it cannot
// sound are kept for when it can.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    // 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    // Speed and pitch together: 2 plays an octave up in half the time. At least 0.01.
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);
    // In space (3D) from the transform, or flat (2D).
    bool Spatial() const { return _spatial; }
    void SetSpatial(bool spatial);
    // Full volume within the minimum distance, falling off with distance beyond it up to the maximum.
    float MinDistance() const { return _minDistance; }
    float MaxDistance() const { return _maxDistance; }
    void SetDistances(float minDistance, float maxDistance);
    // Starts playing each time it is enabled (an authored ambience, a looped engine noise).
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

    // From the start of the clip; nothing without a clip.
    void Play();
    void Pause();
    // Goes on from where Pause left it.
    void UnPause();
    // Stops and rewinds.
    void Stop();
    // Playing, and not paused. A clip that is not looped stops by itself at its end.
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip.
    float Time() const;

    static void Describe(Fields<AudioSource>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    void ApplyAll();
    // Called by the system: place the source where its object is; forget the system that goes.
    void Follow();
    void Detach() {
        _system = nullptr;
        _handle = 0;
    }
    float Gain() const { return _mute ? 0.0f : _volume; }

    AudioSystem* _system = nullptr;
    std::uint32_t _handle = 0;
    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _spatial = false;
    float _minDistance = 1;
    float _maxDistance = 500;
    bool _playOnEnable = false;
};

}  // namespace engine
