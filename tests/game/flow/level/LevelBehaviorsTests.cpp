// The level's steps and the event trigger, on small objects made in code.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineClasses.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/Rigidbody.h"
#include "game/Registration.h"
#include "game/combat/units/UnitsSpot.h"
#include "game/flow/level/EventTrigger.h"
#include "game/flow/level/GameplayController.h"
#include "game/flow/level/LevelBehaviors.h"

namespace {

// A physics scene whose registry knows the game's classes, with a component whose operation events can call.
struct Level {
    Level() {
        engine::RegisterEngineClasses(s.t.registry);
        game::RegisterClasses(s.t.registry);
        const engine::TypeInfo& type = *s.t.registry.Find<game::GameplayController>();
        target = &static_cast<game::GameplayController&>(s.Object("target", {0, -50, 0}).AddComponent(type));
    }
    // Counts the calls of one step's callback and the game time of the first.
    struct Done {
        int calls = 0;
        double at = -1;
    };
    std::function<void()> Callback(Done& done) {
        return [this, &done] {
            if (done.calls++ == 0) done.at = s.t.world.GetTime().Milliseconds();
        };
    }

    physics_support::PhysicsScene s;
    game::GameplayController* target = nullptr;
};

TEST(LevelBehaviors, AWaitLastsItsSecondsAsWholeMillisecondsOfGameTime) {
    struct Case {
        float seconds;
        int milliseconds;
    };
    for (const Case& c : {Case{1.5f, 1500}, Case{0.0005f, 0}, Case{0.0166f, 16}, Case{2.0f, 2000}}) {
        SCOPED_TRACE(c.seconds);
        Level level;
        game::WaitBehavior wait;
        wait.SetDelaySeconds(c.seconds);
        EXPECT_EQ(wait.DelayMilliseconds(), c.milliseconds);

        Level::Done done;
        const double start = level.s.t.world.GetTime().Milliseconds();
        wait.Execute(level.Callback(done));
        EXPECT_EQ(done.calls, 0);  // never at once, even for no time
        level.s.Run(c.milliseconds + 100);
        ASSERT_EQ(done.calls, 1);
        // Called on the first frame at or after the delay.
        EXPECT_GE(done.at - start, c.milliseconds - 1e-6);
        EXPECT_LT(done.at - start, c.milliseconds + 1000.0 / 60 + 1e-6);
    }
    // A missing callback is allowed.
    Level level;
    game::WaitBehavior wait;
    wait.SetDelaySeconds(0.1f);
    wait.Execute({});
    level.s.Run(200);
}

TEST(LevelBehaviors, AnEventStepCallsItsEventThenCallsBackAtOnce) {
    Level level;
    game::InvokeEventBehavior step;
    step.Event().Add(*level.target, "EnemyKilled");
    step.Event().Add(*level.target, "EnemyKilled");
    Level::Done done;
    step.Execute(level.Callback(done));
    EXPECT_EQ(level.target->KilledEnemies(), 2);
    EXPECT_EQ(done.calls, 1);
    step.Execute({});
    EXPECT_EQ(level.target->KilledEnemies(), 4);
}

TEST(LevelBehaviors, TheBannerWithoutAControllerFailsAndNeverCallsBack) {
    game::MissionComplete banner;
    int calls = 0;
    EXPECT_THROW(banner.Execute([&] { ++calls; }), std::logic_error);
    EXPECT_EQ(calls, 0);
}

TEST(LevelBehaviors, TheAuthoringAidsTakeTheFirstActiveMarkerAndControllerOfTheLoadedScenes) {
    Level level;
    game::MissionComplete banner;
    banner.FindGameplayController();
    EXPECT_EQ(banner.Controller().Get(), level.target);

    game::CombatBehavior fight;
    fight.FindDynamicSpotPointController();
    EXPECT_FALSE(fight.Marker());  // none in the scenes

    engine::SceneObject& stored = level.s.Object("stored marker", {0, 0, 0});
    stored.AddComponent<game::DynamicSpotPointController>();
    stored.SetActive(false);
    auto& marker = level.s.Object("marker", {0, 0, 0}).AddComponent<game::DynamicSpotPointController>();
    level.s.Object("second marker", {0, 0, 0}).AddComponent<game::DynamicSpotPointController>();
    fight.FindDynamicSpotPointController();
    EXPECT_EQ(fight.Marker().Get(), &marker);
}

// A trigger box at the origin and a body that drops through it, on a layer of its own.
struct Trigger : Level {
    explicit Trigger(bool reusable, engine::LayerMask mask, int bodyLayer) {
        auto& box = s.Box("zone", {0, 0, 0}, {4, 4, 4});
        box.SetTrigger(true);
        trigger = &box.Object().AddComponent<game::EventTrigger>();
        trigger->Setup(reusable, mask);
        trigger->Event().Add(*target, "EnemyKilled");
        body = &s.Sphere("runner", {0, 10, 0}, 0.5f);
        body->Object().SetLayer(bodyLayer);
        body->Object().AddComponent<engine::Rigidbody>();
    }
    // Drops the body through the zone from above.
    void Pass() {
        body->Object().GetTransform().SetPosition({0, 6, 0});
        body->Object().GetComponent<engine::Rigidbody>()->SetVelocity({0, -20, 0});
        s.Run(800);
    }
    game::EventTrigger* trigger = nullptr;
    engine::SphereCollider* body = nullptr;
};

TEST(EventTrigger, FiresForALayerOfItsMaskOnceUnlessReusable) {
    {
        Trigger once(false, engine::LayerMask::Of(8), 8);
        once.Pass();
        EXPECT_EQ(once.target->KilledEnemies(), 1);
        EXPECT_FALSE(once.trigger->Object().ActiveSelf());
        once.Pass();
        EXPECT_EQ(once.target->KilledEnemies(), 1);
    }
    {
        Trigger again(true, engine::LayerMask::Of(8) | engine::LayerMask::Of(3), 8);
        again.Pass();
        again.Pass();
        EXPECT_EQ(again.target->KilledEnemies(), 2);
        EXPECT_TRUE(again.trigger->Object().ActiveSelf());
    }
    // Outside the mask, or with an empty one: nothing, and the trigger stays armed.
    for (engine::LayerMask mask : {engine::LayerMask::Of(9), engine::LayerMask::None()}) {
        Trigger other(false, mask, 8);
        other.Pass();
        EXPECT_EQ(other.target->KilledEnemies(), 0);
        EXPECT_TRUE(other.trigger->Object().ActiveSelf());
    }
}

}  // namespace
