/*
 * Loads pictures by source name and hands out shared bitmaps. Find reads a file on first use and
 * remembers its size; a raster's one bitmap then serves every size, while an SVG is drawn and kept
 * per rounded size. EndFrame advances the frame count that Get stamps on entries and erases the
 * stale ones.
 */
#include "engine/widgets/SpriteCache.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace engine::ui {
namespace {

bool IsSvg(const std::string& source) {
    std::string ext = std::filesystem::path(source).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

}  // namespace

SpriteCache::SpriteCache(std::filesystem::path folder) : _folder(std::move(folder)) {}
SpriteCache::~SpriteCache() = default;

int SpriteCache::Step(int pixels) {
    // Sizes up to 64 stay exact. Above that the step is a 32nd of the size, rounded up: 205 has
    // step 7 and becomes 210, as does 204.
    if (pixels <= 64) return std::max(pixels, 1);
    const int step = (pixels + 31) / 32;
    return (pixels + step - 1) / step * step;
}

SpriteCache::Source& SpriteCache::Find(const std::string& source) {
    Source& s = _sources[source];
    if (s.read) return s;
    // Marked before loading, so a failed read is remembered too: the size stays zero and Get
    // returns null without opening the file again.
    s.read = true;
    const std::filesystem::path path = _folder / source;
    s.vector = IsSvg(source);
    std::shared_ptr<const Bitmap> natural;
    try {
        natural = std::make_shared<const Bitmap>(s.vector ? LoadSvg(path, 0, 0) : LoadImage(path));
    } catch (const std::runtime_error& e) {
        Log::Error("{}", e.what());
        return s;
    }
    s.size = {static_cast<float>(natural->width), static_cast<float>(natural->height)};
    if (!s.vector) s.raster = std::move(natural);
    return s;
}

Vector2 SpriteCache::NaturalSize(const std::string& source) { return Find(source).size; }

std::shared_ptr<const Bitmap> SpriteCache::Get(const std::string& source, int width, int height) {
    Source& s = Find(source);
    if (s.size.x <= 0 || s.size.y <= 0) return nullptr;
    if (!s.vector) return s.raster;
    // The size that fits the box with the picture's proportions, rounded up to the cache's step.
    const float scale =
        std::min(static_cast<float>(std::max(width, 1)) / s.size.x, static_cast<float>(std::max(height, 1)) / s.size.y);
    // The 0.01 absorbs float error, so that a product just above 100 does not become 101.
    const int w = Step(static_cast<int>(std::ceil(s.size.x * scale - 0.01f)));
    const int h = Step(static_cast<int>(std::ceil(s.size.y * scale - 0.01f)));
    Entry& entry = _bitmaps[{source, w, h}];
    entry.lastUse = _frame;
    if (!entry.bitmap) {
        try {
            entry.bitmap = std::make_shared<const Bitmap>(LoadSvg(_folder / source, w, h));
        } catch (const std::runtime_error& e) {
            Log::Error("{}", e.what());
        }
        ++_rasterised;
    }
    return entry.bitmap;
}

void SpriteCache::EndFrame(int frames) {
    ++_frame;
    // With 300 frames, an entry last used at count 10 survives count 310 and goes at 311; a caller
    // still holding its shared_ptr keeps the bitmap.
    std::erase_if(_bitmaps, [&](const auto& item) { return item.second.lastUse + frames < _frame; });
}

}  // namespace engine::ui
