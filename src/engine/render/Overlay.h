#pragma once

#include <array>
#include <vector>

#include "engine/base/Maths.h"

namespace engine {

class Texture;

// Flat quads drawn over the 3D scene in screen pixels (from the bottom left), in the order given, blended by alpha.
class OverlayCanvas {
public:
    // Corners bottom left, bottom right, top right, top left in pixels, each with its texture coordinate; a
    // triangle repeats its last corner.
    struct Quad {
        std::array<Vector2, 4> corners;
        std::array<Vector2, 4> uvs;
        Color color;
        const Texture* texture;
    };

    OverlayCanvas(int width, int height) : _width(width), _height(height) {}
    int Width() const { return _width; }
    int Height() const { return _height; }

    // A rectangle in plain colour, or the texture tinted by the colour. Textures' rows run from the top, so the
    // default uv shows a texture upright.
    void Draw(const Vector4& rect, const Color& color, const Texture* texture = nullptr,
              const Vector4& uv = {0, 1, 1, 0}) {
        const Vector2 lo(rect.x, rect.y);
        const Vector2 hi(rect.x + rect.z, rect.y + rect.w);
        _quads.push_back({{lo, Vector2(hi.x, lo.y), hi, Vector2(lo.x, hi.y)},
                          {Vector2(uv.x, uv.y), Vector2(uv.z, uv.y), Vector2(uv.z, uv.w), Vector2(uv.x, uv.w)},
                          color,
                          texture});
    }
    // Any four-cornered shape (turned, sheared, seen in perspective), or a triangle.
    void DrawQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color,
                  const Texture* texture = nullptr) {
        _quads.push_back({corners, uvs, color, texture});
    }
    const std::vector<Quad>& Quads() const { return _quads; }
    void Clear() { _quads.clear(); }

private:
    int _width;
    int _height;
    std::vector<Quad> _quads;
};

// A pass drawn after every camera's 3D scene, over the whole screen: the widgets draw the UI through one.
class IOverlayPass {
public:
    virtual ~IOverlayPass() = default;
    virtual void DrawOverlay(OverlayCanvas& canvas) = 0;
};

}  // namespace engine
