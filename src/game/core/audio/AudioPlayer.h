#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"
#include "game/core/audio/AudioData.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class AssetsManager;
class AudioManager;

// Plays the sound of its key through an authored audio source. It finds its sound when its services are injected:
// a player of a loaded scene is injected before it wakes, one made from a template wakes first, and each kind takes
// its sound at whichever of the two comes last. Disabling it stops it. Play, Pause, Resume, Stop, Mute and Unmute
// can be called from authored events; a clip event's "Play" starts the sound without waiting for it (a walker's
// footsteps on its walk).
class AudioPlayer : public engine::Component {
public:
    static void Describe(engine::Fields<AudioPlayer>& fields);

    // Plays the sound; the task ends when the sound has ended or was stopped.
    virtual engine::Task<> Play() = 0;
    // Pauses a sound that is playing.
    virtual void Pause();
    // Goes on with a paused sound.
    virtual void Resume();
    virtual engine::Task<> Stop() = 0;
    virtual void Mute();
    virtual void Unmute();
    // Play, not waited for: the operation of clip events.
    void StartPlaying() { Play(); }

    bool IsConstructed() const { return _isConstructed; }
    // A play is under way: from its start until its sound ends or it is stopped (paused included).
    bool IsPlayed() const { return _isPlayed; }
    bool IsPaused() const { return _isPaused; }
    const std::shared_ptr<AudioData>& Data() const { return _audioData; }

    // For players put together in code.
    void SetAudioSource(engine::Ref<engine::AudioSource> source) { _audioSource = std::move(source); }
    void SetKey(std::string key) { _key = std::move(key); }

protected:
    void OnWake() override;
    void OnDisable() override;

    // Takes the sound found under the key; called on waking and on injection, and acts once both have happened.
    virtual void TakeData() = 0;

    // The services; only once injected.
    AssetsManager& Assets() const { return *_assetsManager; }
    AudioManager& Manager() const { return *_audioManager; }

    engine::Ref<engine::AudioSource> _audioSource;
    std::string _key;
    std::shared_ptr<AudioData> _audioData;
    bool _isWoken = false;
    bool _isPlayed = false;
    bool _isPaused = false;

private:
    void Construct(AudioManager& audioManager, AssetsManager& assetsManager);

    AudioManager* _audioManager = nullptr;
    AssetsManager* _assetsManager = nullptr;
    bool _isConstructed = false;
};

}  // namespace game
