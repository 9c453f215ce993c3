/*
 * Builds meshes from small hand-made models and checks their vertex and triangle counts, normals,
 * winding, bone numbers, colours and bounds. One mesh then goes to a SkinnedRenderer, whose
 * matrices are compared with the places its parts should take while the bone rests, turns and is
 * destroyed. Primitives come from a helper that sets the shape and segment count and leaves the
 * other fields at their defaults.
 */
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "support/TestWorld.h"

namespace {

using engine::Model;
using engine::Primitive;
using engine::PrimitiveShape;
using engine::Vector3;

Primitive Shape(PrimitiveShape shape, int segments = 8) {
    Primitive p;
    p.shape = shape;
    p.segments = segments;
    return p;
}

// Every face is flat, faces away from its primitive's centre, and is wound clockwise seen from the front.
void ExpectFlatOutwardFaces(const engine::Mesh& mesh, const Vector3& center) {
    const auto& v = mesh.Vertices();
    const auto& idx = mesh.Indices();
    for (std::size_t i = 0; i < idx.size(); i += 3) {
        const auto& a = v[idx[i]];
        const auto& b = v[idx[i + 1]];
        const auto& c = v[idx[i + 2]];
        EXPECT_NEAR(glm::length(a.normal), 1, 1e-4f);
        // The normals are compared exactly, so corners cannot be shared between faces that point
        // different ways: a box needs 6 x 4 = 24 vertices, not 8.
        EXPECT_EQ(a.normal, b.normal);
        EXPECT_EQ(a.normal, c.normal);
        // Swapping b and c would flip the sign of the dot product below, and a triangle without
        // area would make it zero; both fail the check.
        const Vector3 winding = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_GT(glm::dot(winding, a.normal), 0) << "triangle " << i / 3;
        EXPECT_GT(glm::dot((a.position + b.position + c.position) / 3.0f - center, a.normal), 0)
            << "triangle " << i / 3;
    }
}

TEST(MeshBuilder, GivesEachShapeItsFlatFacesWithOutwardNormals) {
    // The wedge has two triangles and three quads: 2 x 3 + 3 x 4 = 18 vertices and 2 + 6 = 8
    // triangles. The sphere has 16 triangles at the poles and 16 quads between them: 48 + 64 = 112
    // vertices and 16 + 32 = 48 triangles.
    struct Case {
        PrimitiveShape shape;
        std::size_t vertices;
        std::size_t triangles;
    };
    // With 8 segments: a cylinder has 8 side quads and two octagons, a cone 8 sides and one octagon, a sphere 4
    // rings of which the two at the poles are triangles.
    const Case cases[] = {
        {PrimitiveShape::Box, 24, 12},  {PrimitiveShape::Wedge, 18, 8},    {PrimitiveShape::Cylinder, 48, 28},
        {PrimitiveShape::Cone, 32, 14}, {PrimitiveShape::Sphere, 112, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        Model model;
        Primitive p = Shape(c.shape);
        p.position = {1, 2, 3};
        p.rotation = {10, 30, 0};
        p.size = {2, 1, 3};
        model.primitives.push_back(p);
        const auto mesh = engine::BuildMesh(model);
        EXPECT_EQ(mesh->VertexCount(), c.vertices);
        EXPECT_EQ(mesh->TriangleCount(), c.triangles);
        ExpectFlatOutwardFaces(*mesh, p.position);
    }
}

TEST(MeshBuilder, MergesPrimitivesWithTheirColoursBonesAndBounds) {
    Model model;
    model.bones = {{"Body", "", {0, 1, 0}}, {"Head", "Body", {0, 2, 0}}};
    Primitive legs = Shape(PrimitiveShape::Box);
    legs.color = {1, 0, 0, 1};
    Primitive body = Shape(PrimitiveShape::Box);
    body.position = {0, 1.5f, 0};
    body.bone = "Body";
    Primitive head = Shape(PrimitiveShape::Sphere);
    head.position = {0, 2.5f, 0};
    head.bone = "Head";
    head.color = {0, 0, 1, 1};
    model.primitives = {legs, body, head};
    const auto mesh = engine::BuildMesh(model);

    ASSERT_EQ(mesh->VertexCount(), 24u + 24u + 112u);
    EXPECT_EQ(mesh->BoneNames(), (std::vector<std::string>{"Body", "Head"}));
    for (std::size_t i = 0; i < mesh->VertexCount(); ++i) {
        const auto& v = mesh->Vertices()[i];
        // Number 0 stands for primitives without a bone, so the names count from 1 and Head is 2.
        // The ranges follow the order of the primitives.
        const std::uint32_t bone = i < 24 ? 0 : i < 48 ? 1 : 2;
        ASSERT_EQ(v.bone, bone) << "vertex " << i;
        if (i < 24) EXPECT_EQ(v.color, (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
        if (i >= 48) EXPECT_EQ(v.color, (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
    }
    EXPECT_NEAR(mesh->LocalBounds().min.y, -0.5f, 1e-5f);
    // The head's centre at 2.5 plus half its height gives 3.0. Primitive positions are thus
    // already in model space; adding the Head bone's 2 would give 5.0.
    EXPECT_NEAR(mesh->LocalBounds().max.y, 3.0f, 1e-5f);
}

TEST(MeshBuilder, RefusesBonesItCannotPlace) {
    auto build = [](std::vector<engine::ModelBone> bones, std::string primitiveBone) {
        Model model;
        model.bones = std::move(bones);
        Primitive p = Shape(PrimitiveShape::Box);
        p.bone = std::move(primitiveBone);
        model.primitives.push_back(p);
        return engine::BuildMesh(model);
    };
    // A bone name must exist, parents must come before their children, and names must be unique.
    // The last case keeps these rules.
    EXPECT_THROW(build({}, "Arm"), engine::ModelError);
    EXPECT_THROW(build({{"Arm", "Body", {}}, {"Body", "", {}}}, ""), engine::ModelError);  // parent listed after
    EXPECT_THROW(build({{"Arm", "", {}}, {"Arm", "", {}}}, ""), engine::ModelError);
    EXPECT_NO_THROW(build({{"Body", "", {}}, {"Arm", "Body", {}}}, "Arm"));
}

TEST(SkinnedRenderer, DrawsTheMeshAsBuiltWhenItsBonesRestAndMovesPartsWithTheirBones) {
    testing_support::TestWorld t;
    Model model;
    model.bones = {{"Arm", "", {1, 1, 0}}};
    Primitive arm = Shape(PrimitiveShape::Box);
    arm.position = {1.5f, 1, 0};
    arm.bone = "Arm";
    model.primitives = {Shape(PrimitiveShape::Box), arm};
    auto& root = t.Make("figure");
    root.GetTransform().SetPosition({10, 0, 0});
    // The object has the name and the place of the model's bone, so at rest the arm's matrix moves
    // points just as the root's does.
    auto& bone = t.Make("Arm", &root.GetTransform());
    bone.GetTransform().SetLocalPosition({1, 1, 0});
    auto& skinned = root.AddComponent<engine::SkinnedRenderer>();
    skinned.SetSharedMesh(engine::BuildMesh(model));
    skinned.FindBones(root.GetTransform());

    std::vector<engine::Matrix4> bones;
    skinned.BoneMatrices(bones);
    ASSERT_EQ(bones.size(), 2u);
    const auto at = [&](std::uint32_t b, Vector3 p) { return Vector3(bones[b] * engine::Vector4(p, 1)); };
    EXPECT_NEAR(glm::distance(at(1, {1.5f, 1, 0}), Vector3(11.5f, 1, 0)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(at(0, {0, 0, 0}), Vector3(10, 0, 0)), 0, 1e-5f);

    bone.GetTransform().SetLocalEulerAngles({0, 0, 90});  // the arm turns a quarter about its pivot
    skinned.BoneMatrices(bones);
    // The point lies 0.5 to the side of the pivot, which is at (11, 1, 0) in the world. A quarter
    // turn puts it at x = 11 and 0.5 above or below; the check takes either.
    const Vector3 turned = at(1, {1.5f, 1, 0});
    EXPECT_NEAR(turned.x, 11, 1e-5f);
    EXPECT_NEAR(std::abs(turned.y - 1), 0.5f, 1e-5f);

    bone.Destroy();  // a part whose bone is gone stays with the renderer
    // No step runs in between, so the lost bone must be noticed at once.
    skinned.BoneMatrices(bones);
    EXPECT_NEAR(glm::distance(at(1, {1.5f, 1, 0}), Vector3(11.5f, 1, 0)), 0, 1e-5f);
}

}  // namespace
