/*
 * Turns rectangles in a graphic's local units into screen quads on the draw list. AddRect works
 * out corners and texture coordinates for AddQuad, which takes each corner through the world
 * matrix and the canvas, then attaches the clip rectangle without cutting anything.
 */
#include "engine/widgets/Graphic.h"

#include <cmath>
#include <optional>

#include "engine/scene/SceneObject.h"
#include "engine/widgets/Canvas.h"

namespace engine::ui {

// Compares exactly and by corner order, so a quad turned by 90 degrees does not count, while one
// turned by 180 can.
bool UiQuad::IsAxisAligned() const {
    const auto& c = corners;
    return c[0].position.y == c[1].position.y && c[2].position.y == c[3].position.y &&
           c[0].position.x == c[3].position.x && c[1].position.x == c[2].position.x;
}

MeshContext::MeshContext(UiSystem& system, const Rect& rect, const Matrix4& toWorld, const Canvas& canvas, float alpha,
                         const Vector4& clip, UiDrawList& out, const Graphic& source)
    : _system(system),
      _rect(rect),
      _toWorld(toWorld),
      _canvas(canvas),
      _alpha(alpha),
      _clip(clip),
      _out(out),
      _source(source) {
    // Pixels per unit measured at the rectangle's centre, along its own two sides.
    const Vector2 c = rect.Center();
    const auto screen = [&](float x, float y) { return _canvas.ToScreen(Vector3(_toWorld * Vector4(x, y, 0, 1))); };
    const std::optional<Vector2> p0 = screen(c.x, c.y);
    const std::optional<Vector2> px = screen(c.x + 1, c.y);
    const std::optional<Vector2> py = screen(c.x, c.y + 1);
    // If any of the three points has no screen position, _perUnit keeps its initial value.
    if (p0 && px && py) _perUnit = {glm::length(*px - *p0), glm::length(*py - *p0)};
}

void MeshContext::AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color,
                          std::shared_ptr<const Bitmap> texture, bool snap) {
    UiQuad quad;
    for (int i = 0; i < 4; ++i) {
        const std::optional<Vector2> s = _canvas.ToScreen(Vector3(_toWorld * Vector4(corners[i], 0, 1)));
        // One corner without a screen position drops the whole quad; nothing has reached the list
        // yet.
        if (!s) return;
        quad.corners[i] = {*s, uvs[i]};
    }
    if (snap) {
        // All corners move by the first one's rounding, which keeps size and shape: a first corner
        // at (10.4, 20.7) shifts the quad by (-0.4, 0.3).
        const Vector2 shift = glm::round(quad.corners[0].position) - quad.corners[0].position;
        for (UiVertex& v : quad.corners) v.position += shift;
    }
    quad.color = color;
    quad.texture = std::move(texture);
    quad.clip = _clip;
    quad.source = &_source;
    _out.quads.push_back(std::move(quad));
}

void MeshContext::AddRect(const Rect& rect, const Vector4& uv, const Color& color,
                          std::shared_ptr<const Bitmap> texture, bool snap) {
    const Vector2 lo = rect.min;
    const Vector2 hi = rect.Max();
    // uv holds left, top, right, bottom with v counted from the top row, so the lower corners take
    // uv.w and the upper ones uv.y.
    AddQuad({lo, Vector2(hi.x, lo.y), hi, Vector2(lo.x, hi.y)},
            {Vector2(uv.x, uv.w), Vector2(uv.z, uv.w), Vector2(uv.z, uv.y), Vector2(uv.x, uv.y)}, color,
            std::move(texture), snap);
}

Color Graphic::DrawnColor() const {
    return {_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b, _color.a * _stateTint.a};
}

RectTransform& Graphic::GetRectTransform() const { return RectTransform::Of(Object()); }

void Graphic::OnWake() { RectTransform::Of(Object()); }

}  // namespace engine::ui
