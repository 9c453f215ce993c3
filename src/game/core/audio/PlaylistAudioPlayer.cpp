/*
 * Plays a playlist one entry at a time through one audio source. TakeData turns the keys into an
 * order of indices, UpdateOrderIndex steps through it, and Play configures the source, starts it
 * and waits frame by frame for the end, calling itself again when auto-play-next is set. Play and
 * Stop both advance _plays, and a Play that finds the counter changed after a wait returns without
 * moving the playlist on.
 */
#include "game/core/audio/PlaylistAudioPlayer.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/core/app/ExtensionMethods.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/audio/AudioManager.h"

namespace game {

void PlaylistAudioPlayer::TakeData() {
    // _playlistAudioData doubles as the mark that the data was taken, so a later call neither
    // rebuilds the order nor resets the position.
    if (!_audioData || _playlistAudioData) return;
    _playlistAudioData = std::dynamic_pointer_cast<PlaylistAudioData>(_audioData);
    if (!_playlistAudioData) {
        engine::Log::Error("the playlist audio player of {} is given the single sound \"{}\"", Object().Name(), _key);
        return;
    }
    _playlistKeys = _playlistAudioData->Keys();
    _randomSequence = _playlistAudioData->RandomSequence();
    _loop = _playlistAudioData->Loop();
    _autoPlayNext = _playlistAudioData->AutoPlayNext();
    // UpdateOrderIndex increments before it reads, so -1 makes the first Play use position 0.
    _orderIndex = -1;
    const int count = static_cast<int>(_playlistKeys.size());
    _keysOrder = _randomSequence ? ExtensionMethods::GenerateShuffledNumsArray(count, GetWorld().GetRandom())
                                 : ExtensionMethods::GenerateNumsArray(count);
    for (const std::string& key : _playlistKeys) {
        auto single = std::dynamic_pointer_cast<SingleAudioData>(Manager().GetAudioData(key));
        if (!single)
            engine::Log::Error("the playlist \"{}\" names \"{}\", which is no single sound; it is skipped", _key, key);
        // A rejected key is stored with null, which the filter below looks for. With keys a, x, b
        // in order and no single sound under x, the order shrinks from 0, 1, 2 to 0, 2, while
        // _playlistKeys keeps all three so that the indices stay valid.
        _playlist[key] = std::move(single);
    }
    // An entry without a sound would have nothing to play: it is left out of the order.
    std::erase_if(_keysOrder, [this](int index) { return !_playlist[_playlistKeys[static_cast<std::size_t>(index)]]; });
}

bool PlaylistAudioPlayer::UpdateOrderIndex() {
    const int count = static_cast<int>(_keysOrder.size());
    if (count == 0) return false;
    // With three entries the positions run 0, 1, 2; the next call goes back to 0 when looping and
    // returns false when not.
    if (++_orderIndex < count) return true;
    if (!_loop) return false;
    if (_randomSequence) ExtensionMethods::Shuffle(_keysOrder, GetWorld().GetRandom());
    _orderIndex = 0;
    return true;
}

engine::Task<> PlaylistAudioPlayer::Play() {
    while (!IsConstructed()) co_await engine::NextFrame();
    // UpdateOrderIndex has to be tested last: it moves the playlist on, so a Play refused for
    // another reason would otherwise skip an entry.
    if (_isPlayed || _isStarting || !_audioSource || !UpdateOrderIndex()) co_return;
    const std::string key = _playlistKeys[static_cast<std::size_t>(_keysOrder[static_cast<std::size_t>(_orderIndex)])];
    const std::shared_ptr<SingleAudioData> data = _playlist[key];
    const std::uint64_t play = ++_plays;
    // The same key twice running, as when a playlist of one entry loops, skips the loading and
    // relies on the clip and settings the source was given before.
    if (key != _lastAudioKey) {
        _lastAudioKey = key;
        _isStarting = true;
        const bool configured = co_await ConfigureSource(data);
        // A Stop meanwhile ends the start; it has cleared the starting flag.
        if (play != _plays) co_return;
        _isStarting = false;
        // With auto-play-next and three entries that all fail, the first two failures call Play
        // again and the third does not, as 3 < 3 is false. Without this bound a looping playlist
        // would go on trying.
        if (!configured) {
            // Forgetting the key makes a later Play of this entry load it again and not take the
            // source as configured.
            _lastAudioKey.clear();
            // An entry whose clip cannot be had is passed over, until every entry of the order has failed so.
            if (_autoPlayNext && ++_failuresInARow < _keysOrder.size()) Play();
            co_return;
        }
        _failuresInARow = 0;
    }
    if (!_audioSource) co_return;
    // Drawn outside ConfigureSource so that a repeated entry gets a new pitch too. Pitch 1 with
    // amplitude 0.2 gives a value between 0.8 and 1.2.
    if (data->RandomPitch())
        _audioSource->SetPitch(GetWorld().GetRandom().Range(data->Pitch() - data->PitchAmplitude(),
                                                            data->Pitch() + data->PitchAmplitude()));
    _audioSource->Play();
    _isPlayed = true;
    _isPaused = false;

    while (play == _plays && _audioSource && (_audioSource->IsPlaying() || (_isPlayed && _isPaused)))
        co_await engine::NextFrame();
    // Stopped (or stopped and played again): the stop has ended this play, and the playlist does not move on.
    if (play != _plays) co_return;
    // Has to be cleared before the next Play, which returns at once while it is set.
    _isPlayed = false;
    if (_autoPlayNext) Play();
}

engine::Task<> PlaylistAudioPlayer::Stop() {
    if (_isPlayed || _isStarting) {
        ++_plays;
        _isStarting = false;
        if (_isPlayed && _audioSource) _audioSource->Stop();
        _isPlayed = false;
    }
    return engine::Task<>::Completed();
}

engine::Task<bool> PlaylistAudioPlayer::ConfigureSource(std::shared_ptr<SingleAudioData> data) {
    const std::shared_ptr<AudioClipLoadContract> contract = data->AudioClipContract();
    std::shared_ptr<engine::AudioClip> clip;
    // The reason for the log line, replaced as the loading gets further; it is read only when no
    // clip came out.
    std::string problem = "it names no clip";
    if (contract) {
        try {
            co_await Assets().GetAsset(contract);
            clip = std::dynamic_pointer_cast<engine::AudioClip>(contract->AssetObject());
            problem = "\"" + contract->Reference().name + "\" is no audio clip";
        } catch (const std::exception& error) {
            problem = error.what();
        }
    }
    if (!clip)
        engine::Log::Error("the sound \"{}\" of the playlist \"{}\" is passed over: {}", _lastAudioKey, _key, problem);
    if (_audioSource) {
        _audioSource->SetClip(clip);
        _audioSource->SetVolume(data->Volume());
        _audioSource->SetPitch(data->Pitch());
        _audioSource->SetLoop(data->Loop());
    }
    // The source shares the clip, so handing it back does not cut it short.
    if (contract && !data->Reusable()) Assets().RevokeAsset(contract);
    const bool configured = _audioSource && clip;
    co_return configured;
}

}  // namespace game
