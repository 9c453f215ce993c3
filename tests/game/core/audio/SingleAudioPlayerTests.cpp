/*
 * Plays single sounds through their players and judges them by the captured mix, the state of the
 * audio source and the tasks that Play and Stop return. Each test writes its clips and sounds
 * first, then calls Build, makes its players and steps the world by hand. Time is counted in
 * steps, 30 to half a second, so fades and clip ends can be checked at known step numbers. The
 * cases run from fades and interrupted fades through late injection, unusable keys and shared
 * clips to a player driven by clicks.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/core/audio/AutoAudioPlayers.h"
#include "game/core/audio/InteractableSingleAudioPlayer.h"
#include "game/core/audio/SoundFixture.h"
#include "game/core/input/Interactable.h"
#include "support/LogCapture.h"

namespace {

using sound_tests::SoundTest;

// Steps until the predicate holds, at most `frames` steps; whether it holds.
template <class F>
bool StepUntil(testing_support::TestWorld& t, F done, int frames = 30) {
    // The predicate is asked before each step, so one that already holds costs no step; asking
    // once more after the loop lets the last step count.
    for (int i = 0; i < frames && !done(); ++i) t.Step();
    return done();
}

TEST_F(SoundTest, ASingleSoundFadesInRisingAndFadesOutFalling) {
    WriteClip("Hum", 1);
    auto hum = Single("Hum", "Hum", 0.8f);
    // The test runs for 100 steps after Play, longer than the one-second clip. Looping makes sure
    // that the silence at the end comes from the fade-out and not from the clip running out.
    hum->SetLoop(true);
    // The default curves: straight up from silence, straight down to it.
    hum->SetFadeIn(0.5f, hum->FadeInCurve());
    hum->SetFadeOut(0.5f, hum->FadeOutCurve());
    Build();
    auto& player = MakePlayer<game::SingleAudioPlayer>("Hum");
    engine::AudioSource& source = SourceOf(player);
    // Lets the clip load first, so that the fade begins with the first step after Play and the
    // step numbers below line up.
    w.t.Step(5);

    const std::size_t start = w.Steps();
    const engine::Task<> play = player.Play();
    w.t.Step(60);
    std::vector<float> peaks = StepPeaks();
    // Steps 40 to 60 lie past the 30-step fade-in, so this is the steady level that the checks
    // below measure against.
    const float full = w.Peak(-1, start + 40, start + 60);
    EXPECT_GT(full, 0.2f);
    EXPECT_LT(peaks[start], 0.1f * full);
    // Samples lie 6 steps apart, a fifth of the fade, so a straight rise gains about 0.2 of the
    // full level each time; asking for 0.1 leaves room for the wave's own ripple.
    for (std::size_t i = 1; i < 5; ++i) EXPECT_GT(peaks[start + 6 * i], peaks[start + 6 * (i - 1)] + 0.1f * full) << i;
    EXPECT_NEAR(peaks[start + 15], 0.5f * full, 0.1f * full);
    // The fade ends at the sound's own volume, not at 1.
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
    EXPECT_FALSE(play.IsDone());

    const std::size_t stop = w.Steps();
    const engine::Task<> stopping = player.Stop();
    // The player counts as stopped at once, although its source goes on sounding until the
    // fade-out is over.
    EXPECT_FALSE(player.IsPlayed());
    w.t.Step(40);
    peaks = StepPeaks();
    EXPECT_GT(peaks[stop], 0.9f * full);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_LT(peaks[stop + 6 * i], peaks[stop + 6 * (i - 1)] - 0.1f * full) << i;
    EXPECT_NEAR(peaks[stop + 15], 0.5f * full, 0.1f * full);
    EXPECT_EQ(w.Peak(-1, stop + 32, stop + 40), 0.0f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(stopping.IsDone());
    // A looping sound has no end of its own, so its play task finishes only through the stop.
    EXPECT_TRUE(play.IsDone());
}

TEST_F(SoundTest, ASingleSoundWithoutAFadeInStartsAtItsVolumeAndAPlayDuringItsFadeOutTakesOver) {
    WriteClip("Hum", 1);
    auto hum = Single("Hum", "Hum", 0.5f);
    hum->SetLoop(true);
    // A pitch of 1 with an amplitude of 0.2 gives the range 0.8 to 1.2 checked at the end.
    hum->SetPitch(1, true, 0.2f);
    hum->SetFadeOut(0.5f, hum->FadeOutCurve());
    Build();
    auto& player = MakePlayer<game::SingleAudioPlayer>("Hum");
    engine::AudioSource& source = SourceOf(player);
    w.t.Step(5);

    std::set<float> pitches;
    const engine::Task<> first = player.Play();
    // Read before any step: without a fade-in, Play itself sets the volume.
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    pitches.insert(source.Pitch());
    w.t.Step(10);
    const float level = w.Peak(-1, w.Steps() - 8, w.Steps());
    EXPECT_GT(level, 0.1f);

    player.Stop();
    w.t.Step(15);
    // Halfway through the 30-step fade-out the volume is near 0.25, half of 0.5.
    EXPECT_LT(source.Volume(), 0.4f);
    EXPECT_TRUE(first.IsDone() == false);

    // The new play is heard at once at its own volume, and the old fade-out neither silences nor stops it.
    const engine::Task<> second = player.Play();
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    pitches.insert(source.Pitch());
    // The old fade-out had about 15 steps left, so after 40 it would have silenced and stopped the
    // source if it were still running.
    w.t.Step(40);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(player.IsPlayed());
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    EXPECT_NEAR(w.Peak(-1, w.Steps() - 30, w.Steps()), level, 0.1f * level);
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(second.IsDone());

    // With the two plays above this makes six draws of the pitch; at least four must differ, which
    // leaves room for a chance repeat.
    for (int i = 0; i < 4; ++i) {
        player.Play();
        pitches.insert(source.Pitch());
    }
    for (float pitch : pitches) {
        EXPECT_GE(pitch, 0.8f);
        EXPECT_LE(pitch, 1.2f);
    }
    EXPECT_GT(pitches.size(), 3u);
}

// Objects made from a template wake as they are made and are injected afterwards.
TEST_F(SoundTest, APlayerMadeFromATemplateTakesItsSoundWhenInjectedAndItsPlayWaitsForTheClip) {
    WriteClip("Shot", 0.5f);
    Single("Shot", "Shot");
    Write("Gun.template.json", R"({"components": [{"$type": "AudioSource"},
        {"$type": "SingleAudioPlayer", "_audioSource": ":AudioSource", "_key": "Shot"}]})");
    Write("Alarm.template.json", R"({"components": [{"$type": "AudioSource"},
        {"$type": "AutoSingleAudioPlayer", "_audioSource": ":AudioSource", "_key": "Shot"}]})");
    Build();

    engine::SceneObject& gun = catalogue->InstantiateNow("Gun");
    auto& player = *gun.GetComponent<game::SingleAudioPlayer>();
    // Play is called before the player has been injected and has its sound; the task has to stay
    // pending rather than finish or fail.
    const engine::Task<> play = player.Play();
    w.t.Step(5);
    EXPECT_EQ(player.SingleData(), nullptr);
    EXPECT_FALSE(SourceOf(player).IsPlaying());

    engine::SceneObject& alarm = catalogue->InstantiateNow("Alarm");
    auto& automatic = *alarm.GetComponent<game::AutoSingleAudioPlayer>();
    w.t.Step(5);
    EXPECT_FALSE(SourceOf(automatic).IsPlaying());

    container->InjectSceneObject(gun);
    container->InjectSceneObject(alarm);
    EXPECT_NE(player.SingleData(), nullptr);
    // Injection brings the sound data at once, but the clip arrives some steps later, and only
    // then does the waiting play begin.
    EXPECT_EQ(player.Clip(), nullptr);
    ASSERT_TRUE(StepUntil(w.t, [&] { return SourceOf(player).IsPlaying(); }));
    // The automatic player got no Play call; injection alone sets it going.
    EXPECT_TRUE(SourceOf(automatic).IsPlaying());
    ASSERT_NE(player.Clip(), nullptr);
    EXPECT_EQ(SourceOf(player).Clip(), player.Clip());
    EXPECT_EQ(player.Clip()->CatalogueName(), "Sounds/Shot");

    const std::size_t start = w.Steps();
    ASSERT_TRUE(StepUntil(w.t, [&] { return play.IsDone(); }, 60));
    EXPECT_GT(w.Peak(-1, start, start + 25), 0.2f);
    EXPECT_FALSE(player.IsPlayed());
}

TEST_F(SoundTest, APlayerWithoutASoundSaysSoAndPlaysNothing) {
    WriteClip("Shot", 0.5f);
    Single("Shot", "Shot");
    Playlist("Music", {"Shot"}, false, false, false);
    testing_support::LogCapture log;
    Build();
    auto& missing = MakePlayer<game::SingleAudioPlayer>("Missing");
    // "Music" does exist, but it is a playlist, which a single player treats like a missing key.
    // Both errors are logged before Play is called.
    auto& playlist = MakePlayer<game::SingleAudioPlayer>("Music");
    EXPECT_EQ(log.CountErrors("\"Missing\""), 1);
    EXPECT_EQ(log.CountErrors("\"Music\""), 1);

    const engine::Task<> first = missing.Play();
    const engine::Task<> second = playlist.Play();
    w.t.Step(5);
    // A play that can never start must still complete, or whoever awaits it would hang.
    EXPECT_TRUE(first.IsDone());
    EXPECT_TRUE(second.IsDone());
    EXPECT_EQ(w.Peak(-1, 0, w.Steps()), 0.0f);
}

// A sound that is not reusable hands its clip back when its player goes; another player of the same sound, whose
// source shares the clip, still plays it to its end.
TEST_F(SoundTest, AClipHandedBackByOnePlayerPlaysToItsEndThroughAnother) {
    WriteClip("Shot", 0.5f);
    Single("Shot", "Shot");
    Build();
    auto& first = MakePlayer<game::SingleAudioPlayer>("Shot");
    auto& second = MakePlayer<game::SingleAudioPlayer>("Shot");
    w.t.Step(5);
    const engine::Task<> play = second.Play();
    w.t.Step(6);

    // The first player never plays; its going is what hands the clip back while the second is in
    // the middle of it.
    w.t.world.Destroy(first.Object());
    w.t.Step();
    EXPECT_FALSE(catalogue->IsLoaded("Sounds/Shot"));
    const std::size_t start = w.Steps();
    ASSERT_TRUE(StepUntil(w.t, [&] { return play.IsDone(); }, 60));
    // 0.5 s is 30 steps, 7 of which were heard before.
    const std::vector<float> peaks = StepPeaks();
    // That leaves 23 steps to be heard; 22 are checked, so the step in which the clip ends is left
    // out.
    for (std::size_t s = start; s < start + 22; ++s) EXPECT_GT(peaks[s], 0.2f) << s;
}

}  // namespace

namespace {

TEST_F(SoundTest, AClickPlayerPlaysOnEachClickOfItsInteractableAndStopsWhenDisabled) {
    WriteClip("Click", 0.2f);
    Single("Click", "Click", 1);
    Build();
    engine::SceneObject& button = w.t.Make("Button");
    auto& interactable = button.AddComponent<game::Interactable>();
    auto& player = MakePlayer<game::InteractableSingleAudioPlayer>("Click", false);
    player.SetInteractable(interactable);
    // The player is inactive while it is injected, so activating it enables it with both its
    // interactable and its sound in place.
    player.Object().SetActive(false);
    container->InjectSceneObject(player.Object());
    player.Object().SetActive(true);
    engine::AudioSource& source = SourceOf(player);
    w.t.Step(3);
    // Being enabled is not enough to start this player; it waits for a click.
    EXPECT_FALSE(source.IsPlaying());

    interactable.OnPointerClick.Raise();
    EXPECT_TRUE(StepUntil(w.t, [&] { return source.IsPlaying(); }));

    // Disabled: stopped, and a click is no longer heard; enabled again, it subscribes once.
    player.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    // A subscription left behind here would make the count 2 after enabling again, and each click
    // would start the sound twice.
    EXPECT_EQ(interactable.OnPointerClick.Count(), 0u);
    player.Object().SetActive(true);
    EXPECT_EQ(interactable.OnPointerClick.Count(), 1u);
}

}  // namespace
