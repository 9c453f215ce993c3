/*
 * Fixes the conventions that rotations and angles keep to, in degrees, by turning axis vectors and
 * comparing the results within a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/base/Maths.h"

namespace {

using engine::Vector3;
namespace M = engine::Maths;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Maths, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    ExpectNear(M::FromEuler({90, 0, 0}) * M::Forward, {0, -1, 0});
    ExpectNear(M::FromEuler({0, 90, 0}) * M::Forward, {1, 0, 0});
    ExpectNear(M::FromEuler({0, 0, 90}) * M::Right, {0, 1, 0});
}

TEST(Maths, EulerAnglesReadBackInZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {-10, -20, -30}, {45, 350, 5}, {0, 180, 0}};
    for (const Vector3& degrees : cases) {
        const Vector3 back = M::ToEuler(M::FromEuler(degrees));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Different triples can describe the same turn, so the rotations are compared and not the
        // angles; -10 may read back as 350.
        const float angle = M::Angle(M::FromEuler(back), M::FromEuler(degrees));
        EXPECT_LT(angle, 0.01f) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
}

TEST(Maths, LookRotationPointsForwardAlongTheDirection) {
    ExpectNear(M::LookRotation({1, 0, 0}) * M::Forward, {1, 0, 0});
    ExpectNear(M::LookRotation({0, 0, -1}) * M::Up, {0, 1, 0});
    // Straight down is parallel to the up axis, which leaves the roll open, so the forward axis
    // alone is checked.
    ExpectNear(M::LookRotation({0, -1, 0}) * M::Forward, {0, -1, 0});
}

TEST(Maths, AnglesBlendByTheShortestWay) {
    // 10 - 350 is -340, and adding a whole turn gives 20.
    EXPECT_FLOAT_EQ(M::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(M::DeltaAngle(10, 350), -20);
}

}  // namespace
