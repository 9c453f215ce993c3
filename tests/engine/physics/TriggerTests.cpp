#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace {

using engine::Vector3;
using physics_support::ContactLog;
using physics_support::PhysicsScene;

// A blast sphere of radius 3 at the origin among standing units: three inside it (one kinematic body, one moved by
// nothing, one only grazing it) and one inside its bounding box but outside the sphere.
struct Blast {
    PhysicsScene s;
    engine::SphereCollider* sphere = nullptr;
    ContactLog* blastLog = nullptr;
    std::vector<ContactLog*> inside;
    ContactLog* corner = nullptr;

    Blast() {
        s.Ground();
        auto& a = s.Unit("a", {1, 0, 0});
        a.Object().AddComponent<engine::Rigidbody>().SetKinematic(true);
        auto& b = s.Unit("b", {-1.5f, 0, 1});
        auto& c = s.Unit("c", {0, 0, -3.3f});  // its side is 2.9 from the centre
        // At (2.5, 0, 2.5) the capsule's nearest point is 3.14 from the centre: in the box, not the sphere.
        auto& d = s.Unit("d", {2.5f, 0, 2.5f});
        for (auto* unit : {&a, &b, &c}) inside.push_back(&PhysicsScene::Log(*unit));
        corner = &PhysicsScene::Log(d);
        sphere = &s.Sphere("blast", {0, 0, 0}, 3);
        sphere->SetTrigger(true);
        sphere->Object().SetLayer(5);
        blastLog = &PhysicsScene::Log(*sphere);
        sphere->SetEnabled(false);
        s.Run(100);
    }
    void Open(double milliseconds) {
        sphere->SetEnabled(true);
        s.Run(milliseconds);
        sphere->SetEnabled(false);
        s.Run(100);
    }
};

TEST(Triggers, ASphereOpenedBrieflyReportsEachUnitInsideItOnceAndNoneOnlyInItsBounds) {
    Blast blast;
    blast.Open(100);
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(blast.blastLog->Count(std::string("enter ") + name), 1) << name;
    EXPECT_EQ(blast.blastLog->Count("enter d"), 0);
    EXPECT_EQ(blast.blastLog->Count("enter ground"), 1);
    for (ContactLog* unit : blast.inside) EXPECT_EQ(unit->lines, std::vector<std::string>{"enter blast"});
    EXPECT_TRUE(blast.corner->lines.empty());
    // Shutting the sphere is no exit; opening it again is a new entry.
    blast.Open(60);
    EXPECT_EQ(blast.blastLog->Count("enter a"), 2);
    EXPECT_EQ(blast.blastLog->Count("exit a"), 0);
}

TEST(Triggers, ASphereGrownAroundStandingUnitsReportsThemOnce) {
    Blast blast;
    blast.sphere->SetRadius(0);
    blast.sphere->SetEnabled(true);
    blast.s.Run(100);
    EXPECT_EQ(blast.blastLog->Count("enter a"), 0);
    blast.sphere->SetRadius(3);
    blast.s.Run(200);
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(blast.blastLog->Count(std::string("enter ") + name), 1) << name;
    EXPECT_EQ(blast.blastLog->Count("enter d"), 0);
}

TEST(Triggers, ATriggerMovedByItsTransformIntoAWallEntersOnceAndLeavesOnce) {
    PhysicsScene s;
    s.Box("wall", {0, 1, 5}, {4, 2, 0.5f});
    auto& probe = s.Box("probe", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
    probe.SetTrigger(true);
    ContactLog& log = PhysicsScene::Log(probe);
    // Through the wall at 3 m/s, moved every frame.
    for (int frame = 0; frame < 240; ++frame) {
        probe.GetTransform().Translate({0, 0, 3.0f / 60});
        s.t.Step();
    }
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter wall", "exit wall"}));
}

TEST(Triggers, AKinematicCapsuleMovedByItsTransformReportsEnteringAndLeavingATrigger) {
    PhysicsScene s;
    s.Ground();
    auto& zone = s.Box("zone", {0, 1.2f, 4}, {2, 2, 2});  // clear of the ground
    zone.SetTrigger(true);
    ContactLog& zoneLog = PhysicsScene::Log(zone);
    auto& agent = s.Unit("agent", {0, 0, 0});
    agent.Object().AddComponent<engine::Rigidbody>().SetKinematic(true);
    ContactLog& agentLog = PhysicsScene::Log(agent);
    for (int frame = 0; frame < 180; ++frame) {
        agent.GetTransform().Translate({0, 0, 4.0f / 60});
        s.t.Step();
        if (frame == 60) EXPECT_EQ(zoneLog.lines, std::vector<std::string>{"enter agent"});
    }
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"enter agent", "exit agent"}));
    EXPECT_EQ(agentLog.lines, (std::vector<std::string>{"enter zone", "exit zone"}));
    // A kinematic body never collides with the static ground.
    EXPECT_EQ(agentLog.Count("hit ground"), 0);
}

// Deactivates its own object at the first entry, as a one-shot event trigger does.
struct OneShot : engine::Component {
    int entries = 0;
    void OnTriggerEnter(engine::Collider&) override {
        ++entries;
        Object().SetActive(false);
    }
};

TEST(Triggers, ATriggerThatSwitchesItselfOffAtTheFirstEntryHearsOfNoOther) {
    PhysicsScene s;
    auto& zone = s.Box("zone", {0, 0, 0}, {4, 4, 4});
    zone.SetTrigger(true);
    auto& shot = zone.Object().AddComponent<OneShot>();
    s.Sphere("first", {0, 0, 0}, 0.5f);
    s.Sphere("second", {1, 0, 0}, 0.5f);
    s.Run(100);
    EXPECT_EQ(shot.entries, 1);
    EXPECT_EQ(s.physics.ColliderCount(), 2u);
}

TEST(Triggers, LayersThatDoNotCollideNeverMeetAndCallbacksComeInAFixedOrder) {
    PhysicsScene s;
    engine::LayerTable layers;
    layers.SetName(8, "Ghosts");
    layers.SetCollides(8, 5, false);
    s.physics.SetLayers(layers);
    auto& zone = s.Box("zone", {0, 0, 0}, {4, 4, 4});
    zone.SetTrigger(true);
    zone.Object().SetLayer(5);
    ContactLog& log = PhysicsScene::Log(zone);
    for (const char* name : {"u1", "u2", "ghost", "u3"}) {
        auto& sphere = s.Sphere(name, {0, 0, 0}, 0.5f);
        if (std::string(name) == "ghost") sphere.Object().SetLayer(8);
    }
    s.Run(60);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter u1", "enter u2", "enter u3"}));
}

}  // namespace
