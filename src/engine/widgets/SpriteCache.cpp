#include "engine/widgets/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"

namespace engine::ui {
namespace {

// Copies a surface into an RGBA bitmap; frees the surface.
std::shared_ptr<const Bitmap> Take(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->width = rgba->w;
    bitmap->height = rgba->h;
    bitmap->rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bitmap->rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

bool IsSvg(const std::string& source) {
    std::string ext = std::filesystem::path(source).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

SDL_Surface* ReadSvg(const std::filesystem::path& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, height);
    SDL_RWclose(file);
    return surface;
}

}  // namespace

SpriteCache::SpriteCache(std::filesystem::path folder) : _folder(std::move(folder)) {}
SpriteCache::~SpriteCache() = default;

int SpriteCache::Step(int pixels) {
    if (pixels <= 64) return std::max(pixels, 1);
    const int step = (pixels + 31) / 32;
    return (pixels + step - 1) / step * step;
}

SpriteCache::Source& SpriteCache::Find(const std::string& source) {
    Source& s = _sources[source];
    if (s.read) return s;
    s.read = true;
    const std::filesystem::path path = _folder / source;
    s.vector = IsSvg(source);
    std::shared_ptr<const Bitmap> natural = Take(s.vector ? ReadSvg(path, 0, 0) : IMG_Load(path.c_str()));
    if (!natural) {
        Log::Error("cannot read the picture {}: {}", path.string(), IMG_GetError());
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
    const int w = Step(static_cast<int>(std::ceil(s.size.x * scale - 0.01f)));
    const int h = Step(static_cast<int>(std::ceil(s.size.y * scale - 0.01f)));
    Entry& entry = _bitmaps[{source, w, h}];
    entry.lastUse = _frame;
    if (!entry.bitmap) {
        entry.bitmap = Take(ReadSvg(_folder / source, w, h));
        ++_rasterised;
    }
    return entry.bitmap;
}

void SpriteCache::EndFrame(int frames) {
    ++_frame;
    std::erase_if(_bitmaps, [&](const auto& item) { return item.second.lastUse + frames < _frame; });
}

}  // namespace engine::ui
