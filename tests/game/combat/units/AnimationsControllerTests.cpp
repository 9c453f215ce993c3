/*
 * Steps a small animated unit frame by frame and compares the events its AnimationsController
 * reports, in exact order, with expected lists. A change of state reports its starts in the step
 * that makes it, while its finishes wait until that layer's cross-fade is over. Taking the log
 * also empties it, so each comparison covers only the steps since the previous take. The last
 * tests build their own unit, because they vary what is on it before the controller is injected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitAnimator.h"
#include "engine/content/Fields.h"

namespace {

using namespace unit_animation_test;
using Lines = std::vector<std::string>;

class AnimationsControllerTest : public ::testing::Test {
protected:
    AnimationsControllerTest() {
        w.t.Step(2);  // both layers in their default states, entered and finished
        EXPECT_EQ(log.Take(),
                  (Lines{"start-enter idle", "start-enter relaxed", "finish-enter idle", "finish-enter relaxed"}));
    }

    // Declaration order matters: the driver is added to the unit and the log is built on the
    // driver, so each needs the one above it. All three are ready before the constructor's body
    // steps the unit.
    AnimatedUnit w;
    game::AnimationsController& driver = w.AddDriver<game::AnimationsController>();
    EventLog log{driver};
};

TEST_F(AnimationsControllerTest, ACrossFadeReportsItsStartAtOnceAndItsFinishOnceAfterIt) {
    driver.SetValue("IsMotion", true);
    w.t.Step();
    EXPECT_TRUE(w.animator.IsInTransition(0));
    EXPECT_EQ(log.Take(), (Lines{"start-exit idle", "start-enter walk"}));
    // The active flag moves with the start events: walk is already active and idle no longer is,
    // although the two are still blending.
    EXPECT_TRUE(w.Behaviour("walk").IsActive());
    EXPECT_FALSE(w.Behaviour("idle").IsActive());

    // Three frames of cross-fade; the first check after it reports both finishes, in the order they began to wait.
    w.t.Step(3);
    EXPECT_FALSE(w.animator.IsInTransition(0));
    // The fade is over by now, yet nothing is reported until the next step, so a finish comes one
    // frame after the animator leaves the transition.
    EXPECT_TRUE(log.Take().empty());
    w.t.Step();
    EXPECT_EQ(log.Take(), (Lines{"finish-exit idle", "finish-enter walk"}));
    w.t.Step(30);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(AnimationsControllerTest, AStateLeftDuringItsEnteringCrossFadeNeverReportsTheFinishOfThatEntering) {
    driver.SetValue("IsMotion", true);
    w.t.Step();
    driver.SetValue("IsMotion", false);
    w.t.Step();
    EXPECT_EQ(log.Take(), (Lines{"start-exit idle", "start-enter walk", "start-exit walk", "start-enter idle"}));
    w.t.Step(30);
    // Idle's leaving was superseded by its entering again, and walk's entering by its leaving.
    EXPECT_EQ(log.Take(), (Lines{"finish-exit walk", "finish-enter idle"}));
}

TEST_F(AnimationsControllerTest, AStateEnteredTwiceDuringOneCrossFadeReportsOneFinish) {
    driver.SetValue("IsMotion", true);
    w.t.Step();
    driver.SetValue("IsMotion", false);
    w.t.Step();
    driver.SetValue("IsMotion", true);
    w.t.Step();
    // Drops the start events of the three switches, so that the last comparison holds finishes
    // only. Walk was entered by the first and the third switch but finishes entering once.
    log.Take();
    w.t.Step(30);
    EXPECT_EQ(log.Take(), (Lines{"finish-exit idle", "finish-enter walk"}));
}

TEST_F(AnimationsControllerTest, FinishesWaitOnlyForTheCrossFadeOfTheirOwnLayer) {
    // Each behaviour's own events carry the layer.
    std::vector<int> aimLayers;
    struct LayerLog {
        std::vector<int>* layers;
        void Seen(const std::string&, int layer) { layers->push_back(layer); }
    } layerLog{&aimLayers};
    w.Behaviour("aim").OnAnimationStartEnter.Subscribe(&layerLog, &LayerLog::Seen);
    w.Behaviour("aim").OnAnimationFinishEnter.Subscribe(&layerLog, &LayerLog::Seen);

    driver.SetValue("IsMotion", true);
    driver.SetValue("IsAiming", true);
    w.t.Step();
    log.Take();
    // The upper layer switched without a cross-fade, so its finish comes at the first check, while the base
    // layer still fades.
    w.t.Step();
    EXPECT_TRUE(w.animator.IsInTransition(0));
    EXPECT_EQ(log.Take(), (Lines{"finish-exit relaxed", "finish-enter aim"}));
    // One entry from the start and one from the finish, both on layer 1, the upper one; the base
    // layer is 0.
    EXPECT_EQ(aimLayers, (std::vector<int>{1, 1}));
}

TEST_F(AnimationsControllerTest, SetsTheAnimatorsParametersByName) {
    driver.SetValue("IsAiming", true);
    driver.SetValue("MotionType", 2);
    driver.SetValue("Speed", 0.5f);
    EXPECT_TRUE(w.animator.GetBool("IsAiming"));
    EXPECT_EQ(w.animator.GetInteger("MotionType"), 2);
    EXPECT_FLOAT_EQ(w.animator.GetFloat("Speed"), 0.5f);

    // A trigger takes effect at the next step, which is why the state is read only after one.
    driver.SetTrigger("GetDamage");
    w.t.Step();
    EXPECT_EQ(w.animator.CurrentState(0).name, "Hit");
}

// An AnimationBehaviour with an injected method of its own.
class InjectedBehaviour : public game::AnimationBehaviour {
public:
    static void Describe(engine::Fields<InjectedBehaviour>& fields) { fields.Inject(&InjectedBehaviour::Construct); }
    void Construct(engine::Resolver&) { ++injections; }
    int injections = 0;
};

// Any other behaviour on the same animator.
class OtherBehaviour : public engine::StateBehaviour {};

TEST(AnimationsController, InjectsAndFollowsTheAnimationBehavioursOfItsAnimatorInItsOrder) {
    AnimatedUnit w;
    // The type is registered with its base before the driver is added, and by the time the driver
    // is in place its Construct has run exactly once.
    engine::Register<InjectedBehaviour, game::AnimationBehaviour>(w.t.registry, "Tests.InjectedBehaviour");
    auto injected = std::make_shared<InjectedBehaviour>();
    injected->SetId("injected");
    w.animator.AddBehaviour("Walk", std::make_shared<OtherBehaviour>());
    w.animator.AddBehaviour("Walk", injected);
    auto& driver = w.AddDriver<game::AnimationsController>();

    std::vector<std::string> ids;
    for (const auto& b : driver.Behaviours()) ids.push_back(b->Id());
    // The plain StateBehaviour on Walk is left out, and "injected" comes last instead of next to
    // "walk", so the list is not grouped by state.
    EXPECT_EQ(ids, (Lines{"idle", "walk", "hit", "dead", "relaxed", "aim", "injected"}));
    EXPECT_EQ(injected->injections, 1);

    EventLog log(driver);
    w.t.Step(2);
    log.Take();
    driver.SetValue("IsMotion", true);
    w.t.Step();
    // Two behaviours on one state each report the entering, under their own ids.
    EXPECT_EQ(log.Take(), (Lines{"start-exit idle", "start-enter walk", "start-enter injected"}));
}

TEST(AnimationsController, WithoutAnAnimatorIsAnAuthoringErrorThatSaysWhere) {
    AnimatedUnit w;
    // Added directly rather than through AddDriver, so that the injection happens inside the
    // expectation below.
    auto& driver = w.unit.AddComponent<game::AnimationsController>();
    EXPECT_THROW(w.container->InjectSceneObject(w.unit), std::logic_error);
    try {
        // After the failed injection the driver still throws when used, and its message has to
        // contain the object's name.
        driver.SetTrigger("Death");
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("soldier"), std::string::npos) << e.what();
    }
}

}  // namespace
