#pragma once

#include <cstdint>

#include "engine/render/Texture.h"

namespace engine::ui {

// An RGBA image made on the CPU for the interface (rasterised sprites and text), the first row at the top, alpha
// not premultiplied. Shared by the draw list and the caches that made it; never changed once handed out.
using Bitmap = engine::Image;

inline bool IsEmpty(const Bitmap& bitmap) { return bitmap.width <= 0 || bitmap.height <= 0; }
inline std::uint8_t AlphaAt(const Bitmap& bitmap, int x, int y) {
    return bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4 + 3];
}

}  // namespace engine::ui
