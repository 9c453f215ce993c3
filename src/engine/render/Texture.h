#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Object.h"

namespace engine {

// An RGBA image kept in memory, the first row at the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The colour at a pixel counted from the top left, 0 to 1 per channel.
    Color Pixel(int x, int y) const;
};

// Reads a PNG or SVG (or any format SDL_image knows); throws std::runtime_error with the file and reason.
Image LoadImage(const std::filesystem::path& path);
// Draws an SVG at the largest size that fits within width x height pixels with its proportions (its own size when
// both are 0); throws std::runtime_error with the file and reason.
Image LoadSvg(const std::filesystem::path& path, int width, int height);
// Writes a PNG; returns false with the reason in `error`.
bool SavePng(const Image& image, const std::filesystem::path& path, std::string* error = nullptr);

// Pixels for drawing: sprites, effect materials and the overlay. The GPU copy is made when first drawn.
class Texture : public engine::Object {
public:
    explicit Texture(Image image, bool smooth = true) : _image(std::move(image)), _smooth(smooth) {}
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path, bool smooth = true);

    const Image& Pixels() const { return _image; }
    int Width() const { return _image.width; }
    int Height() const { return _image.height; }
    bool Smooth() const { return _smooth; }
    std::uint64_t Version() const { return _version; }

private:
    Image _image;
    bool _smooth;
    std::uint64_t _version = 0;
};

// A rectangle of a texture with a pivot, drawn by a SpriteRenderer or the overlay.
struct Sprite {
    std::shared_ptr<Texture> texture;
    Vector4 rect{0, 0, 0, 0};   // pixels x, y (from the top left), width, height; zero size: the whole texture
    Vector2 pivot{0.5f, 0.5f};  // 0 to 1 across the rectangle, from the bottom left
    float pixelsPerUnit = 100;

    // Texture coordinates of the rectangle: u0, v0, u1, v1 (v from the top).
    Vector4 Uv() const;
    Vector2 SizeInPixels() const;
};

}  // namespace engine
