#include <gtest/gtest.h>

#include <array>

#include "NavigationTestWorld.h"
#include "support/LogCapture.h"

namespace {

using engine::NavMeshInput;
using engine::Vector3;
namespace fields = testing_support::fields;

TEST(NavMeshBake, AFlatFieldIsWalkableUpToTheAgentRadiusFromItsEdge) {
    NavMeshInput input;
    fields::AddGround(input, 10);
    testing_support::NavigationTestWorld w(input);
    ASSERT_TRUE(w.navigation.HasMesh());
    EXPECT_GT(w.navigation.PolygonCount(), 0);

    Vector3 onMesh;
    ASSERT_TRUE(w.navigation.SamplePosition({1, 0.5f, -2}, 1, onMesh));
    EXPECT_NEAR(onMesh.x, 1, 1e-3f);
    EXPECT_NEAR(onMesh.y, 0, 0.15f);
    EXPECT_NEAR(onMesh.z, -2, 1e-3f);
    // The edge lies 5 from the middle. The mesh stops short of it by the agent's radius rounded up to whole cells
    // (0.6) and the cell at the drop (0.3), give or take where the cells fall.
    EXPECT_FALSE(w.navigation.SamplePosition({4.9f, 0, 0}, 0.5f, onMesh));
    ASSERT_TRUE(w.navigation.SamplePosition({4.9f, 0, 0}, 1.5f, onMesh));
    EXPECT_NEAR(onMesh.x, 4.1f, 0.2f);
}

TEST(NavMeshBake, ASolidCutsItsFootprintAndTheAgentRadiusOutOfTheMesh) {
    NavMeshInput input;
    fields::AddGround(input, 12);
    fields::AddBlock(input, {0, 0, 0}, {2, 2, 2}, 45);
    testing_support::NavigationTestWorld w(input);
    Vector3 onMesh;
    // Turned by 45 degrees the block reaches 1.41 along x, and the mesh keeps the radius (0.6) from it.
    EXPECT_FALSE(w.navigation.SamplePosition({1.8f, 0, 0}, 0.1f, onMesh));
    EXPECT_TRUE(w.navigation.SamplePosition({2.4f, 0, 0}, 0.1f, onMesh));
    // Its corners no longer lie along the diagonals: (1.3, 1.3) is 0.84 beside it.
    EXPECT_TRUE(w.navigation.SamplePosition({1.3f, 0, 1.3f}, 0.1f, onMesh));
}

TEST(NavMeshBake, GeometryIsBakedWherePlacedAndOnlyFacesThatLookUpAreWalkableMirroredOrNot) {
    const std::array<Vector3, 4> square{{{-3, 0, -3}, {3, 0, -3}, {3, 0, 3}, {-3, 0, 3}}};
    // Clockwise seen from above, then the same square the other way round.
    const std::array<std::uint32_t, 6> upward{0, 3, 2, 0, 2, 1};
    const std::array<std::uint32_t, 6> downward{0, 1, 2, 0, 2, 3};
    const engine::Matrix4 raised = fields::Placed({100, 5, 0});
    const engine::Matrix4 mirrored = glm::scale(raised, Vector3(-1, 1, 1));
    struct Case {
        const char* what;
        engine::Matrix4 placement;
        const std::array<std::uint32_t, 6>& indices;
        bool walkable;
    };
    const std::array<Case, 4> cases{{
        {"upward", raised, upward, true},
        {"downward", raised, downward, false},
        {"upward, mirrored", mirrored, upward, true},
        {"downward, mirrored", mirrored, downward, false},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        testing_support::TestWorld t;
        engine::Navigation navigation(t.world);
        NavMeshInput input;
        input.AddTriangles(c.placement, square, c.indices);
        EXPECT_EQ(navigation.Bake(input), c.walkable);
        Vector3 onMesh;
        EXPECT_EQ(navigation.SamplePosition({100, 5.3f, 0}, 0.5f, onMesh), c.walkable);
        if (c.walkable) EXPECT_NEAR(onMesh.y, 5, 0.15f);
        if (!c.walkable) EXPECT_EQ(log.CountErrors("nothing in the geometry is walkable"), 1);
    }

    // A mirrored box keeps its walkable top.
    testing_support::TestWorld t;
    engine::Navigation navigation(t.world);
    NavMeshInput input;
    input.AddBox(glm::scale(fields::Placed({0, -1, 0}), Vector3(-1, 1, -1)), {0, 0, 0}, {4, 1, 4});
    ASSERT_TRUE(navigation.Bake(input));
    Vector3 onMesh;
    ASSERT_TRUE(navigation.SamplePosition({0, 0, 0}, 0.5f, onMesh));
    EXPECT_NEAR(onMesh.y, 0, 0.15f);
}

TEST(NavMeshBake, AFailedBakeSaysWhyAndKeepsTheMeshThereWas) {
    testing_support::NavigationTestWorld w(testing_support::fields::WalledField());
    const int polygons = w.navigation.PolygonCount();
    testing_support::LogCapture log;
    EXPECT_FALSE(w.navigation.Bake(NavMeshInput()));
    EXPECT_EQ(log.CountErrors("navigation mesh not baked: there is no geometry to bake"), 1);
    EXPECT_TRUE(w.navigation.HasMesh());
    EXPECT_EQ(w.navigation.PolygonCount(), polygons);

    auto& agent = w.Agent("walker", {0, 0, -4});
    ASSERT_TRUE(agent.SetDestination({0, 0, 4}));
    w.RunWhileItHasAPath(agent);
    EXPECT_LT(w.Across(w.Where(agent), {0, 0, 4}), 0.1f);
}

}  // namespace
