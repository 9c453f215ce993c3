/*
 * Plays hand-built clips through an AnimationPlayer, in a world stepped at 1/60 s, and checks the
 * values, events and warnings that result. Fader is the receiving end: curves write its alpha, and
 * clip events call Hide or Count on it. The fixture registers these names before a test makes its
 * objects, since clips refer to them by text.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationFixture.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/Operations.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"

namespace {

using namespace animation_test;
using engine::AnimationPlayer;

// A component with a float property that clips can animate, and operations that clip events call.
class Fader : public engine::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    // Reaches the object through its AnimationPlayer, so a Fader whose Hide is called must share
    // its object with a player. The object is switched off while the player is still passing its
    // event.
    void Hide() { GetComponent<AnimationPlayer>()->Object().SetActive(false); }
    // Keeps each number in order of arrival, so a test sees repeated and missing events alike.
    void Count(int n) { counts.push_back(n); }
    std::vector<int> counts;

private:
    // Starts at 1, so a fader that no clip has touched differs from one at the start of a curve
    // that begins at 0.
    float _alpha = 1;
};

class PlayerTest : public ::testing::Test {
public:
    void SetUp() override {
        // Registered as Test.Fader, while the clips write Fader.alpha, without the prefix.
        w.t.registry.Add<Fader>("Test.Fader");
        engine::AddAnimatedProperty(w.t.registry, "alpha", &Fader::Alpha, &Fader::SetAlpha);
        engine::AddOperation(w.t.registry, "Hide", &Fader::Hide);
        engine::AddOperation(w.t.registry, "Count", &Fader::Count);
    }
    AnimatedWorld w;
};

TEST_F(PlayerTest, AnimatesChildTransformsAndComponentPropertiesThenStopsAtTheEnd) {
    auto& root = w.t.Make("overlay");
    auto& panel = w.t.Make("Panel", &root.GetTransform());
    auto& icon = w.t.Make("Icon", &panel.GetTransform());
    auto& fader = icon.AddComponent<Fader>();
    // A second Fader, on the player's object, receives the events; the one on the icon is only
    // animated.
    auto& counter = root.AddComponent<Fader>();
    auto& player = root.AddComponent<AnimationPlayer>();
    // Must come before the first step, or the clip could start during the idle steps below.
    player.SetPlayAutomatically(false);
    ClipEvent counted = At(0.5f, "Count");
    counted.number = 7;
    player.SetClip(MakeClip("Pop", 1, false,
                            {{"Panel/Icon", "Fader.alpha", Curve::Linear(0, 0, 1, 1)},
                             {"Panel", "localScale.x", Curve::Linear(0, 1, 1, 2)},
                             {"Panel", "localEulerAngles.z", Curve::Linear(0, 0, 1, 90)}},
                            {counted}));
    w.t.Step(5);
    EXPECT_FLOAT_EQ(fader.Alpha(), 1);  // nothing before it plays
    player.Play();
    // 30 steps are 0.5 s, half the clip: alpha is 0.5, the scale 1 + 0.5 = 1.5 and the angle 90 *
    // 0.5 = 45. The y scale has no curve and stays 1.
    w.t.Step(30);
    EXPECT_TRUE(player.IsPlaying("Pop"));
    EXPECT_NEAR(fader.Alpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(panel.GetTransform().LocalScale().y, 1);
    EXPECT_NEAR(panel.GetTransform().LocalEulerAngles().z, 45, 1e-3f);
    // 70 steps in all pass the clip's 60. The last values stay in place after it stops.
    w.t.Step(40);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FLOAT_EQ(fader.Alpha(), 1);
    EXPECT_EQ(counter.counts, std::vector<int>{7});
    EXPECT_TRUE(fader.counts.empty());  // events call the player's own object

    // Playing again starts over.
    player.Play("Pop");
    w.t.Step(6);
    EXPECT_NEAR(fader.Alpha(), 0.1f, 1e-4f);
}

TEST_F(PlayerTest, AnEventAtTheEndCanDeactivateItsOwnObject) {
    auto& overlay = w.t.Make("blood");
    overlay.AddComponent<Fader>();
    auto& player = overlay.AddComponent<AnimationPlayer>();
    player.SetClip(
        MakeClip("Fade", 0.5f, false, {{"", "Fader.alpha", Curve::Linear(0, 1, 0.5f, 0)}}, {At(0.5f, "Hide")}));
    player.Play();
    // 29 steps are about 0.483 s, just short of the event at 0.5 s; two more pass it.
    w.t.Step(29);
    EXPECT_TRUE(overlay.ActiveSelf());
    w.t.Step(2);
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_FALSE(player.IsPlaying());
    // Shown again, it plays from the start.
    overlay.SetActive(true);
    // No Play call is needed after showing the object. 15 steps are 0.25 s, halfway from 1 down to
    // 0.
    w.t.Step(15);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_NEAR(overlay.GetComponent<Fader>()->Alpha(), 0.5f, 1e-4f);
}

TEST_F(PlayerTest, LoopsPassTheirEventsEveryTimeRound) {
    auto& object = w.t.Make("hint");
    auto& fader = object.AddComponent<Fader>();
    auto& player = object.AddComponent<AnimationPlayer>();
    ClipEvent start = At(0, "Count");
    ClipEvent middle = At(0.25f, "Count");
    middle.number = 1;
    player.SetClip(MakeClip("Pulse", 0.5f, true, {{"", "Fader.alpha", Curve::Linear(0, 0, 0.5f, 1)}}, {start, middle}));
    player.Play();
    // 1100 ms hold two full rounds of 0.5 s and the start of a third, and end before the next
    // middle event at 1.25 s.
    w.t.Run(1100);
    EXPECT_EQ(fader.counts, (std::vector<int>{0, 1, 0, 1, 0}));  // at 0, 0.25, 0.5, 0.75 and 1 s
}

TEST_F(PlayerTest, WarnsOfPropertiesAndOperationsThatNothingHas) {
    testing_support::LogCapture log;
    auto& object = w.t.Make("thing");
    auto& player = object.AddComponent<AnimationPlayer>();
    player.SetPlayAutomatically(false);
    // The misspelt localPositon is deliberate. The one good curve comes last, to show that the bad
    // ones before it do not stop the clip.
    player.SetClip(MakeClip("Odd", 0.1f, false,
                            {{"", "Fader.beta", Curve::Constant(1)},
                             {"", "Nothing.alpha", Curve::Constant(1)},
                             {"", "localPositon.x", Curve::Constant(1)},
                             {"", "localPosition.x", Curve::Constant(3)}},
                            {At(0.05f, "Vanish")}));
    player.Play();
    // 10 steps outlast the 0.1 s clip, so the event at 0.05 s is passed.
    w.t.Step(10);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 3);
    EXPECT_TRUE(log.Contains("no animated property 'beta'"));
    EXPECT_TRUE(log.Contains("'Nothing.alpha', which is neither"));
    EXPECT_TRUE(log.Contains("'localPositon.x', which is neither"));
    EXPECT_TRUE(log.Contains("operation 'Vanish'"));
    // Unknown names are worth a warning, not an error.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
