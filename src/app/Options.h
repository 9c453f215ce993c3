#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// "WxH", both whole numbers from 1 to MaxSide; nothing for anything else.
inline constexpr int MaxSide = 16384;
std::optional<Size> ParseSize(std::string_view text);

// What the program was asked to do.
struct Options {
    std::filesystem::path content;  // the authored content, an existing folder
    std::filesystem::path saves;    // where saved records go; made when missing
    std::string boot = "boot";      // the scene to start with
    Size size{1280, 720};           // the window's size in pixels
};

// What the defaults depend on, gathered by main so that the parser reads no environment of its own.
struct Surroundings {
    std::filesystem::path executable;  // the running program's file
    std::filesystem::path currentFolder;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
};

// The `content` folder beside the source tree: looked for beside the executable and in the two folders above it
// (the program is built into build/<preset>/), then in the current folder. Empty when there is none.
std::filesystem::path FindContentFolder(const Surroundings& surroundings);
// $XDG_DATA_HOME/ironstride when that is an absolute path, else ~/.local/share/ironstride; empty without either.
std::filesystem::path DefaultSavesFolder(const Surroundings& surroundings);

struct ParseResult {
    std::optional<Options> options;  // set when the program should go on
    int exitCode = 0;                // otherwise: 0 after --help, 2 for a bad command line
    std::string help;                // the --help text
    std::string error;               // one line saying what is wrong with the command line
};

ParseResult ParseOptions(int argc, const char* const* argv, const Surroundings& surroundings);

}  // namespace app
