/*
 * Checks that a camera's projection, its rays through screen points and its frustum planes
 * describe the same view, once from a moved and turned pose and once from the default one.
 */
#include <gtest/gtest.h>

#include "engine/cameras/Camera.h"
#include "support/TestWorld.h"

namespace {

TEST(Camera, ScreenPointsAndRaysAgree) {
    testing_support::TestWorld t;
    auto& object = t.Make("camera");
    auto& camera = object.AddComponent<engine::Camera>();
    object.GetTransform().SetPosition({1, 2, -10});
    object.GetTransform().SetEulerAngles({10, 30, 0});
    const engine::Vector3 target{3, 1, 5};
    const engine::Vector3 screen = camera.WorldToScreenPoint(target);
    EXPECT_GT(screen.z, 0);
    const engine::Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    // Measured from the ray's own origin, so the check holds wherever along the line of sight the
    // ray starts.
    const engine::Vector3 toTarget = glm::normalize(target - ray.origin);
    EXPECT_GT(glm::dot(toTarget, ray.direction), 0.99999f);
}

TEST(Camera, TheScreenCentreLooksForwardAndTheFrustumHoldsWhatIsInView) {
    testing_support::TestWorld t;
    auto& camera = t.Make("camera").AddComponent<engine::Camera>();
    const engine::Ray ray = camera.ScreenPointToRay({640, 360});
    EXPECT_NEAR(ray.direction.z, 1, 1e-5f);
    const auto planes = camera.FrustumPlanes();
    // The planes face inwards: a point is in view when its signed distance to none of them is
    // negative.
    auto inside = [&](const engine::Vector3& p) {
        for (const auto& plane : planes)
            if (plane.SignedDistance(p) < 0) return false;
        return true;
    };
    EXPECT_TRUE(inside({0, 0, 10}));
    EXPECT_FALSE(inside({0, 0, -10}));
    EXPECT_FALSE(inside({100, 0, 10}));
    // Straight ahead, but beyond the far plane.
    EXPECT_FALSE(inside({0, 0, 2000}));
}

}  // namespace
