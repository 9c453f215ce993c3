/*
 * Checks audio sources by the sound they really produce: the loopback device keeps the mixed
 * samples, and the tests measure peaks over ranges of steps. A step is a sixtieth of a second, and
 * step numbers count from the start of the world, so each range has to match the steps taken
 * before it. Channel -1 adds both sides, 0 is left and 1 is right. The last tests cover a world
 * with no audio system, one whose system goes away, and a machine with no sound device.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "engine/audio/AudioFixture.h"
#include "support/LogCapture.h"

namespace {

using audio_tests::AudioWorld;
using audio_tests::Sine;

TEST(AudioSource, PlaysAtHalfTheAmplitudeAtHalfVolume) {
    float peaks[2] = {};
    const float volumes[2] = {1.0f, 0.5f};
    for (int i = 0; i < 2; ++i) {
        // A fresh world for each volume, so that the two sounds never mix and step numbers start
        // at zero again.
        AudioWorld w;
        engine::AudioSource& source = w.Source(Sine(1));
        source.SetVolume(volumes[i]);
        source.Play();
        w.t.Step(10);
        EXPECT_TRUE(source.IsPlaying());
        peaks[i] = w.Peak(-1, 2, 10);
    }
    EXPECT_GT(peaks[0], 0.2f);
    EXPECT_NEAR(peaks[1] / peaks[0], 0.5f, 0.01f);
}

TEST(AudioSource, IsSilentOnceStoppedOrMutedOrPaused) {
    AudioWorld w;
    engine::AudioSource& source = w.Source(Sine(2));
    source.Play();
    w.t.Step(5);
    EXPECT_GT(w.Peak(-1, 1, 5), 0.2f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    w.t.Step(5);
    // Exactly zero: nothing else plays, so any remainder would come from the stopped source.
    EXPECT_EQ(w.Peak(-1, 5, 10), 0.0f);

    // Muted: still playing, unheard.
    source.Play();
    source.SetMute(true);
    w.t.Step(5);
    EXPECT_TRUE(source.IsPlaying());
    // Starts at 11, leaving out the first of the five muted steps.
    EXPECT_EQ(w.Peak(-1, 11, 15), 0.0f);
    source.SetMute(false);

    // Paused: unheard, and it goes on from the same place.
    source.Pause();
    EXPECT_TRUE(source.IsPaused());
    EXPECT_FALSE(source.IsPlaying());
    const float at = source.Time();
    w.t.Step(5);
    EXPECT_EQ(w.Peak(-1, 16, 20), 0.0f);
    EXPECT_FLOAT_EQ(source.Time(), at);
    source.UnPause();
    w.t.Step(5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(w.Peak(-1, 21, 25), 0.2f);
    // Five steps of playing since the pause, about 0.083 s; the five paused ones do not count.
    EXPECT_NEAR(source.Time(), at + 5.0f / 60.0f, 0.01f);

    // The mixer counts each play from the start, not the return from a pause.
    EXPECT_EQ(w.audio.StartedPlays(), (std::map<std::string, int>{{"Sounds/Sine", 2}}));
}

TEST(AudioSource, KeepsALoopedClipGoingAndEndsAnotherByItself) {
    AudioWorld w;
    engine::AudioSource& looped = w.Source(Sine(0.1f));
    looped.SetLoop(true);
    engine::AudioSource& once = w.Source(Sine(0.1f, 880));
    looped.Play();
    // One second is ten rounds of the 0.1 s clip, so sound at step 58 can only come from looping.
    w.t.Step(60);
    EXPECT_TRUE(looped.IsPlaying());
    EXPECT_GT(w.Peak(-1, 58, 60), 0.2f);

    looped.Stop();
    once.Play();
    w.t.Step(60);
    EXPECT_FALSE(once.IsPlaying());
    // The second clip starts at step 60 and lasts six steps, so it is over well before step 70.
    EXPECT_EQ(w.Peak(-1, 70, 120), 0.0f);
}

TEST(AudioSource, PlaysAtPitchTwoInHalfTheTime) {
    int steps[2] = {};
    std::size_t heard[2] = {};
    const float pitches[2] = {1.0f, 2.0f};
    for (int i = 0; i < 2; ++i) {
        AudioWorld w;
        engine::AudioSource& source = w.Source(Sine(0.5f));
        source.SetPitch(pitches[i]);
        source.Play();
        // The limit ends the loop should the source never stop; the counts below would then fail.
        while (source.IsPlaying() && steps[i] < 100) {
            w.t.Step();
            ++steps[i];
        }
        for (float v : w.Channel(-1, 0, w.Steps()))
            if (std::abs(v) > 1e-4f) ++heard[i];
    }
    // Half a second is 30 steps, and at double pitch the same samples last 15.
    EXPECT_EQ(steps[0], 30);
    EXPECT_EQ(steps[1], 15);
    EXPECT_NEAR(static_cast<double>(heard[1]) / static_cast<double>(heard[0]), 0.5, 0.01);
}

TEST(AudioSource, IsHeardFromTheSideOfTheMainCameraItIsOn) {
    AudioWorld w;
    engine::SceneObject& camera = w.t.Make("camera");
    // The tag makes this camera the listener.
    camera.SetTag("MainCamera");
    camera.GetTransform().SetPosition({10, 0, 0});
    // Three units from the camera along +x, which is its right while it is not turned.
    engine::AudioSource& source = w.Source(Sine(3), {13, 0, 0});
    source.SetSpatial(true);
    source.Play();
    w.t.Step(10);
    const float left = w.Peak(0, 2, 10);
    const float right = w.Peak(1, 2, 10);
    EXPECT_GT(right, 2 * left);

    // Turned round, the camera hears it on the left; a flat source is heard on both sides alike.
    camera.GetTransform().SetEulerAngles({0, 180, 0});
    w.t.Step(10);
    // Turning took effect after step 10; the range leaves out the first two steps that follow.
    EXPECT_GT(w.Peak(0, 12, 20), 2 * w.Peak(1, 12, 20));
    source.SetSpatial(false);
    w.t.Step(10);
    EXPECT_NEAR(w.Peak(0, 22, 30), w.Peak(1, 22, 30), 0.01f);
}

TEST(AudioSource, KeepsItsSettingsAndStaysQuietWithoutAnAudioSystem) {
    testing_support::TestWorld t;
    engine::AudioSource& source = t.Make().AddComponent<engine::AudioSource>();
    source.SetClip(Sine(1));
    source.SetVolume(3);
    source.SetPitch(-1);
    source.Play();
    t.Step();
    EXPECT_FALSE(source.IsPlaying());
    // Out-of-range settings are clamped even with no system: 3 becomes 1, and a pitch of -1
    // becomes 0.01.
    EXPECT_EQ(source.Volume(), 1.0f);
    EXPECT_EQ(source.Pitch(), 0.01f);
}

TEST(AudioSource, StopsWhenDisabledAndOutlivesItsSystem) {
    testing_support::TestWorld t;
    // Held by pointer so that the test can destroy the system while the source and the world live
    // on.
    auto audio = std::make_unique<engine::AudioSystem>(
        t.world, engine::AudioOptions{engine::AudioOptions::Output::Loopback, audio_tests::Rate});
    engine::AudioSource& source = t.Make().AddComponent<engine::AudioSource>();
    source.SetClip(Sine(1));
    source.Play();
    t.Step();
    EXPECT_TRUE(source.IsPlaying());
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    // Disabling ended the first play, so a new one is started here.
    source.Play();
    t.Step();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(&engine::AudioSystem::Of(t.world), audio.get());
    audio.reset();
    EXPECT_THROW(engine::AudioSystem::Of(t.world), std::logic_error);
    EXPECT_FALSE(source.IsPlaying());
    // Stopping and stepping must still work for a source whose system is gone.
    source.Stop();
    t.Step();
}

TEST(AudioSystem, WarnsOnceAndPlaysOnSilentlyWithoutASoundDevice) {
    // Set up before the audio system, whose warning comes as it is built.
    testing_support::LogCapture log;
    testing_support::TestWorld t;
    engine::AudioSystem audio(t.world);
    // The fallback shows only where no device opens, so the test does not apply elsewhere.
    if (audio.IsAudible()) GTEST_SKIP() << "this machine has a sound device";
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("sound") != std::string::npos; }),
              1);
    EXPECT_TRUE(audio.IsLoopback());
    // The mix goes on by the clock, unheard, so that a clip still ends in its own time.
    engine::AudioSource& source = t.Make().AddComponent<engine::AudioSource>();
    source.SetClip(Sine(0.25f));
    source.Play();
    // A quarter of a second is 15 steps: the clip still plays after 14 and has ended after 16.
    t.Step(14);
    EXPECT_TRUE(source.IsPlaying());
    t.Step(2);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
