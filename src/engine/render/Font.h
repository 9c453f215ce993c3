#pragma once

#include <filesystem>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// One typeface file, drawn at any pixel size: text is drawn at the size it is shown, never scaled afterwards.
class Font {
public:
    // Throws std::runtime_error with the file and reason when it cannot be opened.
    explicit Font(const std::filesystem::path& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Distance between baselines, and the height above the baseline, at a pixel size.
    int LineHeight(int pixels);
    // Advance width of a line of UTF-8 text.
    int Width(std::string_view text, int pixels);
    // A line drawn in white with its coverage in alpha, LineHeight high; empty for empty text.
    Image DrawLine(std::string_view text, int pixels);

private:
    void Size(int pixels);
    void* _font = nullptr;  // the library's font
    int _pixels = 0;
};

}  // namespace engine
