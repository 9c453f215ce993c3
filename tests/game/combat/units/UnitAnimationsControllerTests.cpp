/*
 * Checks that the effects a unit gains and loses reach its animator's parameters, and that the
 * state machines then follow. The fixture wires the driver to both the unit and the animator of an
 * AnimatedUnit and logs the driver's events. A test adds or removes markers and reads the
 * parameters at once, since they change within the call; states change only when the world steps,
 * so they are read after a Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UnitAnimator.h"
#include "game/combat/units/UnitAnimationsController.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"

namespace {

using namespace unit_animation_test;
using game::EffectsTag;
using game::IAttribute;
using Lines = std::vector<std::string>;

struct Unit : game::AttributableComponent {};

class UnitAnimationsControllerTest : public ::testing::Test {
protected:
    UnitAnimationsControllerTest() {
        // Dying again would show as a second entering of the death state.
        w.animator.Controller()->layers[0].anyStateTransitions[1].canTransitionToSelf = true;
        // Two frames let both layers enter their first states; Take then drops those events, so
        // that each test starts with an empty log.
        w.t.Step(2);
        log.Take();
    }

    template <class Marker>
    void Add() {
        unit.AddAttribute<EffectsTag, IAttribute>(nullptr, std::make_shared<Marker>());
    }
    template <class Marker>
    void Remove() {
        unit.RemoveAttribute<EffectsTag, Marker>();
    }
    engine::AnimatorStateInfo Base() const { return w.animator.CurrentState(0); }

    AnimatedUnit w;
    // Declared between w and driver on purpose: it is added to the object that w makes, and the
    // driver's wiring reads it while the driver is being built.
    Unit& unit = w.unit.AddComponent<Unit>();
    game::UnitAnimationsController& driver = w.AddDriver<game::UnitAnimationsController>(
        [this](game::UnitAnimationsController& d) { d.SetAttributable(engine::Ref<game::IAttributable>(unit)); });
    EventLog log{driver};
};

TEST_F(UnitAnimationsControllerTest, WalksWhileTheUnitHoldsTheMoveEffectUnderAnyTag) {
    Add<game::MoveEffectAttribute>();
    EXPECT_TRUE(w.animator.GetBool("IsMotion"));
    w.t.Step();
    // The cross-fade takes 0.05 s, three frames, but the current state already names its
    // destination after the first.
    EXPECT_EQ(Base().name, "Walk");

    Remove<game::MoveEffectAttribute>();
    EXPECT_FALSE(w.animator.GetBool("IsMotion"));
    w.t.Step();
    EXPECT_EQ(Base().name, "Idle");

    unit.AddAttribute<game::DynamicsTag, IAttribute>(nullptr, std::make_shared<game::MoveEffectAttribute>());
    EXPECT_TRUE(w.animator.GetBool("IsMotion"));
}

TEST_F(UnitAnimationsControllerTest, MovingThenAimingThenDyingLeavesBothBoolsSetAndPlaysTheDeathOnce) {
    Add<game::MoveEffectAttribute>();
    Add<game::AimingEffectAttribute>();
    Add<game::DeathEffectAttribute>();
    EXPECT_TRUE(w.animator.GetBool("IsMotion"));
    EXPECT_TRUE(w.animator.GetBool("IsAiming"));
    w.t.Step();
    Add<game::DeathEffectAttribute>();  // already present: nothing is raised, the trigger is not set again
    w.t.Step(10);
    // Dead has no transition of its own, so IsMotion, though still set, cannot lead back to Walk.
    // Aim plays on the other layer and is not disturbed by the death.
    EXPECT_EQ(Base().name, "Dead");
    EXPECT_EQ(w.animator.CurrentState(1).name, "Aim");
    Lines deaths;
    for (const std::string& line : log.Take())
        if (line == "start-enter dead") deaths.push_back(line);
    EXPECT_EQ(deaths.size(), 1u);
}

TEST_F(UnitAnimationsControllerTest, IgnoresEverythingElseAndKeepsAimingOnceStarted) {
    Add<game::AimingEffectAttribute>();
    Remove<game::AimingEffectAttribute>();
    Add<game::StartAimEffectAttribute>();
    unit.AddAttribute<game::ParametersTag, IAttribute>(nullptr,
                                                       std::make_shared<game::HealthAttribute>(10.0f, 0.0f, 10.0f));
    Remove<game::DeathEffectAttribute>();
    w.t.Step(10);
    EXPECT_TRUE(w.animator.GetBool("IsAiming"));
    EXPECT_FALSE(w.animator.GetBool("IsMotion"));
    EXPECT_EQ(Base().name, "Idle");
    EXPECT_EQ(w.animator.CurrentState(1).name, "Aim");
}

TEST_F(UnitAnimationsControllerTest, TheHitReactionAndTheMotionTypeAreSetOnCall) {
    driver.SetMotionType(2);
    EXPECT_EQ(w.animator.GetInteger("MotionType"), 2);
    driver.GetDamage();
    w.t.Step();
    EXPECT_EQ(Base().name, "Hit");
    // The clip's 0.5 s are 30 frames and the fade back takes 3 more, so 40 leave a margin.
    w.t.Step(40);  // half a second of hit, then back
    EXPECT_EQ(Base().name, "Idle");
}

TEST_F(UnitAnimationsControllerTest, FollowsTheUnitOnlyWhileEnabled) {
    driver.SetEnabled(false);
    Add<game::MoveEffectAttribute>();
    EXPECT_FALSE(w.animator.GetBool("IsMotion"));
    driver.SetEnabled(true);
    // The unit already holds the marker from the disabled time, and adding one that is present
    // raises nothing. It has to go first for the next Add to reach the driver.
    Remove<game::MoveEffectAttribute>();
    Add<game::MoveEffectAttribute>();
    EXPECT_TRUE(w.animator.GetBool("IsMotion"));

    // Once the unit is gone there is nothing to leave.
    w.t.world.Destroy(unit);
    driver.SetEnabled(false);
    EXPECT_FALSE(driver.Attributable());
}

}  // namespace
