#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Maths.h"

namespace engine {

// The look of an effect quad's alpha across its texture coordinates when its material has no texture.
enum class EffectShape : std::uint8_t {
    Disc,  // a soft round spot (particles)
    Band,  // soft across v, full along u (trails)
    Solid,
};

// A corner of a camera-facing effect quad (particles, trails, sprites), in world space.
struct EffectVertex {
    Vector3 position{0};
    std::array<std::uint8_t, 4> color{255, 255, 255, 255};
    Vector2 uv{0};
};

// Quads written by effect renderers for one camera: four vertices each, in order around the quad.
struct EffectGeometry {
    std::vector<EffectVertex> vertices;
    EffectShape shape = EffectShape::Disc;

    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d,
              const std::array<std::uint8_t, 4>& color, const Vector4& uv = {0, 0, 1, 1}) {
        vertices.push_back({a, color, {uv.x, uv.y}});
        vertices.push_back({b, color, {uv.z, uv.y}});
        vertices.push_back({c, color, {uv.z, uv.w}});
        vertices.push_back({d, color, {uv.x, uv.w}});
    }
    std::size_t QuadCount() const { return vertices.size() / 4; }
};

// What an effect renderer needs to know of the camera it faces.
struct EffectView {
    Vector3 position{0};
    Vector3 right{1, 0, 0};
    Vector3 up{0, 1, 0};
    Vector3 forward{0, 0, 1};
};

}  // namespace engine
