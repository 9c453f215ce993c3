/*
 * Plays one sound and keeps overlapping plays, stops and fades apart on the same source. TakeData
 * starts the loading of the clip; Play waits for it, takes a number from _plays, sets up the
 * source and waits for the end. The fades run as coroutines of their own and go on only while
 * their number is the current one. _isPlayed separates them: FadeIn needs it set, FadeOut needs it
 * clear.
 */
#include "game/core/audio/SingleAudioPlayer.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/assets/AssetsManager.h"

namespace game {

void SingleAudioPlayer::TakeData() {
    if (_audioData && !_singleAudioData) {
        _singleAudioData = std::dynamic_pointer_cast<SingleAudioData>(_audioData);
        if (!_singleAudioData)
            engine::Log::Error("the single audio player of {} is given the playlist \"{}\"", Object().Name(), _key);
    }
    if (_singleAudioData && !_audioClip && !_hasAskedForClip) LoadClip();
}

engine::Task<> SingleAudioPlayer::LoadClip() {
    const std::shared_ptr<AudioClipLoadContract> contract = _singleAudioData->AudioClipContract();
    if (!contract) {
        engine::Log::Error("the sound \"{}\" names no clip", _key);
        co_return;
    }
    // Records the request, whatever its outcome: a failed load is not tried again by TakeData, and
    // OnDestroy knows that there is a contract to hand back.
    _hasAskedForClip = true;
    _isClipLoading = true;
    try {
        co_await Assets().GetAsset(contract);
        _audioClip = std::dynamic_pointer_cast<engine::AudioClip>(contract->AssetObject());
        if (!_audioClip)
            engine::Log::Error("the clip \"{}\" of the sound \"{}\" is not an audio clip", contract->Reference().name,
                               _key);
    } catch (const std::exception& error) {
        engine::Log::Error("the clip of the sound \"{}\" could not be loaded: {}", _key, error.what());
    }
    // Reached after a caught failure as well; Play waits for as long as this flag is set.
    _isClipLoading = false;
}

engine::Task<> SingleAudioPlayer::Play() {
    while (!IsConstructed()) co_await engine::NextFrame();
    // Before its clip has loaded the player would play nothing, or the clip of an earlier play.
    while (_isClipLoading) co_await engine::NextFrame();
    if (!_singleAudioData || !_audioSource) co_return;
    // Has to come before the increment below: Stop copies the current number, so a fade-out it
    // starts belongs to the old play and ends once the number changes.
    if (_isPlayed) Stop();

    const std::uint64_t play = ++_plays;
    // Set before FadeIn is called, as its loop ends at once when no play is under way.
    _isPlayed = true;
    _isPaused = false;
    const SingleAudioData& data = *_singleAudioData;
    if (data.FadeInTime() > 0)
        FadeIn(play);
    else
        _audioSource->SetVolume(data.Volume());
    if (data.RandomPitch())
        _audioSource->SetPitch(
            GetWorld().GetRandom().Range(data.Pitch() - data.PitchAmplitude(), data.Pitch() + data.PitchAmplitude()));
    else
        _audioSource->SetPitch(data.Pitch());
    _audioSource->SetLoop(data.Loop());
    _audioSource->SetClip(_audioClip);
    _audioSource->Play();

    while (play == _plays && _audioSource && (_audioSource->IsPlaying() || (_isPlayed && _isPaused)))
        co_await engine::NextFrame();
    // A newer play has taken the source over: it is that play's to end.
    if (play == _plays) _isPlayed = false;
}

engine::Task<> SingleAudioPlayer::Stop() {
    if (!_isPlayed) co_return;
    _isPlayed = false;
    // Copied before the fade-out, during which a new Play can begin; the comparison afterwards
    // then keeps this stop from silencing the new sound.
    const std::uint64_t play = _plays;
    if (_singleAudioData && _singleAudioData->FadeOutTime() > 0) co_await FadeOut(play);
    if (play == _plays && _audioSource) _audioSource->Stop();
}

engine::Task<> SingleAudioPlayer::FadeIn(std::uint64_t play) {
    const std::shared_ptr<SingleAudioData> data = _singleAudioData;
    const float volume = data->Volume();
    const float duration = data->FadeInTime();
    float t = 0;
    while (_audioSource && t < duration && _isPlayed && play == _plays) {
        // The curve is read over progress from 0 to 1. With volume 0.8, a fade of 2 seconds and
        // the default straight curve, t = 0.5 gives 0.8 * 0.25 = 0.2. The loop's test t < duration
        // also rules out a zero divisor.
        _audioSource->SetVolume(volume * data->FadeInCurve().Evaluate(t / duration));
        t += GetWorld().GetTime().deltaTime;
        co_await engine::NextFrame();
    }
    // A fade-in cut short by a stop leaves the volume to the fade-out, and one cut short by a new play to that play.
    if (_audioSource && _isPlayed && play == _plays) _audioSource->SetVolume(volume);
}

engine::Task<> SingleAudioPlayer::FadeOut(std::uint64_t play) {
    const std::shared_ptr<SingleAudioData> data = _singleAudioData;
    const float volume = data->Volume();
    const float duration = data->FadeOutTime();
    float t = 0;
    while (_audioSource && t < duration && !_isPlayed && play == _plays) {
        _audioSource->SetVolume(volume * data->FadeOutCurve().Evaluate(t / duration));
        t += GetWorld().GetTime().deltaTime;
        co_await engine::NextFrame();
    }
    // Time advances in frame steps, so the loop can end short of the curve's last point; this sets
    // exact silence before Stop halts the source.
    if (_audioSource && play == _plays) _audioSource->SetVolume(0);
}

void SingleAudioPlayer::OnDestroy() {
    // _hasAskedForClip is set only after the sound and its contract were found, and loading starts
    // only after injection, so neither the sound nor the services need a test here.
    if (_hasAskedForClip && !_singleAudioData->Reusable()) Assets().RevokeAsset(_singleAudioData->AudioClipContract());
}

}  // namespace game
