/*
 * Starts a player on each enabling: since that can come before injection, a routine waits frame by
 * frame for it and then calls Play.
 */
#include "game/core/audio/AutoAudioPlayers.h"

namespace game {

void AutoSingleAudioPlayer::OnEnable() { PlayWhenConstructed(); }

engine::Routine AutoSingleAudioPlayer::PlayWhenConstructed() {
    while (!IsConstructed()) co_await engine::NextFrame();
    Play();
}

void AutoPlaylistAudioPlayer::OnEnable() { PlayWhenConstructed(); }

engine::Routine AutoPlaylistAudioPlayer::PlayWhenConstructed() {
    while (!IsConstructed()) co_await engine::NextFrame();
    Play();
}

}  // namespace game
