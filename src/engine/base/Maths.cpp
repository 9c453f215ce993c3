/*
 * Converts between Euler degrees and quaternions, and measures and limits turns. Angles are
 * degrees at the interface and radians inside, and ToEuler and DeltaAngle rely on Repeat360 to
 * bring theirs into 0 up to but not including 360.
 */
#include "engine/base/Maths.h"

#include <algorithm>
#include <cmath>

namespace engine::Maths {

namespace {
constexpr float DegToRad = 3.14159265358979f / 180.0f;
constexpr float RadToDeg = 180.0f / 3.14159265358979f;
}  // namespace

Quaternion FromEuler(const Vector3& degrees) {
    const Quaternion qx = glm::angleAxis(degrees.x * DegToRad, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(degrees.y * DegToRad, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(degrees.z * DegToRad, Vector3(0, 0, 1));
    // Turns about z first, then x, then y; ToEuler reads its matrix entries for this same order.
    return qy * qx * qz;
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto r = [&](int row, int col) { return m[col][row]; };
    const float sx = std::clamp(-r(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y = 0;
    float z = 0;
    // With x near 90 or -90 degrees, y and z turn about the same axis and cannot be told apart.
    // All of the turn then goes to y: (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(r(0, 2), r(2, 2));
        z = std::atan2(r(1, 0), r(1, 1));
    } else {
        y = std::atan2(-r(2, 0), r(0, 0));
    }
    return {Repeat360(x * RadToDeg), Repeat360(y * RadToDeg), Repeat360(z * RadToDeg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) return Quaternion(1, 0, 0, 0);
    const Vector3 z = forward / length;
    Vector3 x = glm::cross(up, z);
    // An up along forward gives no sideways axis, so another is picked that is not parallel to it.
    if (glm::length(x) < 1e-6f) x = glm::cross(std::abs(z.y) < 0.99f ? Up : Right, z);
    x = glm::normalize(x);
    const Vector3 y = glm::cross(z, x);
    return glm::quat_cast(glm::mat3(x, y, z));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The cap keeps
    // rounding above 1 from making acos return NaN.
    const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * RadToDeg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= 1e-4f) return to;
    // With 90 degrees to go and at most 30 allowed, moves a third of the way; the cap at 1
    // prevents overshooting.
    return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float DeltaAngle(float from, float to) {
    float d = Repeat360(to - from);
    // Takes the shorter way: from 350 to 10 gives 20, and from 10 to 350 gives -20. A half turn
    // stays 180.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

}  // namespace engine::Maths
