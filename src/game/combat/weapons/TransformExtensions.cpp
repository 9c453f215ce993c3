#include "game/combat/weapons/TransformExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace game::TransformExtensions {

namespace {

// Below this squared length a direction has no orientation to look along.
constexpr float MinDirectionSquared = 9.9999994e-11f;
// Nearer than this to the goal, by the absolute dot product, a step lands on it.
constexpr float SameRotationDot = 0.999999f;
constexpr float RadiansToDegrees = 57.29578f;

// The look rotation toward a point, flattened to a yaw.
engine::Quaternion YawToward(const engine::Transform& transform, const engine::Vector3& target) {
    engine::Vector3 d = target - transform.Position();
    const float length = glm::length(d);
    d = length > 1e-5f ? d / length : engine::Vector3(0);
    return engine::Maths::LookRotation({d.x, 0, d.z}, engine::Maths::Up);
}

bool HasDirection(const engine::Vector3& direction) { return glm::dot(direction, direction) >= MinDirectionSquared; }

}  // namespace

engine::Quaternion SmoothTowards(const engine::Quaternion& from, const engine::Quaternion& to, float factor) {
    const float t = std::clamp(factor, 0.0f, 1.0f);
    // q and -q are one rotation: blending toward the nearer sign keeps the turn short and never sums to zero.
    const engine::Quaternion goal = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(from * (1 - t) + goal * t);
}

engine::Quaternion StepTowards(const engine::Quaternion& from, const engine::Quaternion& to, float maxDegrees) {
    const float c = std::min(std::abs(glm::dot(from, to)), 1.0f);
    if (c > SameRotationDot) return to;
    const float angle = 2 * std::acos(c) * RadiansToDegrees;
    if (angle == 0) return to;
    const float fraction = maxDegrees / angle;
    // Less than a step remains: land on the goal itself, not on a rounded copy of it.
    if (fraction >= 1) return to;
    // glm's slerp takes the short way and, given a negative fraction, extrapolates along the same arc.
    return glm::slerp(from, to, fraction);
}

void LookToTarget(engine::Transform& transform, const engine::Vector3& target, float rotationSpeed) {
    transform.SetRotation(StepTowards(transform.Rotation(), YawToward(transform, target), rotationSpeed));
}

void LookTargetSmooth(engine::Transform& transform, const engine::Vector3& target, float rotationSpeed) {
    transform.SetRotation(SmoothTowards(transform.Rotation(), YawToward(transform, target), rotationSpeed));
}

void LookInDirection(engine::Transform& transform, const engine::Vector3& direction, float rotationSpeed) {
    LookInDirection(transform, direction, engine::Maths::Up, rotationSpeed);
}

void LookInDirection(engine::Transform& transform, const engine::Vector3& direction, const engine::Vector3& up,
                     float rotationSpeed) {
    if (!HasDirection(direction)) return;
    transform.SetRotation(StepTowards(transform.Rotation(), engine::Maths::LookRotation(direction, up), rotationSpeed));
}

void LookInDirectionSmooth(engine::Transform& transform, const engine::Vector3& direction, float rotationSpeed) {
    LookInDirectionSmooth(transform, direction, engine::Maths::Up, rotationSpeed);
}

void LookInDirectionSmooth(engine::Transform& transform, const engine::Vector3& direction, const engine::Vector3& up,
                           float rotationSpeed) {
    if (!HasDirection(direction)) return;
    transform.SetRotation(
        SmoothTowards(transform.Rotation(), engine::Maths::LookRotation(direction, up), rotationSpeed));
}

}  // namespace game::TransformExtensions
