#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/audio/AudioPlayer.h"

namespace game {

// Plays the single sounds of a playlist one entry per Play, in order or shuffled, at each sound's own volume,
// pitch and loop (without fades). With auto-play-next an entry that ends by itself starts the next; with loop the
// order starts over after the last entry (shuffled again when random), and without it every Play after the last
// entry does nothing. A key that names no single sound of the configuration is left out of the order, with an
// error line, and so is an entry whose clip cannot be loaded. Clips of sounds that are not reusable are handed back
// as soon as the source holds them.
class PlaylistAudioPlayer : public AudioPlayer {
public:
    // Plays the next entry; does nothing while an entry plays or once the order has no further entry.
    engine::Task<> Play() override;
    // Stops the entry at once; the playlist does not move on.
    engine::Task<> Stop() override;

    // The indices into the keys in the order they play (those of keys naming no single sound left out).
    const std::vector<int>& KeysOrder() const { return _keysOrder; }
    // The position in KeysOrder of the entry last started; -1 before the first.
    int OrderIndex() const { return _orderIndex; }
    // The key whose clip the source holds.
    const std::string& LastAudioKey() const { return _lastAudioKey; }

protected:
    void TakeData() override;

private:
    // Moves to the next entry; false when there is none.
    bool UpdateOrderIndex();
    // Gives the source the clip and settings of `data`; false when its clip could not be had.
    engine::Task<bool> ConfigureSource(std::shared_ptr<SingleAudioData> data);

    std::shared_ptr<PlaylistAudioData> _playlistAudioData;
    std::vector<std::string> _playlistKeys;
    std::map<std::string, std::shared_ptr<SingleAudioData>> _playlist;
    bool _randomSequence = false;
    bool _loop = false;
    bool _autoPlayNext = false;
    int _orderIndex = -1;
    std::vector<int> _keysOrder;
    std::string _lastAudioKey;
    // The source is being given the clip of a new entry: a play is starting.
    bool _isStarting = false;
    // Counts the plays begun and the stops, so that a play that was stopped or replaced leaves the source alone.
    std::uint64_t _plays = 0;
    std::size_t _failuresInARow = 0;
};

}  // namespace game
