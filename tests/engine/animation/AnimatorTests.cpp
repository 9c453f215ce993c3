/*
 * Drives an Animator through small hand-built controllers and checks which state it is in, what
 * pose it writes and which callbacks it makes. Each test builds its own world, a controller of
 * states and transitions, and an object with the animator, then sets parameters and moves the
 * clock on. Step counts frames of a sixtieth of a second and Run takes milliseconds, so expected
 * values follow from simple arithmetic. Clips that hold x at a constant let X tell which state
 * shows and how far a fade has come. Where the order of entering and leaving matters, recorders
 * write it to one log.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationFixture.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Operations.h"
#include "engine/scene/Transform.h"
#include "support/LogCapture.h"

namespace {

using namespace animation_test;
using engine::Animator;
using engine::AnimatorParameterType;
using engine::AnimatorStateInfo;

// Counts the clip events that call it.
class Listener : public engine::Component {
public:
    void Waved() { ++waves; }
    void Said(const std::string& text) { words.push_back(text); }
    int waves = 0;
    std::vector<std::string> words;
};

// Writes down every state entered and left, and whether the layer was cross-fading then.
class Recorder : public engine::StateBehaviour {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        // The animator is asked during the callback itself, so "fading" in the log shows that the
        // cross-fade had already begun when the state was told.
        _log.push_back("enter " + std::string(state.name) + (animator.IsInTransition(layer) ? " fading" : ""));
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override {
        _log.push_back("exit " + std::string(state.name) + (animator.IsInTransition(layer) ? " fading" : ""));
    }

private:
    // Held by reference, so the log has to be alive whenever a recorded state is entered or left.
    std::vector<std::string>& _log;
};

// Gives each named state a recorder of its own over the same log, which keeps the order of events
// across states. States that are not named leave no trace in it.
void Record(Animator& animator, std::vector<std::string>& log, std::initializer_list<const char*> states) {
    for (const char* s : states) animator.AddBehaviour(s, std::make_shared<Recorder>(log));
}

float X(const engine::SceneObject& object) { return object.GetTransform().LocalPosition().x; }

TEST(Animator, CrossFadesOnATriggerAndFiresAClipEventOnce) {
    AnimatedWorld w;
    // The clip event carries only the name "Waved", so the method must be registered under that
    // name before the event falls due.
    engine::AddOperation(w.t.registry, "Waved", &Listener::Waved);
    auto wave = MakeClip("Wave", 1, false, {{"", "localPosition.x", Curve::Constant(10)}}, {At(0.5f, "Waved")});
    auto controller = OneLayer({{"Go", AnimatorParameterType::Trigger}},
                               {State("Idle", HoldX("Idle", 0), {To("Wave", {{"Go", ConditionMode::If}}, 0.25f)}),
                                State("Wave", wave, {To("Idle", {})})});
    // Back to Idle at the end of the wave; a trigger left set would wave again.
    controller->layers[0].states[1].transitions[0].hasExitTime = true;
    auto& object = w.t.Make("soldier");
    auto& listener = object.AddComponent<Listener>();
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    std::vector<std::string> log;
    // Attached before the first step, so that entering the default state is logged too.
    Record(animator, log, {"Idle", "Wave"});

    // Without the trigger nothing leads out of Idle, however many frames pass.
    w.t.Step(10);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    EXPECT_FLOAT_EQ(X(object), 0);

    animator.SetTrigger("Go");
    w.t.Step();
    EXPECT_TRUE(animator.IsInTransition());
    // The state being faded in counts as the current one from the first frame of the fade, while
    // its weight is still zero.
    EXPECT_EQ(animator.CurrentState().name, "Wave");
    // Linear over a quarter of a second: 15 frames.
    for (int frame = 1; frame < 15; ++frame) {
        w.t.Step();
        ASSERT_TRUE(animator.IsInTransition()) << frame;
        // The step that took the trigger showed weight 0, so after frame more steps the weight is
        // frame / 15: 10 x 3 / 15 = 2 at the third.
        EXPECT_NEAR(X(object), 10.0f * frame / 15, 1e-3f) << frame;
    }
    // The fifteenth frame after the start completes the fade, the sixteenth step in all.
    w.t.Step();
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(X(object), 10);

    // Wave has played for about 0.25 s by now, and its event lies at 0.5 s.
    EXPECT_EQ(listener.waves, 0);
    // Three seconds would fit several waves. One call in all shows that the transition used up the
    // trigger and that the event fired once.
    w.t.Run(3000);
    EXPECT_EQ(listener.waves, 1);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    // The way back has no fade length, so neither its exit nor its enter is marked as fading.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Idle", "exit Idle fading", "enter Wave fading", "exit Wave",
                                             "enter Idle"}));
}

// Runs one row per parameter type and comparison. The rows with value equal to threshold pin down
// that Greater is strict: neither 2 against 2 nor 0.5 against 0.5 is taken.
TEST(Animator, TakesATransitionOnlyWhenItsConditionHolds) {
    struct Case {
        AnimatorParameterType type;
        ConditionMode mode;
        float threshold;
        // Kept as a float for all types: a bool is true when it is not zero, and an int is cast
        // back.
        float value;
        bool taken;
    } cases[] = {
        {AnimatorParameterType::Bool, ConditionMode::If, 0, 1, true},
        {AnimatorParameterType::Bool, ConditionMode::If, 0, 0, false},
        {AnimatorParameterType::Bool, ConditionMode::IfNot, 0, 0, true},
        {AnimatorParameterType::Int, ConditionMode::Equals, 2, 2, true},
        {AnimatorParameterType::Int, ConditionMode::Equals, 2, 3, false},
        {AnimatorParameterType::Int, ConditionMode::NotEqual, 2, 3, true},
        {AnimatorParameterType::Int, ConditionMode::Greater, 2, 2, false},
        {AnimatorParameterType::Int, ConditionMode::Less, 2, 1, true},
        {AnimatorParameterType::Float, ConditionMode::Greater, 0.5f, 0.6f, true},
        {AnimatorParameterType::Float, ConditionMode::Greater, 0.5f, 0.5f, false},
        {AnimatorParameterType::Float, ConditionMode::Less, 0.5f, 0.4f, true},
    };
    for (const Case& c : cases) {
        AnimatedWorld w;
        auto controller = OneLayer({{"P", c.type}}, {State("A", HoldX("A", 0), {To("B", {{"P", c.mode, c.threshold}})}),
                                                     State("B", HoldX("B", 1))});
        auto& animator = w.t.Make().AddComponent<Animator>();
        animator.SetController(controller);
        // Some conditions already hold for the default value, such as 0 being less than 2. B has
        // no way out, so those rows end in B whichever step takes the transition.
        w.t.Step();
        switch (c.type) {
            case AnimatorParameterType::Bool: animator.SetBool("P", c.value != 0); break;
            case AnimatorParameterType::Int: animator.SetInteger("P", static_cast<int>(c.value)); break;
            default: animator.SetFloat("P", c.value); break;
        }
        w.t.Step();
        // The message prints the row's numbers, since all rows fail at this same line.
        EXPECT_EQ(animator.CurrentState().name, c.taken ? "B" : "A")
            << static_cast<int>(c.type) << " mode " << static_cast<int>(c.mode) << " value " << c.value;
    }
}

TEST(Animator, PlaysAStateAtTheSpeedOfItsParameter) {
    AnimatedWorld w;
    // The ramp's x equals its time in seconds and the clip is one second long, so position and
    // normalized time should read the same.
    auto ramp = MakeClip("Ramp", 1, true, {{"", "localPosition.x", Curve::Linear(0, 0, 1, 1)}});
    auto controller = OneLayer({{"Speed", AnimatorParameterType::Float, 1}}, {State("Run", ramp)});
    controller->layers[0].states[0].speedParameter = "Speed";
    controller->layers[0].states[0].speed = 0.5f;
    auto& object = w.t.Make();
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    animator.SetFloat("Speed", 4);  // 0.5 x 4: twice the clip's pace
    // Twelve frames are 0.2 s, and at twice the pace the clip reaches 0.4.
    w.t.Step(12);
    EXPECT_NEAR(X(object), 0.4f, 1e-4f);
    EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.4f, 1e-4f);
    // The parameter multiplies the state's own speed, so zero freezes the clip where it is, and
    // half a second more changes nothing.
    animator.SetFloat("Speed", 0);
    w.t.Step(30);
    EXPECT_NEAR(X(object), 0.4f, 1e-4f);
}

// The exit time is a moment in each round of the loop, not a threshold that stays passed: a
// condition that turns true after it has to wait for the next round.
TEST(Animator, WaitsForTheExitTimeOfALoopThatComesRoundAgainWhenTheConditionIsLate) {
    AnimatedWorld w;
    auto controller = OneLayer({{"Ready", AnimatorParameterType::Bool}},
                               {State("Loop", HoldX("Loop", 0, 1, true), {To("Next", {{"Ready", ConditionMode::If}})}),
                                State("Next", HoldX("Next", 1))});
    controller->layers[0].states[0].transitions[0].hasExitTime = true;
    controller->layers[0].states[0].transitions[0].exitTime = 0.75f;
    auto& animator = w.t.Make().AddComponent<Animator>();
    animator.SetController(controller);
    // One full round: 0.75 s went by while Ready was still false, so nothing was taken.
    w.t.Run(1000);
    animator.SetBool("Ready", true);  // just after the first three quarters went by
    // Now at 1.7 s, with the condition true but the second crossing still 0.05 s away.
    w.t.Run(700);
    EXPECT_EQ(animator.CurrentState().name, "Loop");
    w.t.Run(100);  // 1.8 s: the crossing at 1.75 s
    EXPECT_EQ(animator.CurrentState().name, "Next");

    // Without conditions, an exit time alone leads on.
    controller->layers[0].states[0].transitions[0].conditions.clear();
    // Setting the controller again starts over in Loop at time zero, so the first crossing is due
    // at 0.75 s, between the two checks at 0.7 s and 0.8 s.
    animator.SetController(controller);
    w.t.Run(700);
    EXPECT_EQ(animator.CurrentState().name, "Loop");
    w.t.Run(100);
    EXPECT_EQ(animator.CurrentState().name, "Next");
}

TEST(Animator, LeavesBeforeItEntersAndFadesOnFromWhatIsShownWhenInterrupted) {
    AnimatedWorld w;
    auto controller = OneLayer(
        {{"ToB", AnimatorParameterType::Trigger}, {"ToC", AnimatorParameterType::Trigger}},
        {State("A", HoldX("A", 0), {To("B", {{"ToB", ConditionMode::If}}, 0.5f)}),
         State("B", HoldX("B", 10), {To("C", {{"ToC", ConditionMode::If}}, 0.5f)}), State("C", HoldX("C", -10))});
    auto& object = w.t.Make();
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    std::vector<std::string> log;
    Record(animator, log, {"A", "B", "C"});
    w.t.Step();
    animator.SetTrigger("ToB");
    // The first of the sixteen steps begins the fade at weight 0, which leaves 15 of 30 frames and
    // x at 10 x 0.5 = 5.
    w.t.Step(16);  // 15 frames into a 30-frame fade
    const float shown = X(object);
    EXPECT_NEAR(shown, 5, 1e-3f);
    // This trigger belongs to a transition of B. It can be taken half-way through the fade because
    // B is already the current state.
    animator.SetTrigger("ToC");
    // The new fade starts at weight 0 from the blended pose, so this frame must look like the one
    // before it.
    w.t.Step();
    EXPECT_NEAR(X(object), shown, 1e-3f);  // no jump back to A or on to B
    w.t.Step(15);
    // Half-way from the held 5 to -10 is -2.5. Were B still blended in by itself, the value would
    // differ.
    EXPECT_NEAR(X(object), (shown + -10) / 2, 1e-3f);
    w.t.Step(15);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_FLOAT_EQ(X(object), -10);
    // A is left only once, at the start of the first fade. The interruption concerns just B and C.
    EXPECT_EQ(log, (std::vector<std::string>{"enter A", "exit A fading", "enter B fading", "exit B fading",
                                             "enter C fading"}));
}

TEST(Animator, RebindGoesBackToTheRestPoseDefaultStateAndParameters) {
    AnimatedWorld w;
    auto dead =
        MakeClip("Dead", 1, false,
                 {{"Body", "localEulerAngles.x", Curve::Constant(90)}, {"", "localScale.y", Curve::Constant(0.5f)}});
    auto controller =
        OneLayer({{"Death", AnimatorParameterType::Trigger}, {"Armed", AnimatorParameterType::Bool, 1}},
                 {State("Alive", MakeClip("Alive", 1, true, {{"Body", "localPosition.y", Curve::Constant(1)}}),
                        {To("Dead", {{"Death", ConditionMode::If}})}),
                  State("Dead", dead)});
    auto& unit = w.t.Make("unit");
    auto& body = w.t.Make("Body", &unit.GetTransform());
    // Set before the animator first plays, so that 0.25 counts as the rest height and differs from
    // the 1 that Alive writes.
    body.GetTransform().SetLocalPosition({0, 0.25f, 0});
    auto& animator = unit.AddComponent<Animator>();
    animator.SetController(controller);
    std::vector<std::string> log;
    Record(animator, log, {"Alive"});

    w.t.Step();
    EXPECT_FLOAT_EQ(body.GetTransform().LocalPosition().y, 1);
    animator.SetTrigger("Death");
    animator.SetBool("Armed", false);
    w.t.Step(2);
    // Dead leaves the body's height to its rest value and tips it over.
    EXPECT_FLOAT_EQ(body.GetTransform().LocalPosition().y, 0.25f);
    EXPECT_NEAR(body.GetTransform().LocalEulerAngles().x, 90, 1e-3f);
    EXPECT_FLOAT_EQ(unit.GetTransform().LocalScale().y, 0.5f);

    // Parameters and pose are checked straight after this call, with no step between, so Rebind
    // itself must restore them.
    animator.Rebind();
    EXPECT_TRUE(animator.GetBool("Armed"));
    EXPECT_FLOAT_EQ(unit.GetTransform().LocalScale().y, 1);
    // The quaternion is written with w first, so {1, 0, 0, 0} is no rotation, the body's rest
    // value.
    EXPECT_NEAR(engine::Maths::Angle(body.GetTransform().LocalRotation(), {1, 0, 0, 0}), 0, 1e-3f);
    // An update of no time is enough to enter the default state and write its pose.
    animator.Update(0);
    EXPECT_EQ(animator.CurrentState().name, "Alive");
    EXPECT_FLOAT_EQ(body.GetTransform().LocalPosition().y, 1);
    // Dead has no recorder and is absent here. The second "enter Alive" shows that behaviours stay
    // attached through Rebind.
    EXPECT_EQ(log, (std::vector<std::string>{"enter Alive", "exit Alive", "enter Alive"}));
}

// Runs the same steps with both settings. Without keeping, parameters fall back to their defaults
// along with the state.
TEST(Animator, DisablingStartsItAfreshUnlessItKeepsItsState) {
    for (bool keep : {false, true}) {
        AnimatedWorld w;
        auto controller = OneLayer({{"Open", AnimatorParameterType::Trigger}, {"Count", AnimatorParameterType::Int}},
                                   {State("Closed", HoldX("Closed", 0), {To("Open", {{"Open", ConditionMode::If}})}),
                                    State("Open", HoldX("Open", 1))});
        auto& object = w.t.Make();
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        animator.SetKeepStateOnDisable(keep);
        animator.SetTrigger("Open");
        animator.SetInteger("Count", 3);
        w.t.Step(2);
        // Open has been reached by now and the trigger is spent, so only the kept state can make
        // Open current after the object returns.
        object.SetActive(false);
        w.t.Step(5);
        object.SetActive(true);
        w.t.Step();
        EXPECT_EQ(animator.CurrentState().name, keep ? "Open" : "Closed") << keep;
        EXPECT_EQ(animator.GetInteger("Count"), keep ? 3 : 0) << keep;
    }
}

TEST(Animator, OverridesWhatAnUpperLayerAnimatesByItsWeight) {
    AnimatedWorld w;
    auto controller = OneLayer({}, {State("Walk", MakeClip("Walk", 1, true,
                                                           {{"", "localPosition.x", Curve::Constant(0)},
                                                            {"", "localPosition.y", Curve::Constant(2)}}))});
    // The layer from OneLayer has index 0, so this one is index 1, the index that SetLayerWeight
    // takes below.
    engine::AnimatorLayer& upper = controller->layers.emplace_back();
    upper.name = "Arms";
    upper.weight = 0.5f;
    upper.states.push_back(State("Aim", HoldX("Aim", 10)));
    auto& object = w.t.Make();
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    w.t.Step();
    // Half-way from Walk's 0 to Aim's 10. Aim has no curve for y, so the lower layer's 2 comes
    // through whole.
    EXPECT_FLOAT_EQ(X(object), 5);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, 2);
    animator.SetLayerWeight(1, 1);
    w.t.Step();
    EXPECT_FLOAT_EQ(X(object), 10);
}

TEST(Animator, LeavesAnyStateFirstButNotBackIntoTheSameOne) {
    AnimatedWorld w;
    auto controller = OneLayer({{"Dead", AnimatorParameterType::Bool}, {"Walk", AnimatorParameterType::Bool}},
                               {State("Idle", HoldX("Idle", 0), {To("Walk", {{"Walk", ConditionMode::If}})}),
                                State("Walk", HoldX("Walk", 1)), State("Death", HoldX("Death", 2))});
    // Faded over 0.1 s, six frames, which is why the log marks the entry as fading.
    controller->layers[0].anyStateTransitions.push_back(To("Death", {{"Dead", ConditionMode::If}}, 0.1f));
    auto& animator = w.t.Make().AddComponent<Animator>();
    animator.SetController(controller);
    std::vector<std::string> log;
    Record(animator, log, {"Death"});
    w.t.Step();
    animator.SetBool("Walk", true);
    animator.SetBool("Dead", true);  // both hold: the way out of any state wins
    w.t.Step();
    EXPECT_EQ(animator.CurrentState().name, "Death");
    // Half a second, long past the fade, with the condition true in each frame. Re-entering would
    // add further lines to the log.
    w.t.Step(30);  // the bool stays set, and Death is not entered again
    EXPECT_EQ(log, std::vector<std::string>{"enter Death fading"});
}

TEST(Animator, PlaysOrCrossFadesToAStateByName) {
    AnimatedWorld w;
    // Climbs ten units a second over two seconds, so x gives the clip's time directly.
    auto ramp = MakeClip("Ramp", 2, false, {{"", "localPosition.x", Curve::Linear(0, 0, 2, 20)}});
    auto controller = OneLayer({}, {State("Idle", HoldX("Idle", 0)), State("Ramp", ramp)});
    auto& object = w.t.Make();
    auto& animator = object.AddComponent<Animator>();
    animator.SetController(controller);
    std::vector<std::string> log;
    Record(animator, log, {"Idle", "Ramp"});
    // The start is a fraction of the clip: 0.5 of two seconds is 1 s, where x is 10. The first
    // step then adds a frame, 10/60.
    animator.Play("Ramp", 0, 0.5f);  // before the first update: in place of the default state
    w.t.Step();
    EXPECT_NEAR(X(object), 10 + 10.0f / 60, 1e-3f);
    animator.CrossFade("Idle", 0.5f);  // starts with the next update
    // The first of these steps already counts towards the fade, unlike one that takes a trigger,
    // so 15 steps make half of the 30 frames.
    w.t.Step(15);
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_NEAR(X(object), (10 + 16 * 10.0f / 60) / 2, 1e-3f);  // half-way; Ramp plays on while it fades out
    EXPECT_EQ(log, (std::vector<std::string>{"enter Ramp", "exit Ramp fading", "enter Idle fading"}));
}

TEST(Animator, WarnsOnceOfAParameterItDoesNotHave) {
    AnimatedWorld w;
    // Created before the animator is used, so that its warnings are caught.
    testing_support::LogCapture log;
    auto& animator = w.t.Make().AddComponent<Animator>();
    animator.SetController(OneLayer({{"Speed", AnimatorParameterType::Float}}, {State("Idle", HoldX("Idle", 0))}));
    animator.SetTrigger("Jump");
    animator.SetTrigger("Jump");
    // The name exists but as a float, so the call is reported and leaves the value at 0.
    animator.SetBool("Speed", true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0);
    int jumps = 0;
    // Each line that holds the quoted name adds one, since the comparison yields a bool.
    for (const std::string& line : log.Lines()) jumps += line.find("'Jump'") != std::string::npos;
    EXPECT_EQ(jumps, 1);
    EXPECT_TRUE(log.Contains("'Speed' is of another type"));
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
