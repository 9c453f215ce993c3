#pragma once

#include <filesystem>

namespace engine {

// What the program was started with that the game needs to know: set by the program from its command line and
// registered as the world's service (World::SetService), where the game's root scope finds it and hands it to the
// container.
struct ProgramSettings {
    // Where saved records are kept; the program has made it.
    std::filesystem::path savesFolder;
};

}  // namespace engine
