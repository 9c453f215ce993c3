// Renders the game's sounds from their recipes into the content folder, or checks that the files there are what the
// recipes make.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "soundgen/Analysis.h"
#include "soundgen/Recipes.h"
#include "soundgen/Wav.h"

namespace {

// A file that is missing or can't be opened gives an empty string, because both iterators then
// compare equal at once. Run relies on this: such a file simply counts as different from the
// rendered bytes.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns the process's exit code: 0 when done, 1 when a folder or file can't be written or a
// check finds differences, 2 for an unknown sound name.
int Run(int argc, char** argv) {
    CLI::App cli{"Renders the sounds of Ironstride from their recipes.", "ironstride-soundgen"};
    std::filesystem::path out = "content/Audio/Sounds";
    std::vector<std::string> only;
    bool check = false, summary = false, list = false;
    cli.add_option("--out", out, "The folder of the WAV files")->capture_default_str();
    cli.add_option("--only", only, "Render only the sounds of these names");
    cli.add_flag("--check", check, "Write nothing; fail when a file differs from what its recipe makes");
    cli.add_flag("--summary", summary, "Print each sound's length, levels, spectrum and outline");
    cli.add_flag("--list", list, "Print the names of the sounds and stop");
    // The macro returns from Run by itself on --help or a bad argument, so nothing below runs
    // then.
    CLI11_PARSE(cli, argc, argv);

    std::vector<const soundgen::Recipe*> recipes;
    if (only.empty()) {
        for (const soundgen::Recipe& recipe : soundgen::AllRecipes()) recipes.push_back(&recipe);
    } else {
        // All names are resolved before anything is rendered, so one misspelt name ends the run
        // with no file touched.
        for (const std::string& name : only) {
            const soundgen::Recipe* recipe = soundgen::FindRecipe(name);
            if (!recipe) {
                std::fprintf(stderr, "no sound is called \"%s\" (--list names them)\n", name.c_str());
                return 2;
            }
            recipes.push_back(recipe);
        }
    }
    // Comes after the selection, so --list together with --only prints just the chosen names.
    if (list) {
        for (const soundgen::Recipe* recipe : recipes) std::printf("%s\n", recipe->name);
        return 0;
    }

    std::error_code error;
    // create_directories also returns false when the folder already exists, so only a set error
    // code means failure. With --check the call is skipped and no folder is made.
    if (!check && !std::filesystem::create_directories(out, error) && error) {
        std::fprintf(stderr, "cannot make %s: %s\n", out.string().c_str(), error.message().c_str());
        return 1;
    }
    int differing = 0;
    for (const soundgen::Recipe* recipe : recipes) {
        const soundgen::Buffer buffer = soundgen::Render(*recipe);
        const std::string bytes = soundgen::EncodeWav(buffer);
        const std::filesystem::path file = out / (std::string(recipe->name) + ".wav");
        // The comparison is byte for byte, so an up-to-date file is not rewritten and keeps its
        // modification time.
        const bool same = ReadFile(file) == bytes;
        if (check) {
            // A difference doesn't stop the loop: with three stale files, all three are reported
            // before the exit code becomes 1.
            if (!same) {
                std::fprintf(stderr, "%s differs from its recipe\n", file.string().c_str());
                ++differing;
            }
        } else if (!same) {
            std::ofstream stream(file, std::ios::binary | std::ios::trunc);
            stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // A failed open also leaves the stream in a failed state, so this one test covers
            // opening and writing.
            if (!stream) {
                std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
                return 1;
            }
        }
        if (summary) {
            // Summarised as the file has it, after rounding to 16 bits.
            const auto written = soundgen::DecodeWav(bytes);
            std::printf("%s\n", soundgen::Describe(recipe->name, soundgen::Summarise(*written)).c_str());
        }
    }
    return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ironstride-soundgen: %s\n", error.what());
        return 1;
    }
}
