#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/audio/AudioFixture.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/injection/Container.h"
#include "game/Registration.h"
#include "game/core/assets/AddressableLoadProvider.h"
#include "game/core/assets/AssetsInstallers.h"
#include "game/core/audio/AudioManager.h"

namespace sound_tests {

using audio_tests::FramesPerStep;
using audio_tests::Rate;

// A 16-bit RIFF/WAVE file of a mono clip.
inline std::string Wav(const engine::AudioClip& clip) {
    std::string out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
    };
    const auto bytes = static_cast<std::uint32_t>(clip.Samples().size() * 2);
    out += "RIFF";
    put(36 + bytes, 4);
    out += "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(static_cast<std::uint32_t>(clip.SampleRate()), 4);
    put(static_cast<std::uint32_t>(clip.SampleRate()) * 2, 4);
    put(2, 2);
    put(16, 2);
    out += "data";
    put(bytes, 4);
    for (std::int16_t s : clip.Samples()) put(static_cast<std::uint16_t>(s), 2);
    return out;
}

// A real world whose sound is mixed through the loopback device and kept, a catalogue over a content folder of its
// own, and a root container with the assets service (its loading provider), the assets manager and the audio
// manager over a configuration that the test fills before it builds.
class SoundTest : public ::testing::Test {
protected:
    SoundTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("ironstride-sound-" + std::string(info->test_suite_name()) + "-" + info->name());
        std::filesystem::remove_all(folder);
        engine::RegisterEngineClasses(Registry());
        game::RegisterClasses(Registry());
        catalogue = std::make_unique<engine::AssetCatalogue>(w.t.world, folder);
        config = std::make_shared<game::AudioConfig>();
    }
    ~SoundTest() override {
        container.reset();
        catalogue.reset();
        std::filesystem::remove_all(folder);
    }

    engine::ClassRegistry& Registry() { return w.t.registry; }

    void Write(const std::string& file, const std::string& bytes) {
        const auto path = folder / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Writes Sounds/<name>.wav: a sine of that length at half of full scale.
    void WriteClip(const std::string& name, float seconds, float hertz = 440) {
        Write("Sounds/" + name + ".wav", Wav(*audio_tests::Sine(seconds, hertz)));
    }

    // A single sound of the clip Sounds/<clip> under `key`.
    std::shared_ptr<game::SingleAudioData> Single(const std::string& key, const std::string& clip, float volume = 1) {
        auto contract = std::make_shared<game::AudioClipLoadContract>();
        contract->SetReference("Sounds/" + clip);
        auto data = std::make_shared<game::SingleAudioData>();
        data->SetAudioClipContract(std::move(contract));
        data->SetVolume(volume);
        config->SetAudioData(key, data);
        return data;
    }
    std::shared_ptr<game::PlaylistAudioData> Playlist(const std::string& key, std::vector<std::string> keys,
                                                      bool random, bool loop, bool autoPlayNext) {
        auto data = std::make_shared<game::PlaylistAudioData>();
        data->SetKeys(std::move(keys));
        data->SetSequence(random, loop, autoPlayNext);
        config->SetAudioData(key, data);
        return data;
    }

    // Builds the root container as the root scope's installers do.
    void Build() {
        engine::ContainerBuilder builder(Registry(), &w.t.world);
        builder.RegisterInstance(*catalogue);
        services.Providers() = {std::make_shared<game::AddressableLoadProvider>()};
        services.Install(builder);
        game::AssetsManagerInstaller().Install(builder);
        game::AudioManagerInstaller audio;
        audio.SetAudioConfig(config);
        audio.Install(builder);
        container = builder.Build();
        container->Inject(services);
    }

    // A player of `key` on an object with its audio source. As in a loaded scene it is injected before it wakes,
    // unless `inject` is false (it then wakes at once, as an object made from a template does).
    template <class P>
    P& MakePlayer(const std::string& key, bool inject = true) {
        engine::SceneObject& object = w.t.Make(key);
        if (inject) object.SetActive(false);
        auto& source = object.AddComponent<engine::AudioSource>();
        auto& player = object.AddComponent<P>();
        player.SetAudioSource(source);
        player.SetKey(key);
        if (inject) {
            container->InjectSceneObject(object);
            object.SetActive(true);
        }
        return player;
    }
    template <class P>
    engine::AudioSource& SourceOf(const P& player) {
        return *player.Object().template GetComponent<engine::AudioSource>();
    }

    // The loudest sample (both channels added) of each step mixed so far.
    std::vector<float> StepPeaks() const {
        std::vector<float> peaks;
        peaks.reserve(w.Steps());
        for (std::size_t s = 0; s < w.Steps(); ++s) peaks.push_back(w.Peak(-1, s, s + 1));
        return peaks;
    }

    // The sounds heard one after another: the loudest sample of each run of sound, runs being parted by at least
    // `gap` silent frames.
    std::vector<float> Runs(std::size_t gap = 64) const {
        const std::vector<float> mix = w.Channel(-1, 0, w.Steps());
        std::vector<float> runs;
        std::size_t silent = gap;
        for (float v : mix) {
            if (std::abs(v) < 1e-4f) {
                ++silent;
                continue;
            }
            if (silent >= gap) runs.push_back(0);
            silent = 0;
            runs.back() = std::max(runs.back(), std::abs(v));
        }
        return runs;
    }

public:
    audio_tests::AudioWorld w;
    std::filesystem::path folder;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
    std::shared_ptr<game::AudioConfig> config;
    game::AssetsServiceInstaller services;
    std::unique_ptr<engine::Container> container;
};

}  // namespace sound_tests
