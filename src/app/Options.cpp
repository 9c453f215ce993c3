/*
 * Turns the command line and the program's surroundings into either complete options or an exit
 * code with text to print. The arguments are parsed first, then the content folder and the saves
 * folder are settled in turn, and the first failure returns. A folder given as an option replaces
 * the default search.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // reads 12, stops at the a and is refused. A number too large for int comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < 1 || value > MaxSide) return std::nullopt;
    return value;
}

bool IsFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

std::optional<Size> ParseSize(std::string_view text) {
    // Splitting at the first x leaves "2x3" as the second side of "1x2x3", which ParseSide
    // refuses.
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

fs::path FindContentFolder(const Surroundings& surroundings) {
    if (!surroundings.executable.empty()) {
        fs::path folder = surroundings.executable.parent_path();
        // For /a/build/dev/game this tries /a/build/dev, /a/build and /a. The root is its own
        // parent, so the loop breaks there rather than testing it again.
        for (int up = 0; up < 3 && !folder.empty(); ++up, folder = folder.parent_path()) {
            if (IsFolder(folder / "content")) return folder / "content";
            if (folder == folder.root_path()) break;
        }
    }
    if (!surroundings.currentFolder.empty() && IsFolder(surroundings.currentFolder / "content"))
        return surroundings.currentFolder / "content";
    return {};
}

fs::path DefaultSavesFolder(const Surroundings& surroundings) {
    // An empty or relative value is not absolute and falls through to HOME.
    if (surroundings.xdgDataHome && fs::path(*surroundings.xdgDataHome).is_absolute())
        return fs::path(*surroundings.xdgDataHome) / "ironstride";
    if (surroundings.home && !surroundings.home->empty())
        return fs::path(*surroundings.home) / ".local" / "share" / "ironstride";
    return {};
}

ParseResult ParseOptions(int argc, const char* const* argv, const Surroundings& surroundings) {
    ParseResult result;
    Options options;
    std::string content;
    std::string saves;
    std::string size = "1280x720";

    CLI::App cli{"Ironstride, a 3D action shooter.", "ironstride"};
    cli.add_option("--content", content, "The folder of authored content (default: the content folder beside the game)")
        ->type_name("DIR");
    cli.add_option("--saves", saves,
                   "The folder of saved progress (default: $XDG_DATA_HOME/ironstride or ~/.local/share/ironstride)")
        ->type_name("DIR");
    cli.add_option("--boot", options.boot, "The scene to start with")->type_name("SCENE")->capture_default_str();
    cli.add_option("--size", size, "The window's size in pixels")
        ->type_name("WxH")
        ->capture_default_str()
        ->check(CLI::Validator(
            [](const std::string& text) {
                // An empty string tells CLI11 that the value is accepted; other text becomes the
                // error.
                return ParseSize(text) ? std::string()
                                       : "expected WIDTHxHEIGHT from 1x1 to " + std::to_string(MaxSide) + "x" +
                                             std::to_string(MaxSide) + ", got \"" + text + "\"";
            },
            ""));

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // CallForHelp is itself a ParseError, so its handler must stand before the general one.
        // The exit code stays 0.
        result.help = cli.help();
        return result;
    } catch (const CLI::ParseError& error) {
        result.exitCode = 2;
        result.error = std::string(error.what()) + " (see --help)";
        return result;
    }

    // Failure is assumed from here until both folders are settled, so the early returns below need
    // to set just the message.
    result.exitCode = 2;
    if (const auto parsed = ParseSize(size)) options.size = *parsed;  // the validator refused anything else
    options.content = content.empty() ? FindContentFolder(surroundings) : fs::path(content);
    if (options.content.empty()) {
        result.error = "no content folder beside the program or in the current folder; pass --content DIR";
        return result;
    }
    if (!IsFolder(options.content)) {
        result.error = "the content folder " + options.content.string() + " does not exist";
        return result;
    }
    options.saves = saves.empty() ? DefaultSavesFolder(surroundings) : fs::path(saves);
    if (options.saves.empty()) {
        result.error = "neither XDG_DATA_HOME nor HOME is set; pass --saves DIR";
        return result;
    }
    result.exitCode = 0;
    result.options = std::move(options);
    return result;
}

}  // namespace app
