#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/base/Maths.h"
#include "engine/widgets/Bitmap.h"

namespace engine::ui {

// Rasterises the pictures of sprites. An SVG is drawn afresh for each size that it is shown at, so that it is as
// sharp as the screen allows; a PNG is read once. Sizes are rounded up in steps of about 3% so that an animated
// size does not draw a new picture every frame, and pictures not asked for over a few seconds of frames are let go.
// A picture that cannot be read is logged once and shows nothing.
class SpriteCache {
public:
    explicit SpriteCache(std::filesystem::path folder);
    ~SpriteCache();

    // The picture's own size in pixels (an SVG's document size), or zero when it cannot be read.
    Vector2 NaturalSize(const std::string& source);
    // The picture drawn to fit within width x height pixels, keeping its proportions; null when unreadable.
    std::shared_ptr<const Bitmap> Get(const std::string& source, int width, int height);

    // Lets go of pictures unused for `frames` calls of EndFrame.
    void EndFrame(int frames = 300);
    std::size_t Size() const { return _bitmaps.size(); }
    // How many pictures were drawn since the cache was made (for tests and measurements).
    std::uint64_t Rasterised() const { return _rasterised; }

    // Rounds a pixel size up to the cache's step.
    static int Step(int pixels);

private:
    struct Entry {
        std::shared_ptr<const Bitmap> bitmap;
        std::uint64_t lastUse = 0;
    };
    struct Source {
        bool read = false;
        bool vector = false;
        Vector2 size{0};
        std::shared_ptr<const Bitmap> raster;  // a PNG's pixels
    };
    Source& Find(const std::string& source);

    std::filesystem::path _folder;
    std::map<std::string, Source> _sources;
    std::map<std::tuple<std::string, int, int>, Entry> _bitmaps;
    std::uint64_t _frame = 0;
    std::uint64_t _rasterised = 0;
};

}  // namespace engine::ui
