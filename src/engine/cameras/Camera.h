#pragma once

#include <array>

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

template <class T>
class Fields;

struct Ray {
    Vector3 origin{0};
    Vector3 direction{0, 0, 1};
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane n·x + d = 0 with n pointing inwards (for frustum planes).
struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0;
    float SignedDistance(const Vector3& point) const { return glm::dot(normal, point) + distance; }
};

// The six planes of the volume a view-projection matrix maps into clip space: left, right, bottom, top, near, far.
std::array<Plane, 6> FrustumPlanesOf(const Matrix4& viewProjection);

// A perspective camera looking along its transform's forward (z). Screen positions are pixels from the bottom left
// of the world's screen; its viewport is the normalised rectangle of the screen it draws into.
class Camera : public Component {
public:
    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float NearClip() const { return _nearClip; }
    float FarClip() const { return _farClip; }
    void SetClipPlanes(float nearClip, float farClip) {
        _nearClip = nearClip;
        _farClip = farClip;
    }
    // Cameras with a higher depth draw later (on top).
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Layers drawn by this camera, one bit per layer.
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    // Normalised viewport: x, y, width, height in [0, 1] of the screen.
    const Vector4& Viewport() const { return _viewport; }
    void SetViewport(const Vector4& viewport) { _viewport = viewport; }

    // The viewport in pixels (x, y, width, height) on the world's current screen.
    Vector4 PixelRect() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // The ray from the camera through a screen pixel.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;
    // Pixels from the bottom left of the screen in x and y; z is the distance in front of the camera (negative
    // behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // Left, right, bottom, top, near, far; normals point inwards.
    std::array<Plane, 6> FrustumPlanes() const;

    static void Describe(Fields<Camera>& fields);

    // The camera of the object tagged "MainCamera", the one that draws the scene; null without one.
    static Camera* Main(const World& world);

private:
    float _fieldOfView = 60;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    float _depth = 0;
    std::uint32_t _cullingMask = 0xffffffffu;
    Vector4 _viewport{0, 0, 1, 1};
};

}  // namespace engine
