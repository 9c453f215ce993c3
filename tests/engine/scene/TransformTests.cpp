/*
 * Checks how a transform's world placement is derived from its parent, and what reparenting
 * preserves. Objects come from a fresh TestWorld in each test, and vectors are compared with a
 * small tolerance because rotation leaves rounding errors.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using engine::Vector3;
using testing_support::TestWorld;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Transform, ChildPlacementFollowsItsParent) {
    TestWorld t;
    auto& parent = t.Make("parent").GetTransform();
    auto& child = t.Make("child", &parent).GetTransform();
    child.SetLocalPosition({0, 0, 2});
    parent.SetPosition({1, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    // The quarter turn about y carries local +z to world +x, so the local offset (0, 0, 2) becomes
    // (2, 0, 0) and is added to the parent's (1, 0, 0).
    ExpectNear(child.Position(), {3, 0, 0});
    ExpectNear(child.Forward(), {1, 0, 0});
    ExpectNear(child.InverseTransformPoint(child.Position()), {0, 0, 0});
}

TEST(Transform, ReparentingKeepsTheWorldPlacementWhenAsked) {
    TestWorld t;
    auto& a = t.Make("a").GetTransform();
    auto& b = t.Make("b").GetTransform();
    auto& c = t.Make("c").GetTransform();
    a.SetPosition({5, 0, 0});
    c.SetPosition({1, 2, 3});
    c.SetParent(&a, true);
    ExpectNear(c.Position(), {1, 2, 3});
    // The local position absorbs the new parent's offset: 1 - 5 = -4.
    ExpectNear(c.LocalPosition(), {-4, 2, 3});
    c.SetParent(&b, false);
    // Without keeping the world placement the local position stays, and under b, which was never
    // moved, it equals the world position.
    ExpectNear(c.Position(), {-4, 2, 3});
    EXPECT_EQ(a.Find("c"), nullptr);
    EXPECT_EQ(b.Find("c"), &c);
}

TEST(Transform, AnObjectThatLosesItsParentStaysInItsScene) {
    TestWorld t;
    auto& parent = t.Make("parent").GetTransform();
    auto& child = t.Make("child", &parent).GetTransform();
    child.SetParent(nullptr);
    EXPECT_EQ(&child.Object().GetScene(), t.scene);
    // The child has become a root of the same scene.
    EXPECT_EQ(t.scene->FindRoot("child"), &child.Object());
}

}  // namespace
