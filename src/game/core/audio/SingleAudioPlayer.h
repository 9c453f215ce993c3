#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "game/core/audio/AudioPlayer.h"

namespace game {

// Plays one single sound with its fades. Its clip is loaded when the player has both woken and been injected; a
// Play that comes before the clip has loaded waits for it. A Play while a sound plays or fades out replaces it at
// once (the old fade-out leaves the source to the new sound). A clip of a sound that is not reusable is handed back
// when the player is destroyed; a source that still plays it plays it to its end.
class SingleAudioPlayer : public AudioPlayer {
public:
    engine::Task<> Play() override;
    // Fades out (when the sound has a fade-out), then stops the source, unless a new play has begun meanwhile.
    engine::Task<> Stop() override;

    const std::shared_ptr<SingleAudioData>& SingleData() const { return _singleAudioData; }
    const std::shared_ptr<engine::AudioClip>& Clip() const { return _audioClip; }

protected:
    void OnDestroy() override;
    void TakeData() override;

private:
    engine::Task<> LoadClip();
    engine::Task<> FadeIn(std::uint64_t play);
    engine::Task<> FadeOut(std::uint64_t play);

    std::shared_ptr<SingleAudioData> _singleAudioData;
    std::shared_ptr<engine::AudioClip> _audioClip;
    bool _isClipLoading = false;
    bool _hasAskedForClip = false;
    // Counts the plays begun, so that the fades and stops of an older play leave a newer one alone.
    std::uint64_t _plays = 0;
};

}  // namespace game
