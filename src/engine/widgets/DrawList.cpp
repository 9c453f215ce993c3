#include "engine/widgets/DrawList.h"

namespace engine::ui {
namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of a convex polygon on the inner side of one clip edge: axis 0 or 1, keeping values above
// (sign 1) or below (sign -1) the limit.
std::vector<UiVertex> ClipEdge(const std::vector<UiVertex>& in, int axis, float limit, float sign) {
    std::vector<UiVertex> out;
    const auto inside = [&](const UiVertex& v) { return (v.position[axis] - limit) * sign >= 0; };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const UiVertex& a = in[i];
        const UiVertex& b = in[(i + 1) % in.size()];
        if (inside(a)) out.push_back(a);
        if (inside(a) != inside(b)) {
            const float t = (limit - a.position[axis]) / (b.position[axis] - a.position[axis]);
            out.push_back(Between(a, b, t));
        }
    }
    return out;
}

}  // namespace

std::vector<std::array<UiVertex, 4>> ClippedCorners(const UiQuad& quad) {
    if (!quad.HasClip()) return {quad.corners};
    const Vector4& c = quad.clip;
    bool inside = true;
    for (const UiVertex& v : quad.corners)
        inside = inside && v.position.x >= c.x && v.position.y >= c.y && v.position.x <= c.x + c.z &&
                 v.position.y <= c.y + c.w;
    if (inside) return {quad.corners};
    std::vector<UiVertex> polygon(quad.corners.begin(), quad.corners.end());
    polygon = ClipEdge(polygon, 0, c.x, 1);
    polygon = ClipEdge(polygon, 0, c.x + c.z, -1);
    polygon = ClipEdge(polygon, 1, c.y, 1);
    polygon = ClipEdge(polygon, 1, c.y + c.w, -1);
    std::vector<std::array<UiVertex, 4>> parts;
    // A fan from the first corner, two triangles to a quad: (0, i, i+1) and (0, i+1, i+2) are the quad's own halves.
    for (std::size_t i = 1; i + 1 < polygon.size(); i += 2) {
        const std::size_t last = std::min(i + 2, polygon.size() - 1);
        parts.push_back({polygon[0], polygon[i], polygon[i + 1], polygon[last]});
    }
    return parts;
}

}  // namespace engine::ui
