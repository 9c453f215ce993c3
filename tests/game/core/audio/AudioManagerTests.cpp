/*
 * Checks that sounds authored as JSON reach the audio manager with their values intact, and that
 * sound data compares by kind alone. The first test writes the asset files, loads the
 * configuration from them and calls Build before it resolves the manager and asks it for sounds by
 * key. The second works on plain data objects and needs no fixture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "game/core/audio/SoundFixture.h"

namespace {

using sound_tests::SoundTest;

TEST_F(SoundTest, TheAudioManagerFindsTheAuthoredSoundsOfItsConfigurationByTheirExactKey) {
    Write("Audio/Shot.asset.json", R"({"$type": "SingleAudioData",
        "_audioClipContract": {"$type": "AddressableLoadContract<AudioClip>", "_assetReference": "Sounds/Shot"},
        "_volume": 0.5, "_pitch": 1.25, "_randomPitch": true, "_pitchAmplitude": 0.1, "_loop": true,
        "_reusable": true, "_fadeInTime": 0.25,
        "_fadeOutTime": 2, "_fadeOutCurve": {"keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0.5}]}})");
    // The two entries cover both ways of authoring: Shot names an asset of its own, while Music is
    // written out in place.
    Write("Audio/Config.asset.json", R"({"$type": "AudioConfig", "_audioDatas": {
        "Shot": "Audio/Shot",
        "Music": {"$type": "PlaylistAudioData", "_keys": ["Shot", "Shot"], "_randomSequence": true,
                  "_autoPlayNext": true}}})");
    config = catalogue->LoadAssetNowAs<game::AudioConfig>("Audio/Config");
    Build();
    auto& manager = container->Resolve<game::AudioManager>();

    auto shot = std::dynamic_pointer_cast<game::SingleAudioData>(manager.GetAudioData("Shot"));
    ASSERT_NE(shot, nullptr);
    // Pointers are compared here, so the manager has to hand out the catalogue's own object and
    // not a copy with equal values.
    EXPECT_EQ(shot, catalogue->LoadAssetNow("Audio/Shot"));
    ASSERT_NE(shot->AudioClipContract(), nullptr);
    EXPECT_EQ(shot->AudioClipContract()->Reference().name, "Sounds/Shot");
    EXPECT_FLOAT_EQ(shot->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(shot->Pitch(), 1.25f);
    EXPECT_TRUE(shot->RandomPitch());
    EXPECT_FLOAT_EQ(shot->PitchAmplitude(), 0.1f);
    EXPECT_TRUE(shot->Loop());
    EXPECT_TRUE(shot->Reusable());
    EXPECT_FLOAT_EQ(shot->FadeInTime(), 0.25f);
    EXPECT_FLOAT_EQ(shot->FadeOutTime(), 2.0f);
    // A fade-in without an authored curve rises straight from silence; the authored fade-out falls to half.
    EXPECT_FLOAT_EQ(shot->FadeInCurve().Evaluate(0), 0.0f);
    EXPECT_FLOAT_EQ(shot->FadeInCurve().Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(shot->FadeOutCurve().Evaluate(1), 0.5f);

    auto music = std::dynamic_pointer_cast<game::PlaylistAudioData>(manager.GetAudioData("Music"));
    ASSERT_NE(music, nullptr);
    // A key listed twice stays twice, in the authored order.
    EXPECT_EQ(music->Keys(), (std::vector<std::string>{"Shot", "Shot"}));
    EXPECT_TRUE(music->RandomSequence());
    // Music leaves "_loop" out, so this is the default.
    EXPECT_FALSE(music->Loop());
    EXPECT_TRUE(music->AutoPlayNext());

    // A key that differs in case or by a trailing space, or is empty, gives null and not a near
    // match.
    EXPECT_EQ(manager.GetAudioData("shot"), nullptr);
    EXPECT_EQ(manager.GetAudioData("Shot "), nullptr);
    EXPECT_EQ(manager.GetAudioData(""), nullptr);
}

TEST(AudioData, SoundsOfOneKindAreEqualWhateverTheirValues) {
    game::SingleAudioData loud;
    game::SingleAudioData quiet;
    quiet.SetVolume(0.1f);
    game::PlaylistAudioData playlist;
    game::PlaylistAudioData other;
    other.SetKeys({"A"});

    EXPECT_TRUE(loud.Equals(quiet));
    EXPECT_TRUE(playlist.Equals(other));
    EXPECT_FALSE(loud.Equals(playlist));
    EXPECT_FALSE(playlist.Equals(loud));
    // Equal objects must hash alike, so the hash comes from the kind's name and the changed volume
    // leaves it alone.
    EXPECT_EQ(quiet.Hash(), std::hash<std::string_view>{}("SingleAudioData"));
    EXPECT_EQ(other.Hash(), std::hash<std::string_view>{}("PlaylistAudioData"));
}

}  // namespace
