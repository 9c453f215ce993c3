/*
 * Records where an object has been and builds a ribbon of quads through those places, turned
 * towards the camera. Record must run before WriteGeometry each frame, since it sets the head, the
 * clock and the points that drawing and bounds read. Points are kept newest first, so new ones
 * enter at the front and expired ones leave from the back.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace engine {

namespace {
Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void TrailRenderer::Record(double now) {
    _now = now;
    _head = GetTransform().Position();
    // With emitting off no points are added, but old ones still expire below, so the streak fades
    // out.
    if (emitting && (_points.empty() || glm::distance(_points.front().position, _head) >= minVertexDistance))
        _points.push_front({_head, now});
    while (!_points.empty() && now - _points.back().time > time) _points.pop_back();
}

void TrailRenderer::WriteGeometry(const EffectView& view, EffectGeometry& out) const {
    if (_points.empty()) return;
    // The ribbon runs from the live head through the recorded points, newest to oldest.
    std::vector<Point> line;
    line.reserve(_points.size() + 1);
    if (emitting) line.push_back({_head, _now});
    for (const Point& p : _points)
        if (line.empty() || glm::distance(line.back().position, p.position) > 1e-4f) line.push_back(p);
    // The edge function needs a neighbour for each point, so a single point cannot be drawn.
    if (line.size() < 2) return;
    // Keeps the division by the lifetime valid when time is zero.
    const float span = std::max(1e-4f, time);
    auto edge = [&](std::size_t i) {
        const Vector3 along =
            i + 1 < line.size() ? line[i + 1].position - line[i].position : line[i].position - line[i - 1].position;
        // The cross product is perpendicular to both the path and the line of sight, which turns
        // the ribbon's flat side to the camera. When the two are nearly parallel it has no usable
        // length, so view.right stands in.
        Vector3 side = glm::cross(along, line[i].position - view.position);
        const float length = glm::length(side);
        side = length > 1e-6f ? side / length : view.right;
        // Age as a share of the lifetime: 0.15 s of 0.3 s gives 0.5, and widths from 0.1 to 0 then
        // give a half width of 0.025.
        const float t = std::clamp(static_cast<float>(_now - line[i].time) / span, 0.0f, 1.0f);
        const float half = 0.5f * (startWidth + (endWidth - startWidth) * t);
        return std::pair{side * half, Lerp(startColor, endColor, t)};
    };
    auto [side0, color0] = edge(0);
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        auto [side1, color1] = edge(i + 1);
        // A quad takes one colour, so the fade advances in steps, one per segment.
        const Color mid = Lerp(color0, color1, 0.5f);
        const Vector3& a = line[i].position;
        const Vector3& b = line[i + 1].position;
        out.Quad(a - side0, b - side1, b + side1, a + side0, ToBytes(mid), {0, 0, 1, 1});
        // The next quad starts from this one's end edge, so neighbours meet without a gap.
        side0 = side1;
        color0 = color1;
    }
}

Aabb TrailRenderer::WorldBounds() const {
    Aabb b;
    for (const Point& p : _points) b.Encapsulate(p.position);
    if (!_points.empty()) b.Encapsulate(_head);
    // The box so far holds only the centre line, so it grows by the larger width to take in the
    // ribbon's edges.
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

void TrailRenderer::OnDisable() {
    // Otherwise enabling the object elsewhere could draw a streak from its old place.
    _points.clear();
    EffectRenderer::OnDisable();
}

}  // namespace engine
