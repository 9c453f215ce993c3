#pragma once

#include "engine/base/Maths.h"

namespace engine {
class Transform;
}

namespace game {

// Per-frame turning operations: each call turns a transform's world rotation a little toward a goal orientation, so a
// caller invokes one of them once per frame while it wants to face something.
//
// Goals. The target forms only ever yaw toward the point: the height difference is dropped, and a point straight
// above or below gives the identity rotation. The direction forms look along the direction (with world up or the
// given up vector) and leave the rotation alone when the direction is too short to have one (squared length below
// 1e-10).
//
// Rules. Smooth: the normalised linear interpolation toward the goal by the factor clamped to [0, 1], so a constant
// factor closes about that fraction of the remaining turn on each call and never quite arrives. Step: the factor is
// degrees per call; the turn is at most that, and lands exactly on the goal when less remains.
namespace TransformExtensions {

void LookToTarget(engine::Transform& transform, const engine::Vector3& target, float rotationSpeed);
void LookTargetSmooth(engine::Transform& transform, const engine::Vector3& target, float rotationSpeed);

void LookInDirection(engine::Transform& transform, const engine::Vector3& direction, float rotationSpeed);
void LookInDirection(engine::Transform& transform, const engine::Vector3& direction, const engine::Vector3& up,
                     float rotationSpeed);
void LookInDirectionSmooth(engine::Transform& transform, const engine::Vector3& direction, float rotationSpeed);
void LookInDirectionSmooth(engine::Transform& transform, const engine::Vector3& direction, const engine::Vector3& up,
                           float rotationSpeed);

// The two rules on their own. Both take the short way round, whatever the signs of the two quaternions.
engine::Quaternion SmoothTowards(const engine::Quaternion& from, const engine::Quaternion& to, float factor);
engine::Quaternion StepTowards(const engine::Quaternion& from, const engine::Quaternion& to, float maxDegrees);

}  // namespace TransformExtensions

}  // namespace game
