#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/widgets/Bitmap.h"

namespace engine::ui {

class Graphic;

// A corner of a quad: screen pixels from the bottom left, and the texture coordinate there (v from the top row).
struct UiVertex {
    Vector2 position{0};
    Vector2 uv{0};
};

// One textured, tinted quad of the interface. Corners go bottom left, bottom right, top right, top left of the
// quad's own rectangle; a triangle is a quad whose last two corners are equal. Quads are drawn in list order.
struct UiQuad {
    std::array<UiVertex, 4> corners;
    Color color;
    std::shared_ptr<const Bitmap> texture;  // null: plain colour
    // Only the part inside this screen rectangle (x, y, width, height) shows; a negative width means no clip.
    Vector4 clip{0, 0, -1, -1};
    const Graphic* source = nullptr;

    bool IsAxisAligned() const;
    bool HasClip() const { return clip.z >= 0; }
};

// The parts of a quad inside its clip rectangle, as quads (a triangle repeats its last corner); the quad itself
// when it has no clip or lies wholly inside it, nothing when it lies outside.
std::vector<std::array<UiVertex, 4>> ClippedCorners(const UiQuad& quad);

// Everything the interface draws in one frame, after the 3D scene, back to front.
struct UiDrawList {
    std::vector<UiQuad> quads;
    void Clear() { quads.clear(); }
};

}  // namespace engine::ui
