/*
 * Checks how a command line and its surroundings turn into options. The surroundings (program
 * path, current folder, XDG data folder, home) are handed in as plain values, so a test can change
 * one of them without touching the real environment. Checkout supplies a folder tree in which the
 * content can be found, and Parse runs the parser on a list of arguments. A result holds either
 * the options, or none together with an exit code and an error or help text.
 */
#include "app/Options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scratch folder laid out like a checkout: <root>/content and <root>/build/release/ironstride.
struct Checkout {
    // The process id keeps test programs running at the same time apart; within one program each
    // test builds the tree afresh. The executable is not created, as its path is all that the
    // tests pass on.
    Checkout() {
        root = fs::temp_directory_path() / ("ironstride-options-" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "content");
        fs::create_directories(root / "build" / "release");
    }
    ~Checkout() { fs::remove_all(root); }

    // The content lies two levels above the executable's folder: from <root>/build/release up to
    // <root>. The XDG folder is unset, so the default saves folder follows from home, which is
    // merely a path and need not exist.
    app::Surroundings At(const fs::path& currentFolder) const {
        return {.executable = root / "build" / "release" / "ironstride",
                .currentFolder = currentFolder,
                .xdgDataHome = std::nullopt,
                .home = "/home/player"};
    }

    fs::path root;
};

// Puts the program's name first, as main would receive it, so that tests list their options alone.
// The pointers lead into args, which lives until the parser has returned.
app::ParseResult Parse(std::vector<std::string> args, const app::Surroundings& surroundings) {
    args.insert(args.begin(), "ironstride");
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (const auto& arg : args) argv.push_back(arg.c_str());
    return app::ParseOptions(static_cast<int>(argv.size()), argv.data(), surroundings);
}

// Both sides must lie between 1 and 16384, the ends included.
TEST(Options, ReadsSizesOfTheFormWidthByHeight) {
    EXPECT_EQ(app::ParseSize("1280x720"), (app::Size{1280, 720}));
    EXPECT_EQ(app::ParseSize("1x1"), (app::Size{1, 1}));
    EXPECT_EQ(app::ParseSize("16384x16384"), (app::Size{16384, 16384}));
    // Many of these begin like a good size, so the parser must use up the whole text: 1280x720x2
    // has a valid size in front, and 12.5x720 starts with a number. 16385 is one above the limit,
    // and 99999999999 does not fit a 32-bit int.
    for (const char* bad :
         {"", "x", "1280", "1280x", "x720", "0x720", "1280x0", "-1280x720", "1280x-720", "+1280x720", "1280x720x2",
          "1280X720", "1280 x 720", " 1280x720", "1280x720 ", "16385x720", "99999999999x720", "12.5x720", "0x1280x720"})
        EXPECT_EQ(app::ParseSize(bad), std::nullopt) << '"' << bad << '"';
}

TEST(Options, RejectsABadSizeWithOneLineSayingWhatIsExpected) {
    Checkout checkout;
    // The message must name the option and repeat the value as typed, on a single line.
    for (const char* bad : {"1280", "0x720", "widexhigh", "1280x720x2"}) {
        const app::ParseResult result = Parse({"--size", bad}, checkout.At("/"));
        EXPECT_FALSE(result.options) << bad;
        EXPECT_NE(result.exitCode, 0) << bad;
        EXPECT_NE(result.error.find("--size"), std::string::npos) << result.error;
        EXPECT_NE(result.error.find(bad), std::string::npos) << result.error;
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
    }
}

TEST(Options, AcceptsAGoodSizeAndTheOtherOptions) {
    Checkout checkout;
    // The saves folder is not created beforehand: the parser accepts the path as given.
    const app::ParseResult result = Parse({"--size", "800x600", "--boot", "workshop", "--content",
                                           (checkout.root / "content").string(), "--saves", "/tmp/ironstride-saves"},
                                          checkout.At("/"));
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->size, (app::Size{800, 600}));
    EXPECT_EQ(result.options->boot, "workshop");
    EXPECT_EQ(result.options->content, checkout.root / "content");
    EXPECT_EQ(result.options->saves, "/tmp/ironstride-saves");
}

TEST(Options, DefaultsToTheContentBesideTheBuildAndTheUsersDataFolder) {
    Checkout checkout;
    // One set of surroundings is changed step by step below, and each change carries over to the
    // next check.
    app::Surroundings surroundings = checkout.At("/");
    app::ParseResult result = Parse({}, surroundings);
    ASSERT_TRUE(result.options) << result.error;
    EXPECT_EQ(result.options->content, checkout.root / "content");
    EXPECT_EQ(result.options->saves, "/home/player/.local/share/ironstride");
    EXPECT_EQ(result.options->boot, "boot");
    EXPECT_EQ(result.options->size, (app::Size{1280, 720}));

    surroundings.xdgDataHome = "/data";
    EXPECT_EQ(app::DefaultSavesFolder(surroundings), "/data/ironstride");
    surroundings.xdgDataHome = "relative/data";  // not absolute: ignored, as the XDG rules say
    EXPECT_EQ(app::DefaultSavesFolder(surroundings), "/home/player/.local/share/ironstride");
    // The relative XDG path is still set and still ignored, so without a home nothing is left to
    // build on and the result is an empty path.
    surroundings.home.reset();
    EXPECT_EQ(app::DefaultSavesFolder(surroundings), fs::path());
}

TEST(Options, FindsTheContentInTheCurrentFolderWhenTheProgramIsElsewhere) {
    Checkout checkout;
    app::Surroundings surroundings = checkout.At(checkout.root);
    // With the program outside the checkout, the current folder alone leads to the content. Once
    // that is moved to / as well, the search ends with an empty path.
    surroundings.executable = "/usr/games/ironstride";
    EXPECT_EQ(app::FindContentFolder(surroundings), checkout.root / "content");
    surroundings.currentFolder = "/";
    EXPECT_EQ(app::FindContentFolder(surroundings), fs::path());
}

TEST(Options, FailsWithOneLineWhenThereIsNoContentOrNoPlaceForSaves) {
    Checkout checkout;
    app::Surroundings nowhere = checkout.At("/");
    nowhere.executable = "/usr/games/ironstride";
    app::ParseResult result = Parse({}, nowhere);
    EXPECT_FALSE(result.options);
    EXPECT_NE(result.error.find("--content"), std::string::npos) << result.error;

    // A folder named on the command line must exist, and the error repeats its path.
    result = Parse({"--content", (checkout.root / "missing").string()}, nowhere);
    EXPECT_FALSE(result.options);
    EXPECT_NE(result.error.find("missing"), std::string::npos) << result.error;

    // The program is back inside the checkout, so the content is found and the error can only
    // concern the saves.
    app::Surroundings homeless = checkout.At("/");
    homeless.home.reset();
    result = Parse({}, homeless);
    EXPECT_FALSE(result.options);
    EXPECT_NE(result.error.find("--saves"), std::string::npos) << result.error;
    EXPECT_NE(result.exitCode, 0);
}

TEST(Options, HelpListsTheOptionsAndEndsWithSuccess) {
    Checkout checkout;
    const app::ParseResult result = Parse({"--help"}, checkout.At("/"));
    // Help yields no options although nothing failed, so a caller tells it from an error by the
    // exit code 0.
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.exitCode, 0);
    for (const char* option : {"--content", "--saves", "--boot", "--size", "--help"})
        EXPECT_NE(result.help.find(option), std::string::npos) << option;
}

TEST(Options, RejectsAnUnknownOption) {
    Checkout checkout;
    const app::ParseResult result = Parse({"--fullscreen"}, checkout.At("/"));
    EXPECT_FALSE(result.options);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.error.find("--fullscreen"), std::string::npos) << result.error;
}

}  // namespace
