#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/audio/AutoAudioPlayers.h"
#include "game/core/audio/SoundFixture.h"
#include "support/LogCapture.h"

namespace {

using sound_tests::SoundTest;

// Three short sounds told apart by their loudness: A at a quarter, B at half and C at full volume (a half-scale mono
// sine at full volume peaks near 0.6 with both channels added). 0.21 s is not a whole number of steps, so each ends
// with silence within its last step even when the same sound follows at once.
class PlaylistTest : public SoundTest {
protected:
    PlaylistTest() {
        for (const char* name : {"A", "B", "C"}) WriteClip(name, 0.21f);
        Single("A", "A", 0.25f);
        Single("B", "B", 0.5f);
        Single("C", "C", 1.0f);
    }

    // The sounds heard, named by their loudness.
    std::string Heard() const {
        std::string heard;
        for (float run : Runs()) heard += run > 0.42f ? 'C' : run > 0.21f ? 'B' : run > 0.1f ? 'A' : '?';
        return heard;
    }
};

TEST_F(PlaylistTest, PlaysItsSoundsInOrderAndMovesOnByItself) {
    Playlist("Music", {"A", "B", "C"}, false, false, true);
    Build();
    auto& player = MakePlayer<game::PlaylistAudioPlayer>("Music");
    const engine::Task<> play = player.Play();
    w.t.Run(1500);
    EXPECT_EQ(Heard(), "ABC");
    const std::vector<float> runs = Runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_NEAR(runs[1] / runs[0], 2.0f, 0.1f);
    EXPECT_TRUE(play.IsDone());
    EXPECT_FALSE(player.IsPlayed());

    // The order is used up: a further play does nothing.
    player.Play();
    w.t.Run(500);
    EXPECT_EQ(Heard(), "ABC");
}

TEST_F(PlaylistTest, WithoutAutoPlayNextEachPlayPlaysOneEntry) {
    Playlist("Music", {"A", "B", "C"}, false, false, false);
    Build();
    auto& player = MakePlayer<game::PlaylistAudioPlayer>("Music");
    player.Play();
    w.t.Run(600);
    EXPECT_EQ(Heard(), "A");
    player.Play();
    w.t.Run(600);
    EXPECT_EQ(Heard(), "AB");
}

TEST_F(PlaylistTest, AnAutomaticPlaylistPlaysTheNextEntryEachTimeItIsEnabled) {
    Playlist("Music", {"A", "B", "C"}, false, false, false);
    Build();
    auto& player = MakePlayer<game::AutoPlaylistAudioPlayer>("Music");
    w.t.Run(600);
    EXPECT_EQ(Heard(), "A");
    player.SetEnabled(false);
    player.SetEnabled(true);
    w.t.Run(600);
    EXPECT_EQ(Heard(), "AB");
}

TEST_F(PlaylistTest, AShuffledLoopPlaysEachSoundOncePerRoundAndShufflesEachRound) {
    Playlist("Music", {"A", "B", "C"}, true, true, true);
    Build();
    auto& player = MakePlayer<game::PlaylistAudioPlayer>("Music");
    player.Play();
    w.t.Run(4 * 1000);
    const std::string heard = Heard();
    ASSERT_GE(heard.size(), 12u) << heard;
    std::vector<std::string> rounds;
    for (std::size_t r = 0; r < 4; ++r) {
        std::string round = heard.substr(3 * r, 3);
        rounds.push_back(round);
        std::sort(round.begin(), round.end());
        EXPECT_EQ(round, "ABC") << heard;
    }
    EXPECT_FALSE(std::all_of(rounds.begin(), rounds.end(), [&](const std::string& r) { return r == rounds[0]; }))
        << heard;
    EXPECT_TRUE(player.IsPlayed());
}

TEST_F(PlaylistTest, PausingAndResumingKeepsTheEntryAndAStopDoesNotMoveOn) {
    WriteClip("Long", 0.5f);
    Single("Long", "Long", 0.25f);
    Playlist("Music", {"Long", "C", "B"}, false, false, true);
    Build();
    auto& player = MakePlayer<game::PlaylistAudioPlayer>("Music");
    engine::AudioSource& source = SourceOf(player);
    player.Play();
    w.t.Step(12);
    ASSERT_TRUE(source.IsPlaying());

    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    const std::size_t paused = w.Steps();
    w.t.Step(60);
    EXPECT_EQ(w.Peak(-1, paused, w.Steps()), 0.0f);
    EXPECT_EQ(player.LastAudioKey(), "Long");
    EXPECT_EQ(player.OrderIndex(), 0);
    EXPECT_TRUE(player.IsPlayed());

    player.Mute();
    player.Resume();
    EXPECT_TRUE(source.IsPlaying());
    w.t.Step(5);
    // The mixer reaches a new gain within its first step.
    EXPECT_EQ(w.Peak(-1, w.Steps() - 4, w.Steps()), 0.0f);
    player.Unmute();
    // The rest of the long entry, then the next one by itself; stopped there, the playlist stays on it.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 && player.LastAudioKey() != "C"; ++i) w.t.Step();
        return player.LastAudioKey() == "C";
    }());
    w.t.Step(4);
    player.Stop();
    EXPECT_FALSE(source.IsPlaying());
    w.t.Run(1000);
    // The long entry in three parts (paused, muted, the rest), then C.
    EXPECT_EQ(Heard(), "AAAC");
    EXPECT_EQ(player.OrderIndex(), 1);
    EXPECT_FALSE(player.IsPlayed());

    // Disabling stops an entry as Stop does.
    player.Play();
    w.t.Step(5);
    EXPECT_TRUE(source.IsPlaying());
    player.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    w.t.Run(1000);
    EXPECT_EQ(Heard(), "AAACB");
}

TEST_F(PlaylistTest, SkipsAKeyThatNamesNoSingleSoundWithAnErrorLine) {
    Playlist("Other", {"A"}, false, false, false);
    Playlist("Music", {"A", "Missing", "Other", "C"}, false, true, true);
    testing_support::LogCapture log;
    Build();
    auto& player = MakePlayer<game::PlaylistAudioPlayer>("Music");
    EXPECT_EQ(log.CountErrors("\"Missing\""), 1);
    EXPECT_EQ(log.CountErrors("\"Other\""), 1);
    EXPECT_EQ(player.KeysOrder(), (std::vector<int>{0, 3}));

    player.Play();
    w.t.Run(1000);
    EXPECT_EQ(Heard().substr(0, 4), "ACAC");

    // An entry whose clip cannot be loaded is passed over too; when none can be, the playlist stops.
    Single("Broken", "Lost");
    Playlist("Rough", {"Broken", "B"}, false, false, true);
    Playlist("Silent", {"Broken", "Broken"}, false, true, true);
    auto& rough = MakePlayer<game::PlaylistAudioPlayer>("Rough");
    auto& silent = MakePlayer<game::PlaylistAudioPlayer>("Silent");
    player.Stop();
    log.Clear();
    w.t.world.Destroy(player.Object());
    w.audio.ClearCaptured();
    rough.Play();
    silent.Play();
    w.t.Run(1000);
    EXPECT_EQ(Heard(), "B");
    EXPECT_FALSE(silent.IsPlayed());
    EXPECT_EQ(log.CountErrors("\"Broken\""), 3) << ::testing::PrintToString(log.Errors());

    // A playlist of nothing but keys naming no single sound plays nothing.
    Playlist("Nothing", {"Missing"}, false, true, true);
    auto& nothing = MakePlayer<game::PlaylistAudioPlayer>("Nothing");
    const engine::Task<> play = nothing.Play();
    EXPECT_TRUE(play.IsDone());
    EXPECT_FALSE(nothing.IsPlayed());
}

// Clips of sounds that are not reusable are handed back as soon as the source holds them.
TEST_F(PlaylistTest, PlaysAClipItHasHandedBackToItsEnd) {
    WriteClip("Long", 0.5f);
    Single("Long", "Long");
    Playlist("Music", {"Long"}, false, false, false);
    Build();
    auto& player = MakePlayer<game::PlaylistAudioPlayer>("Music");
    const engine::Task<> play = player.Play();
    for (int i = 0; i < 10 && !SourceOf(player).IsPlaying(); ++i) w.t.Step();
    ASSERT_TRUE(SourceOf(player).IsPlaying());
    EXPECT_FALSE(catalogue->IsLoaded("Sounds/Long"));
    w.t.Run(1000);
    EXPECT_TRUE(play.IsDone());

    // Exactly the clip's frames were heard: the whole clip and nothing more.
    const std::vector<float> mix = w.Channel(-1, 0, w.Steps());
    const auto first = std::find_if(mix.begin(), mix.end(), [](float v) { return v != 0.0f; });
    const auto last = std::find_if(mix.rbegin(), mix.rend(), [](float v) { return v != 0.0f; });
    const auto heard = static_cast<double>(std::distance(first, last.base()));
    EXPECT_NEAR(heard / sound_tests::Rate, 0.5, 0.002);
}

}  // namespace
