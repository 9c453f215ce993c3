/*
 * Checks when a particle system reports that it has stopped and how long a trail keeps its points.
 * A counting component on the same object receives the callback, and the tests run simulated time
 * past the end of emission and the death of the last particle, then read the count.
 */
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestWorld.h"

namespace {

class StopCounter : public engine::Component {
public:
    int stops = 0;
    bool destroyOnStop = false;

private:
    void OnParticleSystemStopped() override {
        ++stops;
        // Destroys the object from inside the callback, while the particle system is still
        // reporting.
        if (destroyOnStop) Object().Destroy();
    }
};

struct ParticleWorld : testing_support::TestWorld {
    engine::Graphics graphics{world};
};

engine::ParticleSystem& Burst(ParticleWorld& t, engine::SceneObject& o, bool looping) {
    auto& p = o.AddComponent<engine::ParticleSystem>();
    auto& s = p.Settings();
    s.looping = looping;
    s.duration = 0.5f;
    // With no steady rate, the single burst at time 0 is the whole output of a cycle, which makes
    // the particle count exact.
    s.rate = 0;
    s.bursts = {{0, 20}};
    s.lifetime = {0.4f, 0.8f};
    return p;
}

TEST(ParticleSystem, TellsItsObjectOnceWhenItHasStoppedAndItsParticlesAreGone) {
    ParticleWorld t;
    auto& o = t.Make("effect");
    auto& counter = o.AddComponent<StopCounter>();
    auto& p = Burst(t, o, false);
    t.Step();
    EXPECT_TRUE(p.IsPlaying());
    EXPECT_EQ(p.ParticleCount(), 20u);
    t.Run(500);  // the cycle ends at 0.5 s; the last particle dies by 0.8 s
    EXPECT_EQ(counter.stops, 0);
    EXPECT_GT(p.ParticleCount(), 0u);
    t.Run(500);
    EXPECT_EQ(counter.stops, 1);
    EXPECT_FALSE(p.IsAlive());
    t.Run(1000);
    EXPECT_EQ(counter.stops, 1);

    p.Play();  // each play tells again
    t.Run(3000);
    EXPECT_EQ(counter.stops, 2);
}

TEST(ParticleSystem, StoppingALoopTellsOnceAfterTheLastParticleAndDisablingTellsNothing) {
    ParticleWorld t;
    auto& o = t.Make("effect");
    auto& counter = o.AddComponent<StopCounter>();
    auto& p = Burst(t, o, true);
    t.Run(2000);
    EXPECT_EQ(counter.stops, 0);
    p.Stop();
    // Stopping ends emission but leaves the living particles, for up to 0.8 s more; the callback
    // waits for them.
    EXPECT_TRUE(p.IsAlive());
    t.Run(2000);
    EXPECT_EQ(counter.stops, 1);

    p.Play();
    t.Step();
    o.SetActive(false);
    t.Run(2000);
    o.SetActive(true);  // plays again on enabling
    EXPECT_EQ(counter.stops, 1);
    EXPECT_TRUE(p.IsPlaying());
}

TEST(ParticleSystem, SurvivesAStoppedCallbackThatDestroysItsObject) {
    ParticleWorld t;
    auto& o = t.Make("effect");
    o.AddComponent<StopCounter>().destroyOnStop = true;
    Burst(t, o, false);
    auto& other = t.Make("other");
    auto& otherCounter = other.AddComponent<StopCounter>();
    Burst(t, other, false);
    t.Run(3000);
    // The other system must still be told although the first object was destroyed during its
    // callback, and of the two renderers one stays registered.
    EXPECT_EQ(otherCounter.stops, 1);
    EXPECT_EQ(t.graphics.RendererCount(), 1u);
}

TEST(TrailRenderer, ForgetsOldPointsAndStartsAfreshWhenCleared) {
    ParticleWorld t;
    auto& o = t.Make("shot");
    auto& trail = o.AddComponent<engine::TrailRenderer>();
    trail.time = 0.25f;
    for (int i = 0; i < 30; ++i) {
        o.GetTransform().Translate({0, 0, 1});
        t.Step();
    }
    // A point a frame, kept for a quarter of a second.
    EXPECT_GE(trail.PointCount(), 15u);
    // 0.25 s at 60 frames a second is 15 points; the upper limit leaves room at the ends. The 30
    // frames last twice as long, so old points must have been dropped.
    EXPECT_LE(trail.PointCount(), 17u);
    trail.Clear();
    EXPECT_EQ(trail.PointCount(), 0u);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

}  // namespace
