/*
 * Screen geometry for the tree walk and the raycast: rectangles are projected to four screen
 * points, masks narrow a clip, and points are tested against both. A clip is x, y, width and
 * height, where a negative width means no clip at all. ScreenToLocal goes the other way, from a
 * screen point back into a rectangle's own space.
 */
#include "engine/widgets/UiWalk.h"

#include <algorithm>
#include <cmath>

#include "engine/cameras/Camera.h"

namespace engine::ui {
namespace {

float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// The point is inside when the three cross products do not differ in sign, so either winding works
// and edges count as inside. A triangle collapsed to a point gives three zeros and contains
// nothing.
bool TriangleContains(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p) {
    const float d1 = Cross(b - a, p - a);
    const float d2 = Cross(c - b, p - b);
    const float d3 = Cross(a - c, p - c);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
    const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive) && (negative || positive);
}

}  // namespace

std::optional<std::array<Vector2, 4>> ScreenCorners(const RectTransform& rect) {
    const Canvas* canvas = rect.RootCanvas();
    const std::array<Vector3, 4> world = rect.WorldCorners();
    std::array<Vector2, 4> screen;
    for (int i = 0; i < 4; ++i) {
        if (!canvas) {
            screen[i] = Vector2(world[i]);
            continue;
        }
        const std::optional<Vector2> s = canvas->ToScreen(world[i]);
        // One corner without a screen position drops the whole quad.
        if (!s) return std::nullopt;
        screen[i] = *s;
    }
    return screen;
}

Vector4 IntersectClip(const Vector4& outer, const std::array<Vector2, 4>& corners) {
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    if (outer.z >= 0) {
        lo = glm::max(lo, Vector2(outer.x, outer.y));
        hi = glm::min(hi, Vector2(outer.x + outer.z, outer.y + outer.w));
    }
    // Clamped because a negative width would read as no clip. A mask from 20 to 30 in an outer
    // clip from 0 to 10 gives lo 20 and hi 10, so the width becomes 0 and not -10.
    const Vector2 size = glm::max(hi - lo, Vector2(0));
    return {lo.x, lo.y, size.x, size.y};
}

bool ClipContains(const Vector4& clip, const Vector2& p) {
    return clip.z < 0 || (p.x >= clip.x && p.y >= clip.y && p.x <= clip.x + clip.z && p.y <= clip.y + clip.w);
}

bool QuadContains(const std::array<Vector2, 4>& q, const Vector2& p) {
    // Split along the diagonal from corner 0 to corner 2, so the corners must follow one another
    // around the quad.
    return TriangleContains(q[0], q[1], q[2], p) || TriangleContains(q[0], q[2], q[3], p);
}

std::optional<Vector2> ScreenToLocal(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera) {
    const Canvas* canvas = rect.RootCanvas();
    const Matrix4 m = rect.LocalToCanvasWorld();
    if (!canvas || canvas->IsScreenSpace()) {
        const Vector2 origin(m[3]);
        const Vector2 ex(m[0]);
        const Vector2 ey(m[1]);
        const float det = Cross(ex, ey);
        if (std::abs(det) < 1e-9f) return std::nullopt;
        const Vector2 d = screenPoint - origin;
        // Cramer's rule for d = x ex + y ey. With origin (100, 50), ex (2, 0), ey (0, 2) and the
        // point (110, 60), det is 4 and the result is (5, 5).
        return Vector2(Cross(d, ey) / det, Cross(ex, d) / det);
    }
    if (!camera) camera = canvas->EventCamera();
    if (!camera) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Vector3 origin(m[3]);
    const Vector3 ex(m[0]);
    const Vector3 ey(m[1]);
    const Vector3 normal = glm::cross(ex, ey);
    const float along = glm::dot(normal, ray.direction);
    // Near zero when the ray runs along the plane or the rectangle has collapsed, and the division
    // below would blow up.
    if (std::abs(along) < 1e-9f) return std::nullopt;
    const float t = glm::dot(normal, origin - ray.origin) / along;
    // The plane lies behind the start of the ray.
    if (t < 0) return std::nullopt;
    const Vector3 d = ray.GetPoint(t) - origin;
    // Solves d = x ex + y ey in the rectangle's plane, whose sides need not be at right angles.
    const float a = glm::dot(ex, ex), b = glm::dot(ex, ey), c = glm::dot(ey, ey);
    const float det = a * c - b * b;
    if (std::abs(det) < 1e-12f) return std::nullopt;
    const float px = glm::dot(d, ex), py = glm::dot(d, ey);
    return Vector2((px * c - py * b) / det, (py * a - px * b) / det);
}

}  // namespace engine::ui
