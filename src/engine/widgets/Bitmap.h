#pragma once

#include <cstdint>
#include <vector>

namespace engine::ui {

// An RGBA image made on the CPU for the interface (rasterised sprites and text), the first row at the top, alpha
// not premultiplied. Shared by the draw list and the caches that made it; never changed once handed out.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    std::uint8_t Alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

}  // namespace engine::ui
