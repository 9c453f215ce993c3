/*
 * Checks that colliders and their physics world may come and go in either order, that collider
 * types can be made through the type registry, and that a throwing callback does not stop the
 * others. The first test builds its world by hand to control when physics appears and disappears.
 * The other two use PhysicsScene, where physics exists from the start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsScene.h"
#include "engine/base/Type.h"
#include "engine/physics/PhysicsClasses.h"
#include "support/LogCapture.h"

namespace {

using engine::LayerMask;
using engine::PhysicsWorld;
using engine::RaycastHit;
using physics_support::ContactLog;

TEST(PhysicsLifetime, AWorldMadeLateTakesInWhatIsEnabledAndComponentsOutliveAWorldThatGoes) {
    testing_support::TestWorld t;
    auto& crate = t.Make("crate").AddComponent<engine::BoxCollider>();
    crate.GetTransform().SetPosition({0, 0, 5});
    t.Make("off").AddComponent<engine::BoxCollider>().SetEnabled(false);
    // Both colliders exist before the physics world does, so it has to find them itself; only the
    // enabled one is counted.
    auto physics = std::make_unique<PhysicsWorld>(t.world);
    EXPECT_EQ(PhysicsWorld::Of(t.world), physics.get());
    EXPECT_EQ(physics->ColliderCount(), 1u);
    RaycastHit hit;
    EXPECT_TRUE(physics->Raycast({0, 0, 0}, {0, 0, 1}, hit, 10, LayerMask::All()));
    // A world holds at most one physics world, so a second one is refused while the first lives.
    EXPECT_THROW(PhysicsWorld again(t.world), std::logic_error);

    physics.reset();
    EXPECT_EQ(PhysicsWorld::Of(t.world), nullptr);
    // From here the collider has no physics world: stepping, disabling, enabling and destroying it
    // must all still work.
    t.Step(3);
    crate.SetEnabled(false);
    crate.SetEnabled(true);
    crate.Object().Destroy();
    t.Step();
}

TEST(PhysicsLifetime, RegisteredShapesAreMadeByNameAndJoinThePhysicsWorld) {
    physics_support::PhysicsScene s;
    s.t.registry.Add<engine::Component>("Engine.Component");
    engine::RegisterPhysicsClasses(s.t.registry);
    const engine::TypeInfo* sphere = s.t.registry.FindByName("SphereCollider");
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->IsA(s.t.registry.Get<engine::Collider>()));
    EXPECT_TRUE(s.t.registry.Get<engine::Collider>().IsAbstract());
    engine::Component& made = s.Object("made", {0, 0, 3}).AddComponent(*sphere);
    // AddComponent by type info returns the base class, so the cast proves which class was really
    // made.
    EXPECT_NE(dynamic_cast<engine::SphereCollider*>(&made), nullptr);
    EXPECT_EQ(s.physics.ColliderCount(), 1u);
}

struct Throws : engine::Component {
    void OnTriggerEnter(engine::Collider&) override { throw std::runtime_error("bad trigger"); }
};

TEST(PhysicsLifetime, ACallbackThatThrowsIsLoggedAndTheOthersStillHear) {
    physics_support::PhysicsScene s;
    testing_support::LogCapture log;
    auto& zone = s.Box("zone", {0, 0, 0}, {2, 2, 2});
    zone.SetTrigger(true);
    // Added before the log on the same object, so the test covers a listener on the throwing
    // object as well as one on the ball.
    zone.Object().AddComponent<Throws>();
    ContactLog& zoneLog = physics_support::PhysicsScene::Log(zone);
    ContactLog& ballLog = physics_support::PhysicsScene::Log(s.Sphere("ball", {0, 0, 0}, 0.5f));
    s.Run(60);
    // The ball stays inside the zone for the whole run, but entry is reported once, so there is
    // one error.
    EXPECT_EQ(log.CountErrors("bad trigger"), 1);
    EXPECT_EQ(zoneLog.lines, std::vector<std::string>{"enter ball"});
    EXPECT_EQ(ballLog.lines, std::vector<std::string>{"enter zone"});
}

}  // namespace
