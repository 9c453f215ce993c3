/*
 * Measures and rasterises single lines of UTF-8 text through SDL_ttf. One open font serves every
 * size: each measuring or drawing call first goes through Size, which changes the shared font only
 * when the requested size differs from the last.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

TTF_Font* Of(void* font) { return static_cast<TTF_Font*>(font); }

}  // namespace

Font::Font(const std::filesystem::path& path) {
    // SDL_ttf counts its initialisations; each font holds one.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
    _font = TTF_OpenFont(path.c_str(), 16);
    if (!_font) {
        // The reason is copied out before TTF_Quit. The destructor does not run when a constructor
        // throws, so the initialisation is given back here.
        const std::string reason = TTF_GetError();
        TTF_Quit();
        throw std::runtime_error("cannot open the font " + path.string() + ": " + reason);
    }
    _pixels = 16;
    TTF_SetFontHinting(Of(_font), TTF_HINTING_LIGHT);
}

Font::~Font() {
    TTF_CloseFont(Of(_font));
    TTF_Quit();
}

void Font::Size(int pixels) {
    pixels = std::max(pixels, 1);
    if (pixels == _pixels) return;
    TTF_SetFontSize(Of(_font), pixels);
    _pixels = pixels;
}

int Font::LineHeight(int pixels) {
    Size(pixels);
    return TTF_FontLineSkip(Of(_font));
}

int Font::Width(std::string_view text, int pixels) {
    if (text.empty()) return 0;
    Size(pixels);
    // A string_view need not end in a zero byte, which the C call relies on.
    const std::string line(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(Of(_font), line.c_str(), &w, &h) != 0) return 0;
    return w;
}

Image Font::DrawLine(std::string_view text, int pixels) {
    Image bitmap;
    if (text.empty()) return bitmap;
    Size(pixels);
    const std::string line(text);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(Of(_font), line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) return bitmap;
    // RGBA32 means bytes in the order R, G, B, A on either endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return bitmap;
    bitmap.width = rgba->w;
    bitmap.height = rgba->h;
    bitmap.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Surface rows may be padded to pitch bytes, while the image is packed: at width 3, row 2
    // starts at byte 24.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&bitmap.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return bitmap;
}

}  // namespace engine
