/*
 * Converts between world space and screen pixels for a perspective camera, and derives its frustum
 * planes. Results are computed on each call from the transform, the lens settings and the world's
 * current screen, so nothing needs refreshing after a move or a resize. PixelRect underlies
 * Aspect, which shapes both the projection and the two point conversions.
 */
#include "engine/cameras/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

Vector4 Camera::PixelRect() const {
    const Screen& screen = GetWorld().GetScreen();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    return {_viewport.x * w, _viewport.y * h, _viewport.z * w, _viewport.w * h};
}

float Camera::Aspect() const {
    const Vector4 rect = PixelRect();
    // A viewport without height counts as square, which keeps the division and the projection
    // finite.
    return rect.w > 0 ? rect.z / rect.w : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    // Left-handed view space: x right, y up, z forward.
    const Transform& t = GetTransform();
    // Undoes the camera's placement in reverse: the matrix on the right acts first, moving the
    // camera to the origin, then the inverse rotation turns the world. The transform's scale plays
    // no part.
    const Matrix4 rotation = glm::mat4_cast(glm::inverse(t.Rotation()));
    return rotation * glm::translate(Matrix4(1), -t.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _nearClip, _farClip);
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    const Vector4 rect = PixelRect();
    // Maps the viewport to [-1, 1]: with x 0 and width 800, pixel 600 gives 600 / 800 * 2 - 1 =
    // 0.5. An empty viewport gives the centre.
    const float nx = rect.z > 0 ? (screenPoint.x - rect.x) / rect.z * 2.0f - 1.0f : 0.0f;
    const float ny = rect.w > 0 ? (screenPoint.y - rect.y) / rect.w * 2.0f - 1.0f : 0.0f;
    const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    const Vector3 local{nx * tanHalf * Aspect(), ny * tanHalf, 1.0f};
    const Transform& t = GetTransform();
    Ray ray;
    ray.direction = glm::normalize(t.Rotation() * local);
    ray.origin = t.Position() + ray.direction * (_nearClip / glm::length(local));
    return ray;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    const Transform& t = GetTransform();
    const Vector3 local = glm::inverse(t.Rotation()) * (world - t.Position());
    const Vector4 rect = PixelRect();
    const float tanHalf = std::tan(glm::radians(_fieldOfView) * 0.5f);
    const float z = local.z;
    // Keeps the divisions below from hitting zero, while the returned z stays unchanged. Behind
    // the camera the negative divisor mirrors x and y, so callers need the sign of z.
    const float safeZ = std::abs(z) < 1e-6f ? 1e-6f : z;
    const float nx = local.x / (safeZ * tanHalf * Aspect());
    const float ny = local.y / (safeZ * tanHalf);
    return {rect.x + (nx + 1.0f) * 0.5f * rect.z, rect.y + (ny + 1.0f) * 0.5f * rect.w, z};
}

std::array<Plane, 6> FrustumPlanesOf(const Matrix4& viewProjection) {
    // Gribb-Hartmann extraction from the view-projection matrix (rows of the clip transform).
    const Matrix4& m = viewProjection;
    auto row = [&](int r) { return Vector4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // A clip-space point is inside when -w <= x <= w, so w + x >= 0 is the left plane and w - x >=
    // 0 the right; y and z follow alike. The near plane r3 + r2 relies on the -1 to 1 depth range
    // that ProjectionMatrix produces.
    const Vector4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const Vector3 n(raw[i]);
        const float length = glm::length(n);
        planes[i].normal = n / length;
        // Scaled by the same length as the normal, so that SignedDistance gives true world units.
        planes[i].distance = raw[i].w / length;
    }
    return planes;
}

std::array<Plane, 6> Camera::FrustumPlanes() const { return FrustumPlanesOf(ViewProjection()); }

Camera* Camera::Main(const World& world) {
    SceneObject* object = world.FindWithTag("MainCamera");
    return object ? object->GetComponent<Camera>() : nullptr;
}

}  // namespace engine
