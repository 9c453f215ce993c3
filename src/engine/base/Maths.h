#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Space: left-handed, x right, y up, z forward; a unit is a metre. Euler angles are degrees applied z, then x, then
// y, and read back in [0, 360); positive pitch looks down, positive yaw turns right.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

// An axis-aligned box given by its centre and its full size along each axis.
struct Bounds {
    Vector3 center{0};
    Vector3 size{0};
    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }
    bool Contains(const Vector3& point) const {
        return glm::all(glm::greaterThanEqual(point, Min())) && glm::all(glm::lessThanEqual(point, Max()));
    }
    bool operator==(const Bounds&) const = default;
};

namespace Maths {
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Right{1, 0, 0};

// The rotation for Euler angles in degrees (x pitch, y yaw, z roll), applied z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360).
Vector3 ToEuler(const Quaternion& rotation);
// Rotation that looks along `forward` with `up` as the up hint (left-handed: z is forward).
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up);
// Rotates from `from` towards `to` by at most `maxDegrees`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
float Angle(const Quaternion& a, const Quaternion& b);
// An angle in degrees into [0, 360).
float Repeat360(float degrees);
// The shortest signed difference from `from` to `to` in degrees, in (-180, 180].
float DeltaAngle(float from, float to);
}  // namespace Maths

}  // namespace engine
