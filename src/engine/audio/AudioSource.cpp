/*
 * Keeps a sound's settings in the component and mirrors them to a source held by the world's
 * AudioSystem. OnEnable finds the system, obtains a handle and pushes the stored settings; from
 * then on the setters store a value first and forward it while _system is set. OnDisable gives the
 * handle back, and the system itself detaches its sources when it is destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    // Covers a source destroyed while still attached: the system lists its sources by raw pointer.
    if (_system) _system->RemoveSource(*this, _handle);
}

void AudioSource::OnEnable() {
    if (_system) return;
    _system = GetWorld().FindService<AudioSystem>();
    if (!_system) return;
    // May be 0 when there is no device or no free source. The system ignores settings and playback
    // calls with that handle, so nothing here tests for it.
    _handle = _system->AddSource(*this);
    // The settings, the clip above all, must be in place before Play.
    ApplyAll();
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    if (!_system) return;
    // Removal needs the handle, which Detach clears.
    _system->RemoveSource(*this, _handle);
    Detach();
}

void AudioSource::ApplyAll() {
    _system->SetClip(_handle, _clip);
    _system->SetGain(_handle, Gain());
    _system->SetPitch(_handle, _pitch);
    _system->SetLooping(_handle, _loop);
    _system->SetDistances(_handle, _minDistance, _maxDistance);
    Follow();
}

void AudioSource::Follow() {
    if (!_spatial) {
        _system->Place(_handle, nullptr);
        return;
    }
    const Vector3 position = GetTransform().Position();
    _system->Place(_handle, &position);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    _clip = std::move(clip);
    if (_system) _system->SetClip(_handle, _clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_system) _system->SetGain(_handle, Gain());
}

void AudioSource::SetPitch(float pitch) {
    _pitch = std::max(pitch, 0.01f);
    if (_system) _system->SetPitch(_handle, _pitch);
}

void AudioSource::SetLoop(bool loop) {
    _loop = loop;
    if (_system) _system->SetLooping(_handle, _loop);
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    if (_system) _system->SetGain(_handle, Gain());
}

void AudioSource::SetSpatial(bool spatial) {
    _spatial = spatial;
    if (_system) Follow();
}

void AudioSource::SetDistances(float minDistance, float maxDistance) {
    _minDistance = std::max(minDistance, 0.0f);
    // Keeps the range in order: (10, 5) is stored as 10 and 10.
    _maxDistance = std::max(maxDistance, _minDistance);
    if (_system) _system->SetDistances(_handle, _minDistance, _maxDistance);
}

void AudioSource::Play() {
    if (!_system || !_clip) return;
    // Placed first, so that the sound begins where the object is now and not where the last update
    // left it.
    Follow();
    _system->Start(_handle, *_clip);
}

void AudioSource::Pause() {
    if (_system && _system->State(_handle) == SourceState::Playing) _system->Pause(_handle);
}

void AudioSource::UnPause() {
    // The system's Play resumes a paused source but would begin a stopped one anew, hence the
    // state test. Start would count another play.
    if (_system && _system->State(_handle) == SourceState::Paused) _system->Play(_handle);
}

void AudioSource::Stop() {
    if (_system) _system->Stop(_handle);
}

bool AudioSource::IsPlaying() const { return _system && _system->State(_handle) == SourceState::Playing; }

bool AudioSource::IsPaused() const { return _system && _system->State(_handle) == SourceState::Paused; }

float AudioSource::Time() const { return _system ? _system->Offset(_handle) : 0.0f; }

}  // namespace engine
