#pragma once

#include <vector>

#include "engine/base/Maths.h"

namespace engine {

class Texture;

// Flat quads drawn over the 3D scene in screen pixels (from the bottom left), in the order given, blended by alpha.
class OverlayCanvas {
public:
    struct Quad {
        Vector4 rect;  // x, y, width, height in pixels
        Vector4 uv;    // u0, v0 (bottom left corner), u1, v1 (top right)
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
        _quads.push_back({rect, uv, color, texture});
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
