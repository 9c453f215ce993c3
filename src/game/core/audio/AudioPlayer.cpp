/*
 * Holds what the players share: finding the sound, pausing and muting, while starting and stopping
 * are left to derived classes. Injection and waking can come in either order, so each sets its own
 * flag and calls TakeData only if the other has already happened.
 */
#include "game/core/audio/AudioPlayer.h"

#include "engine/base/Log.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/audio/AudioManager.h"

namespace game {

void AudioPlayer::Describe(engine::Fields<AudioPlayer>& fields) {
    fields.Field("_audioSource", &AudioPlayer::_audioSource);
    fields.Field("_key", &AudioPlayer::_key);
    fields.Inject(&AudioPlayer::Construct);
    fields.Operation("Play", &AudioPlayer::Play);
    fields.Operation("Pause", &AudioPlayer::Pause);
    fields.Operation("Resume", &AudioPlayer::Resume);
    fields.Operation("Stop", &AudioPlayer::Stop);
    fields.Operation("Mute", &AudioPlayer::Mute);
    fields.Operation("Unmute", &AudioPlayer::Unmute);
}

void AudioPlayer::Construct(AudioManager& audioManager, AssetsManager& assetsManager) {
    _audioManager = &audioManager;
    _assetsManager = &assetsManager;
    _audioData = audioManager.GetAudioData(_key);
    if (!_audioData)
        engine::Log::Error("the audio player of {} has no sound: no sound has the key \"{}\"", Object().Name(), _key);
    // Set even when no sound was found, so that a Play waiting for injection gets past its wait;
    // TakeData therefore has to cope with a null _audioData.
    _isConstructed = true;
    if (_isWoken) TakeData();
}

void AudioPlayer::OnWake() {
    _isWoken = true;
    if (_isConstructed) TakeData();
}

void AudioPlayer::OnDisable() { Stop(); }

void AudioPlayer::Pause() {
    // _isPlayed stays set here: a paused source does not count as playing, and the wait loops of
    // Play need both flags to tell a pause from the end of the sound.
    if (_isPaused || !_audioSource || !_audioSource->IsPlaying()) return;
    _audioSource->Pause();
    _isPaused = true;
}

void AudioPlayer::Resume() {
    if (!_isPaused || !_isPlayed) return;
    if (_audioSource) _audioSource->UnPause();
    _isPaused = false;
}

void AudioPlayer::Mute() {
    if (_audioSource && !_audioSource->Mute()) _audioSource->SetMute(true);
}

void AudioPlayer::Unmute() {
    if (_audioSource && _audioSource->Mute()) _audioSource->SetMute(false);
}

}  // namespace game
