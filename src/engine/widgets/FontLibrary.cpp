/*
 * Loads typefaces by name and keeps them for the library's lifetime.
 */
#include "engine/widgets/Font.h"

#include <exception>

#include "engine/base/Log.h"

namespace engine::ui {

FontLibrary::FontLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

Font* FontLibrary::Find(const std::string& name) {
    auto it = _fonts.find(name);
    if (it != _fonts.end()) return it->second.get();
    // The null entry is stored before loading, so a failed name is found above next time and not
    // read again.
    std::unique_ptr<Font>& slot = _fonts[name];
    const std::string file = name == "Play" ? "Play-Regular.ttf" : name + ".ttf";
    try {
        slot = std::make_unique<Font>(_folder / file);
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
    }
    return slot.get();
}

}  // namespace engine::ui
