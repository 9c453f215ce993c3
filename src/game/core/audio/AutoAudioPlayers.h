#pragma once

#include "game/core/audio/PlaylistAudioPlayer.h"
#include "game/core/audio/SingleAudioPlayer.h"

namespace game {

// Plays its single sound each time it is enabled, as soon as it has been injected.
class AutoSingleAudioPlayer : public SingleAudioPlayer {
public:
protected:
    void OnEnable() override;

private:
    engine::Routine PlayWhenConstructed();
};

// Plays the next entry of its playlist each time it is enabled, as soon as it has been injected.
class AutoPlaylistAudioPlayer : public PlaylistAudioPlayer {
public:
protected:
    void OnEnable() override;

private:
    engine::Routine PlayWhenConstructed();
};

}  // namespace game
