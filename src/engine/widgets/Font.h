#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Font.h"

namespace engine::ui {

using engine::Font;

// The typefaces that texts name, read from one folder on first use: "Play" is Play-Regular.ttf, any other name
// is that name's .ttf file.
class FontLibrary {
public:
    explicit FontLibrary(std::filesystem::path folder);
    // The named typeface, or null (logged once) when it cannot be read.
    Font* Find(const std::string& name);

private:
    std::filesystem::path _folder;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> _fonts;
};

}  // namespace engine::ui
