/*
 * Checks that announcing a built scene makes the navigation bake a mesh from the static solid
 * colliders in it, and what counts as one. SceneBuilder creates objects with waking deferred, then
 * Build announces the scene and lets them wake. The tests probe the result with SamplePosition,
 * which fails where no mesh lies within the given distance, and with agents walking to a goal. The
 * Navigation has to exist before a scene is announced, since the announcement starts the bake.
 */
#include <gtest/gtest.h>

#include "NavigationTestWorld.h"
#include "engine/navigation/StaticColliders.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "support/LogCapture.h"

namespace {

using engine::NavMeshAgent;
using engine::Vector3;

// Builds a scene as the loader does: its objects wait to wake until the scene has been built.
class SceneBuilder {
public:
    // Waking stays deferred from here until Build, so each builder must be built before the world
    // is stepped.
    SceneBuilder(engine::World& world, std::string path) : _world(world), _scene(world.CreateScene(std::move(path))) {
        _world.BeginDeferredWake();
    }
    engine::BoxCollider& Box(std::string name, const Vector3& center, const Vector3& size) {
        engine::SceneObject& object = _world.CreateObject(std::move(name), nullptr, &_scene);
        object.GetTransform().SetPosition(center);
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        return box;
    }
    // The capsule gives the agent a collider of its own, which the bake must not take for an
    // obstacle.
    NavMeshAgent& Agent(std::string name, const Vector3& at) {
        engine::SceneObject& object = _world.CreateObject(std::move(name), nullptr, &_scene);
        object.GetTransform().SetPosition(at);
        auto& capsule = object.AddComponent<engine::CapsuleCollider>();
        capsule.SetCenter({0, 1, 0});
        return object.AddComponent<NavMeshAgent>();
    }
    engine::Scene& Build() {
        // Announced while the objects are still waiting to wake, so the bake has to read colliders
        // that have not woken yet, and the mesh is there once the agents do.
        _world.RaiseSceneBuilt(_scene);
        _world.EndDeferredWake();
        return _scene;
    }

private:
    engine::World& _world;
    engine::Scene& _scene;
};

TEST(StaticColliders, ASceneIsBakedFromItsStaticSolidCollidersWhenItIsBuilt) {
    testing_support::TestWorld t;
    engine::Navigation navigation(t.world);
    SceneBuilder level(t.world, "level");
    // One thick and centred at -0.5, so its top lies at y = 0, where the agents stand and the
    // samples are taken.
    level.Box("ground", {0, -0.5f, 0}, {12, 1, 12});
    level.Box("wall", {0, 1, 0}, {6, 2, 0.5f});
    // Neither a trigger, a body nor a disabled collider stands in the way.
    level.Box("zone", {0, 1, -2}, {12, 2, 1}).SetTrigger(true);
    // Zone, crate and ghost each span the ground's full width of 12 between the start at z = -4
    // and the goal at z = 4, so baking one of them would bar the way.
    level.Box("crate", {0, 0.5f, 2}, {12, 1, 1}).Object().AddComponent<engine::Rigidbody>();
    level.Box("ghost", {0, 1, 3}, {12, 2, 0.5f}).SetEnabled(false);
    // An object hidden until its fight shows it does, from the start: here a pillar beside the wall's east end.
    level.Box("hidden", {4.5f, 1, 0}, {3, 2, 2}).Object().SetActive(false);
    NavMeshAgent& agent = level.Agent("soldier", {0, 0, -4});
    level.Build();
    // The wall covers x from -3 to 3 and the hidden pillar x from 3 to 6, up to the ground's edge.
    // So the east side has no mesh at 4.5, while its mirror image at -4.5 is open.
    Vector3 onMesh{0};
    EXPECT_FALSE(navigation.SamplePosition({4.5f, 0, 0}, 0.5f, onMesh));
    EXPECT_TRUE(navigation.SamplePosition({-4.5f, 0, 0}, 0.5f, onMesh));
    ASSERT_TRUE(navigation.HasMesh());
    // The agent's own capsule left no hole where it stands.
    EXPECT_TRUE(agent.IsOnNavMesh());

    ASSERT_TRUE(agent.SetDestination({0, 0, 4}));
    t.Step();
    // The straight line is 8 long. Round the wall's west end it is at least 2 * hypot(3, 4) = 10,
    // and more once the agent's width keeps it off the corner.
    EXPECT_GT(agent.RemainingDistance(), 10.5f);
    int frames = 0;
    while (agent.HasPath() && frames++ < 60 * 20) t.Step();
    EXPECT_LT(testing_support::NavigationTestWorld::Across(agent.GetTransform().Position(), {0, 0, 4}), 0.1f);
}

TEST(StaticColliders, ASceneLoadedBesideTheOthersIsBakedTogetherWithThem) {
    testing_support::TestWorld t;
    engine::Navigation navigation(t.world);
    SceneBuilder first(t.world, "first");
    first.Box("ground", {0, -0.5f, 0}, {10, 1, 10});
    NavMeshAgent& agent = first.Agent("soldier", {0, 0, 0});
    first.Build();
    Vector3 onMesh;
    // The first ground ends at x = 5, far beyond the 0.5 searched round x = 12.
    EXPECT_FALSE(navigation.SamplePosition({12, 0, 0}, 0.5f, onMesh));

    // A scene with no static colliders leaves the mesh alone.
    const double bakeTime = navigation.LastBakeMilliseconds();
    SceneBuilder empty(t.world, "empty");
    empty.Agent("other", {1, 0, 1});
    empty.Build();
    // The measured time serves as a mark of the last bake: a new bake would overwrite it, so exact
    // equality means none ran.
    EXPECT_EQ(navigation.LastBakeMilliseconds(), bakeTime);

    SceneBuilder annex(t.world, "annex");
    // Covers x from 5 to 15 and meets the first ground's edge at x = 5. The agent can cross only
    // if both scenes are baked into one mesh, not if the annex replaces the first.
    annex.Box("ground", {10, -0.5f, 0}, {10, 1, 10});
    annex.Build();
    EXPECT_TRUE(navigation.SamplePosition({12, 0, 0}, 0.5f, onMesh));
    EXPECT_TRUE(navigation.SamplePosition({-3, 0, 0}, 0.5f, onMesh));
    ASSERT_TRUE(agent.SetDestination({12, 0, 0}));
    int frames = 0;
    while (agent.HasPath() && frames++ < 60 * 20) t.Step();
    EXPECT_LT(testing_support::NavigationTestWorld::Across(agent.GetTransform().Position(), {12, 0, 0}), 0.1f);
}

TEST(StaticColliders, SpheresAndCapsulesStandInTheWayAsTheBoxesRoundThem) {
    testing_support::TestWorld t;
    engine::Navigation navigation(t.world);
    engine::SceneObject& ground = t.Make("ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<engine::BoxCollider>().SetSize({12, 1, 12});
    engine::SceneObject& ball = t.Make("ball");
    ball.GetTransform().SetPosition({-3, 1, 0});
    // The scale doubles the radius of 0.5, so the ball reaches 1 from its centre at y = 1 and just
    // touches the ground.
    ball.GetTransform().SetLocalScale({2, 2, 2});
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
    engine::SceneObject& log = t.Make("log");
    log.GetTransform().SetPosition({3, 0.5f, 0});
    auto& capsule = log.AddComponent<engine::CapsuleCollider>();
    // Direction 0 lays the capsule along x; with a height of 4 round x = 3 it covers x from 1 to
    // 5.
    capsule.SetDirection(0);
    capsule.SetHeight(4);
    t.world.RaiseSceneBuilt(*t.scene);
    ASSERT_TRUE(navigation.HasMesh());
    Vector3 onMesh;
    // The ball is 2 across; the log 4 long along x and 1 thick.
    EXPECT_FALSE(navigation.SamplePosition({-3, 0, 0.8f}, 0.2f, onMesh));
    EXPECT_TRUE(navigation.SamplePosition({-3, 0, 2.2f}, 0.2f, onMesh));
    // Even 0.2 further on, at 4.8, the sample is still inside the log's end at 5.
    EXPECT_FALSE(navigation.SamplePosition({4.6f, 0, 0}, 0.2f, onMesh));
    EXPECT_TRUE(navigation.SamplePosition({3, 0, 1.6f}, 0.2f, onMesh));
}

}  // namespace
