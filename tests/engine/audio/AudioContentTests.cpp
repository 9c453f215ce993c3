/*
 * Loads audio clips from WAV files written on the spot and plays one through a source described in
 * JSON. The fixture gives each test its own temporary folder with a catalogue over it; a test
 * writes its files there first and then asks the catalogue for them by name without extension. One
 * test follows a clip from bytes to audible mix, the other checks the errors for broken and absent
 * files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClasses.h"
#include "engine/audio/AudioFixture.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentClasses.h"
#include "engine/content/ContentError.h"

namespace {

// A 16-bit mono RIFF/WAVE file of the samples.
std::string MonoWav(int rate, const std::vector<std::int16_t>& samples) {
    std::string out;
    auto put32 = [&](std::uint32_t v) {
        // Lowest byte first, as RIFF requires: 0x01020304 is written as 04 03 02 01.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v));
        out.push_back(static_cast<char>(v >> 8));
    };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out += "RIFF";
    // Counts the bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header,
    // then the samples.
    put32(36 + bytes);
    out += "WAVEfmt ";
    put32(16);
    // Format 1 is plain PCM; the next value is the single channel.
    put16(1);
    put16(1);
    put32(static_cast<std::uint32_t>(rate));
    // Bytes per second: one channel of two bytes for each frame.
    put32(static_cast<std::uint32_t>(rate) * 2);
    put16(2);
    put16(16);
    out += "data";
    put32(bytes);
    // The cast keeps the bit pattern, so -2 is stored as FE FF.
    for (std::int16_t s : samples) put16(static_cast<std::uint16_t>(s));
    return out;
}

// The audio world with a catalogue over a content folder of its own.
class AudioContent : public ::testing::Test {
protected:
    AudioContent() {
        folder = std::filesystem::temp_directory_path() /
                 ("ironstride-audio-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left under the same test name.
        std::filesystem::remove_all(folder);
        engine::RegisterContentClasses(w.t.registry);
        engine::RegisterAudioClasses(w.t.registry);
        catalogue = std::make_unique<engine::AssetCatalogue>(w.t.world, folder);
    }
    ~AudioContent() override {
        // The catalogue goes before the folder it reads from.
        catalogue.reset();
        std::filesystem::remove_all(folder);
    }
    void Write(const std::string& file, const std::string& bytes) {
        std::filesystem::create_directories((folder / file).parent_path());
        // Binary mode keeps sample bytes that look like line ends unchanged. The stream closes at
        // the end of the statement, so the file is complete on return.
        std::ofstream(folder / file, std::ios::binary) << bytes;
    }

public:
    audio_tests::AudioWorld w;
    std::filesystem::path folder;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
};

TEST_F(AudioContent, PlaysAnAuthoredSourceWithItsClipFromAWavFile) {
    const auto sine = audio_tests::Sine(0.5f);
    Write("Sounds/Hum.wav", MonoWav(audio_tests::Rate, sine->Samples()));
    Write("Speaker.template.json", R"({"components": [
        {"$type": "AudioSource", "_clip": "Sounds/Hum", "_volume": 0.5, "_loop": true, "_playOnEnable": true}]})");

    engine::SceneObject& speaker = catalogue->InstantiateNow("Speaker");
    auto* source = speaker.GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_NE(source->Clip(), nullptr);
    EXPECT_EQ(source->Clip()->CatalogueName(), "Sounds/Hum");
    EXPECT_EQ(source->Clip()->Samples(), sine->Samples());
    // Loading again gives the same object, not an equal copy.
    EXPECT_EQ(source->Clip(), catalogue->LoadAssetNow("Sounds/Hum"));
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_TRUE(source->Loop());

    // Forty steps are 0.67 s and the clip lasts 0.5 s, so sound in the last five steps comes from
    // the loop.
    w.t.Step(40);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(w.Peak(-1, 35, 40), 0.1f);
}

TEST_F(AudioContent, NamesTheWavFileThatCannotBeRead) {
    // Has the RIFF and WAVE tags but neither a format nor a data chunk.
    Write("Sounds/Broken.wav", "RIFF....WAVEjunk");
    try {
        catalogue->LoadAssetNow("Sounds/Broken");
        ADD_FAILURE() << "loaded a broken file";
    } catch (const engine::ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Sounds/Broken.wav"), std::string::npos) << e.what();
    }
    // No file of any kind: the catalogue still asks for the data asset file.
    EXPECT_THROW(catalogue->LoadAssetNow("Sounds/Missing"), engine::ContentError);
}

}  // namespace
