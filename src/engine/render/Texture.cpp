/*
 * Loads, saves and samples RGBA images, and works out sprite sizes and texture coordinates. Both
 * loaders get an SDL surface and pass it to TakeSurface, which converts it to one pixel layout and
 * copies it into an Image, so no SDL object outlives the call. Loading reports failure by
 * exception, saving by its return value.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace engine {

Color Image::Pixel(int x, int y) const {
    // Outside the image the result is transparent black, so callers may sample past the edges.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Four bytes per pixel, row by row: in an image 10 wide, pixel (2, 1) starts at byte (1 * 10 +
    // 2) * 4 = 48.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

namespace {

// The surface's pixels as an image; frees the surface.
Image TakeSurface(SDL_Surface* loaded, const std::filesystem::path& path) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    // The converted surface is a separate copy, so the source is released here, before the check,
    // and is freed on failure too.
    SDL_FreeSurface(loaded);
    if (!rgba) throw std::runtime_error("cannot convert image " + path.string() + ": " + SDL_GetError());
    Image image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copies row by row because a surface's pitch may exceed width * 4, while Image rows have no
    // padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

Image LoadImage(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) throw std::runtime_error("cannot read image " + path.string() + ": " + IMG_GetError());
    return TakeSurface(loaded, path);
}

Image LoadSvg(const std::filesystem::path& path, int width, int height) {
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    if (!file) throw std::runtime_error("cannot read image " + path.string() + ": " + SDL_GetError());
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(file, width, height);
    // The SVG loader leaves the stream open, so it is closed here before the result is checked,
    // covering both outcomes.
    SDL_RWclose(file);
    if (!loaded) throw std::runtime_error("cannot read image " + path.string() + ": " + IMG_GetError());
    return TakeSurface(loaded, path);
}

bool SavePng(const Image& image, const std::filesystem::path& path, std::string* error) {
    if (image.width <= 0 || image.height <= 0) {
        if (error) *error = "the image is empty";
        return false;
    }
    // The surface borrows the image's pixels without copying them, so the image must outlive it
    // and hold width * height * 4 bytes. Freeing the surface leaves those pixels alone. The cast
    // is needed because SDL takes a non-const pointer.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        if (error) *error = SDL_GetError();
        return false;
    }
    const int result = IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
    if (result != 0) {
        if (error) *error = std::string("cannot write ") + path.string() + ": " + IMG_GetError();
        return false;
    }
    return true;
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& path, bool smooth) {
    auto texture = std::make_shared<Texture>(LoadImage(path), smooth);
    // The name is the file name without folder or extension: "art/leaf.png" gives "leaf".
    texture->SetName(path.stem().string());
    return texture;
}

Vector2 Sprite::SizeInPixels() const {
    // A rectangle with a positive size wins even when there is no texture.
    if (rect.z > 0 && rect.w > 0) return {rect.z, rect.w};
    return texture ? Vector2(texture->Width(), texture->Height()) : Vector2(0);
}

Vector4 Sprite::Uv() const {
    if (!texture || texture->Width() == 0 || texture->Height() == 0 || rect.z <= 0 || rect.w <= 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->Width());
    const float h = static_cast<float>(texture->Height());
    // For a 128 by 64 texture, the rectangle (64, 0, 32, 32) gives (0.5, 0, 0.75, 0.5).
    return {rect.x / w, rect.y / h, (rect.x + rect.z) / w, (rect.y + rect.w) / h};
}

}  // namespace engine
