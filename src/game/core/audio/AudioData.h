#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Curve.h"
#include "game/core/assets/AssetsContracts.h"
#include "game/core/attributes/AttributableAsset.h"
#include "game/core/attributes/Equality.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The catalogue entry of a clip that a sound loads through the assets service.
using AudioClipLoadContract = AddressableLoadContractOf<engine::AudioClip>;

// An authored sound, found in the audio configuration by its key: a single sound or a playlist of them. The two
// kinds compare by class, whatever their values.
class AudioData : public AttributableAssetData {
public:
    virtual bool Equals(const AudioData& other) const = 0;
    virtual std::size_t Hash() const = 0;

protected:
    AudioData() = default;
};

// One clip and how it plays: volume, pitch (fixed, or drawn around Pitch on each play), loop, and the fades that
// shape the volume at its start and at its stop.
class SingleAudioData final : public AudioData {
public:
    SingleAudioData();
    static void Describe(engine::Fields<SingleAudioData>& fields);

    const std::shared_ptr<AudioClipLoadContract>& AudioClipContract() const { return _audioClipContract; }
    float Volume() const { return _volume; }
    float Pitch() const { return _pitch; }
    bool RandomPitch() const { return _randomPitch; }
    // Half the width of the range that a random pitch is drawn from, around Pitch.
    float PitchAmplitude() const { return _pitchAmplitude; }
    bool Loop() const { return _loop; }
    // The loaded clip stays loaded; otherwise the players hand it back to the assets service after use.
    bool Reusable() const { return _reusable; }
    // Seconds; 0 or less is no fade-in.
    float FadeInTime() const { return _fadeInTime; }
    // The volume factor over the elapsed fraction of the fade-in, 0 to 1 (by default rising from 0 to 1).
    const engine::Curve& FadeInCurve() const { return _fadeInCurve; }
    // Seconds; 0 or less is no fade-out.
    float FadeOutTime() const { return _fadeOutTime; }
    // The volume factor over the elapsed fraction of the fade-out, 0 to 1 (by default falling from 1 to 0).
    const engine::Curve& FadeOutCurve() const { return _fadeOutCurve; }

    // For sounds put together in code.
    void SetAudioClipContract(std::shared_ptr<AudioClipLoadContract> contract) {
        _audioClipContract = std::move(contract);
    }
    void SetVolume(float volume) { _volume = volume; }
    void SetPitch(float pitch, bool random = false, float amplitude = 0) {
        _pitch = pitch;
        _randomPitch = random;
        _pitchAmplitude = amplitude;
    }
    void SetLoop(bool loop) { _loop = loop; }
    void SetReusable(bool reusable) { _reusable = reusable; }
    void SetFadeIn(float seconds, engine::Curve curve) {
        _fadeInTime = seconds;
        _fadeInCurve = std::move(curve);
    }
    void SetFadeOut(float seconds, engine::Curve curve) {
        _fadeOutTime = seconds;
        _fadeOutCurve = std::move(curve);
    }

    GAME_CLASS_EQUALITY(SingleAudioData, AudioData)

private:
    std::shared_ptr<AudioClipLoadContract> _audioClipContract;
    float _volume = 1;
    float _pitch = 1;
    bool _randomPitch = false;
    float _pitchAmplitude = 0;
    bool _loop = false;
    bool _reusable = false;
    float _fadeInTime = 0;
    engine::Curve _fadeInCurve;
    float _fadeOutTime = 0;
    engine::Curve _fadeOutCurve;
};

// Single sounds of the same configuration, named by their keys, and how they follow one another.
class PlaylistAudioData final : public AudioData {
public:
    static void Describe(engine::Fields<PlaylistAudioData>& fields);

    const std::vector<std::string>& Keys() const { return _keys; }
    // Plays in shuffled order, shuffled again at each start over.
    bool RandomSequence() const { return _randomSequence; }
    // Starts over after the last entry.
    bool Loop() const { return _loop; }
    // When an entry ends by itself, the next one starts.
    bool AutoPlayNext() const { return _autoPlayNext; }

    // For playlists put together in code.
    void SetKeys(std::vector<std::string> keys) { _keys = std::move(keys); }
    void SetSequence(bool randomSequence, bool loop, bool autoPlayNext) {
        _randomSequence = randomSequence;
        _loop = loop;
        _autoPlayNext = autoPlayNext;
    }

    GAME_CLASS_EQUALITY(PlaylistAudioData, AudioData)

private:
    std::vector<std::string> _keys;
    bool _randomSequence = false;
    bool _loop = false;
    bool _autoPlayNext = false;
};

}  // namespace game
