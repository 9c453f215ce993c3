#include <gtest/gtest.h>

#include <type_traits>

#include "engine/EngineClasses.h"
#include "engine/content/ContentClasses.h"
#include "engine/content/Fields.h"
#include "engine/injection/LifetimeScope.h"
#include "engine/scene/World.h"
#include "game/Registration.h"
#include "game/core/assets/SpawnObject.h"
#include "support/TestWorld.h"

namespace {

using game::IAssetInstance;
using game::SpawnObject;
using game::SpawnParticles;
using testing_support::TestWorld;

// Counts the releases an instance reports.
struct Releases {
    int count = 0;
    void Heard(IAssetInstance&) { ++count; }
};

class SpawnObjects : public ::testing::Test {
protected:
    SpawnObjects() {
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
    }
    // Enabled once set up, with no release reported yet.
    template <class T>
    T& Spawn(const char* name, float delaySeconds = -1) {
        engine::SceneObject& object = t.Make(name);
        object.SetActive(false);
        T& spawned = object.AddComponent<T>();
        if constexpr (std::is_same_v<T, SpawnObject>)
            if (delaySeconds >= 0) spawned.SetAutoDisable(true, delaySeconds);
        spawned.OnReleased().Subscribe(&releases, &Releases::Heard);
        object.SetActive(true);
        return spawned;
    }

public:
    TestWorld t;
    Releases releases;
};

TEST_F(SpawnObjects, SwitchesItselfOffAfterItsDelayAndReportsReleaseOnce) {
    SpawnObject& spark = Spawn<SpawnObject>("Spark", 1.5f);
    t.Run(1480);
    EXPECT_TRUE(spark.Object().ActiveSelf());
    EXPECT_EQ(releases.count, 0);
    t.Run(20);
    EXPECT_FALSE(spark.Object().ActiveSelf());
    EXPECT_EQ(releases.count, 1);
    t.Run(2000);
    EXPECT_EQ(releases.count, 1);
}

TEST_F(SpawnObjects, ADelayThatOutlivesItsActivationDoesNothing) {
    SpawnObject& spark = Spawn<SpawnObject>("Spark", 1.5f);
    t.Run(500);
    // Switched off by someone else: released at once.
    spark.Object().SetActive(false);
    EXPECT_EQ(releases.count, 1);
    t.Run(500);
    // Handed out again: the first delay ends at 1500 ms and must not switch this activation off.
    spark.Object().SetActive(true);
    t.Run(700);
    EXPECT_TRUE(spark.Object().ActiveSelf());
    EXPECT_EQ(releases.count, 1);
    t.Run(900);
    EXPECT_FALSE(spark.Object().ActiveSelf());
    EXPECT_EQ(releases.count, 2);
}

TEST_F(SpawnObjects, ReportReleaseOncePerActivationWhateverComesFirst) {
    SpawnObject& spark = Spawn<SpawnObject>("Spark");
    spark.Release();
    spark.Object().SetActive(false);
    EXPECT_EQ(releases.count, 1);

    SpawnParticles& smoke = Spawn<SpawnParticles>("Smoke");
    // The particle system stopped: the object stays active until the pool switches it off.
    t.world.RaiseParticleSystemStopped(smoke.Object());
    EXPECT_EQ(releases.count, 2);
    EXPECT_TRUE(smoke.Object().ActiveSelf());
    smoke.Object().SetActive(false);
    EXPECT_EQ(releases.count, 2);
    smoke.Object().SetActive(true);
    smoke.Release();
    EXPECT_EQ(releases.count, 3);
}

}  // namespace
