#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"

namespace {

using engine::LayerMask;
using engine::RaycastHit;
using engine::Vector3;
using physics_support::PhysicsScene;

std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const auto& h : hits) names.push_back(h.collider->Object().Name());
    return names;
}

// Along +z from the origin: the caster's own body around the origin, a crate at 5, a wall at 10 on layer 3 and a
// trigger at 7.
struct Range {
    PhysicsScene s;
    Range() {
        s.Unit("self", {0, -0.9f, 0});
        s.Box("crate", {0, 0, 5}, {1, 1, 1});
        s.Box("wall", {0, 0, 10}, {6, 6, 1}).Object().SetLayer(3);
        s.Box("zone", {0, 0, 7}, {2, 2, 2}).SetTrigger(true);
    }
};

TEST(Casts, ARayIgnoresTheColliderItStartsInsideAndFindsTheNearestHit) {
    Range r;
    RaycastHit hit;
    ASSERT_TRUE(r.s.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::All()));
    EXPECT_EQ(hit.collider->Object().Name(), "crate");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

    std::vector<RaycastHit> hits;
    r.s.physics.RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 100, LayerMask::All());
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"crate", "zone", "wall"}));
    r.s.physics.RaycastAll({0, 0, 0}, {0, 0, 1}, hits, 100, LayerMask::All(), engine::TriggerQuery::Ignore);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"crate", "wall"}));
    // Too short to reach anything.
    EXPECT_FALSE(r.s.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 4, LayerMask::All()));
}

TEST(Casts, MasksAndTheDefaultCastSetChooseWhatIsSeen) {
    Range r;
    RaycastHit hit;
    ASSERT_TRUE(r.s.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::Of(3)));
    EXPECT_EQ(hit.collider->Object().Name(), "wall");
    EXPECT_FALSE(r.s.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::Of(4)));

    // The facade casts in the world of this thread with the default set, which leaves out the no-casts layer.
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "crate");
    hit.collider->Object().SetLayer(engine::LayerTable::NoCastsLayer);
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, engine::Physics::DefaultCastLayers(),
                                         engine::TriggerQuery::Ignore));
    EXPECT_EQ(hit.collider->Object().Name(), "wall");
}

TEST(Casts, ASphereCastSkipsWhatItStartsTouchingAndReportsTravelledDistance) {
    Range r;
    RaycastHit hit;
    // Radius 0.5 touches nothing at the start apart from the caster's own capsule.
    ASSERT_TRUE(r.s.physics.SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100, LayerMask::All()));
    EXPECT_EQ(hit.collider->Object().Name(), "crate");
    EXPECT_NEAR(hit.distance, 4.0f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-2f);

    // A sphere that starts overlapping the crate ignores it (it would otherwise hit at distance 0).
    std::vector<RaycastHit> hits;
    r.s.physics.SphereCastAll({0, 0, 4.8f}, 0.5f, {0, 0, 1}, hits, 100, LayerMask::All());
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"zone", "wall"}));
    for (const auto& h : hits) EXPECT_GT(h.distance, 0.5f);
}

TEST(Casts, CastsSeeCollidersWhereTheirTransformsAreNowWithoutAStep) {
    Range r;
    r.s.Run(40);
    auto& crate = *r.s.t.scene->FindRoot("crate");
    crate.GetTransform().SetPosition({0, 0, 2});
    RaycastHit hit;
    ASSERT_TRUE(r.s.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::All()));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    // One enabled this frame is seen too, and one disabled is not.
    crate.SetActive(false);
    auto& post = r.s.Box("post", {0, 0, 3}, {1, 1, 1});
    ASSERT_TRUE(r.s.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::All()));
    EXPECT_EQ(hit.collider.Get(), &post);
    // Casts one after another see each move and each change of shape made between them.
    post.GetTransform().SetPosition({0, 0, 6});
    ASSERT_TRUE(r.s.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::All()));
    EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
    post.SetSize({1, 1, 3});
    ASSERT_TRUE(r.s.physics.Raycast({0, 0, 0}, {0, 0, 1}, hit, 100, LayerMask::All()));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST(Casts, OverlapSphereTestsTheShapesNotTheirBounds) {
    PhysicsScene s;
    s.Sphere("near", {1.5f, 0, 0}, 0.5f);          // touches the test sphere
    s.Sphere("corner", {1.6f, 1.6f, 1.6f}, 0.5f);  // in its bounds only
    auto& turned = s.Box("turned", {0, 0, -2.6f}, {1, 1, 1});
    turned.GetTransform().SetEulerAngles({0, 45, 0});  // a corner reaches to 1.89 from the centre
    s.Box("trigger", {0, 2.2f, 0}, {1, 1, 1}).SetTrigger(true);
    std::vector<engine::Collider*> found;
    s.physics.OverlapSphere({0, 0, 0}, 2, found, LayerMask::All());
    std::vector<std::string> names;
    names.reserve(found.size());
    for (auto* c : found) names.push_back(c->Object().Name());
    EXPECT_EQ(names, (std::vector<std::string>{"near", "turned", "trigger"}));
    s.physics.OverlapSphere({0, 0, 0}, 2, found, LayerMask::All(), engine::TriggerQuery::Ignore);
    EXPECT_EQ(found.size(), 2u);
}

}  // namespace
