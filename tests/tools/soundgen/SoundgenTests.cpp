/*
 * Holds the sound recipes and the WAV files in the content folder to each other, in both
 * directions. One parameterised test renders each recipe and compares the encoded bytes with its
 * file, then checks the level and the ending; another walks the folder for files without a recipe.
 * The last takes a handmade buffer through the encoder, the engine's reader and the generator's
 * own decoder. A recipe's name is at once the lookup key, the file's stem and the test's name.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "soundgen/Recipes.h"
#include "soundgen/Wav.h"
#include "support/ShippedContent.h"

namespace {

std::filesystem::path SoundsFolder() { return testing_support::ShippedContent() / "Audio" / "Sounds"; }

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class EverySound : public ::testing::TestWithParam<std::string> {};

// A recipe changed without regenerating its file (or the reverse) fails here: run ironstride-soundgen from the
// repository root and commit the WAV files it writes.
TEST_P(EverySound, IsItsCommittedFileByteForByteAndStaysBelowFullScale) {
    // The dereference relies on the parameter coming from AllRecipes, since FindRecipe answers
    // null for a name it does not know.
    const soundgen::Recipe& recipe = *soundgen::FindRecipe(GetParam());
    const soundgen::Buffer buffer = soundgen::Render(recipe);
    const std::string bytes = soundgen::EncodeWav(buffer);
    const std::filesystem::path file = SoundsFolder() / (std::string(recipe.name) + ".wav");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the bytes of both sounds.
    EXPECT_TRUE(ReadFile(file) == bytes) << file << " is not what its recipe makes; regenerate it";

    // Fatal, because front() and back() below are undefined on an empty buffer.
    ASSERT_GT(buffer.Size(), 0u);
    double peak = 0;
    for (double v : buffer.samples) peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, recipe.peak, 1e-9) << "mastered to its peak, so nothing clips";
    if (recipe.loop) {
        // The loop joins itself: the step across the seam is no larger than the steps inside the loop.
        double largest = 0;
        for (std::size_t i = 1; i < buffer.Size(); ++i)
            largest = std::max(largest, std::abs(buffer.samples[i] - buffer.samples[i - 1]));
        EXPECT_LE(std::abs(buffer.samples.front() - buffer.samples.back()), largest);
    } else {
        EXPECT_EQ(buffer.samples.back(), 0.0) << "a one-shot ends in silence";
    }
}

// The recipe's name becomes part of the test's name, where gtest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Recipes, EverySound, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const soundgen::Recipe& recipe : soundgen::AllRecipes())
                                 names.emplace_back(recipe.name);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });

TEST(SoundGenerator, EveryCommittedSoundHasARecipeOfItsOwnName) {
    std::set<std::string> names;
    for (const soundgen::Recipe& recipe : soundgen::AllRecipes())
        EXPECT_TRUE(names.insert(recipe.name).second) << recipe.name << " is made by two recipes";
    for (const auto& entry : std::filesystem::directory_iterator(SoundsFolder()))
        EXPECT_TRUE(names.count(entry.path().stem().string()) && entry.path().extension() == ".wav")
            << entry.path() << " is made by no recipe";
    // The addresses are compared, so FindRecipe must hand out the list's own element and not a
    // copy; the lookup also minds upper and lower case.
    EXPECT_EQ(soundgen::FindRecipe("Click"), &soundgen::AllRecipes().front());
    EXPECT_EQ(soundgen::FindRecipe("click"), nullptr);
}

TEST(SoundGenerator, WritesFilesThatTheEngineReadsSampleForSample) {
    soundgen::Buffer buffer;
    buffer.rate = 22050;
    // At 32767 steps to full scale, 0.5 is 16383.5 steps and rounds away from zero to 16384, while
    // the last value is exactly one step.
    buffer.samples = {0.0, 0.5, -0.5, 1.0, -1.0, 1.5, -1.5, 1.0 / 32767};
    const std::string bytes = soundgen::EncodeWav(buffer);
    // A 44-byte header and two bytes a sample: these eight samples make 60 bytes.
    EXPECT_EQ(bytes.size(), 44u + 2 * buffer.Size());

    const auto clip = engine::AudioClip::FromWav(std::as_bytes(std::span(bytes.data(), bytes.size())), "Test");
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 1);
    // Rounded to the nearest step; beyond full scale is held at it.
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767, 32767, -32767, 1}));

    const auto back = soundgen::DecodeWav(bytes);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->rate, 22050);
    ASSERT_EQ(back->Size(), buffer.Size());
    EXPECT_NEAR(back->samples[1], 0.5, 1e-4);
    // Forty bytes end inside the header, so the decoder must answer with nothing.
    EXPECT_FALSE(soundgen::DecodeWav(bytes.substr(0, 40)).has_value());
}

}  // namespace
