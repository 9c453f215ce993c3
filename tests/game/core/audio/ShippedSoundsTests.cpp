// The sounds that the game ships with: every key of the configuration plays a clip of the content, and the click
// template that buttons carry plays the shipped click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "game/core/audio/InteractableSingleAudioPlayer.h"
#include "game/core/audio/SoundFixture.h"
#include "game/core/input/Interactable.h"
#include "support/ShippedContent.h"

namespace {

using sound_tests::SoundTest;

std::filesystem::path Shipped() { return testing_support::ShippedContent(); }

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(SoundTest, EveryShippedSoundPlaysAClipOfTheContentAndEveryClipHasItsSound) {
    engine::AssetCatalogue shipped(w.t.world, Shipped());
    const auto config = shipped.LoadAssetNowAs<game::AudioConfig>("Audio/AudioConfig");
    // Shots, steps, hits and blasts vary their pitch so that repeats do not sound mechanical.
    const std::set<std::string> varied = {"Cannon",         "MachineGun",     "RocketLauncher", "RailGun",
                                          "EnemyRifle",     "Footstep",       "HitMetal",       "HitFlesh",
                                          "ExplosionLarge", "ExplosionMedium"};
    std::set<std::string> singles;
    for (const auto& entry : std::filesystem::directory_iterator(Shipped() / "Audio" / "Sounds")) {
        const std::string key = entry.path().stem().string();
        SCOPED_TRACE(key);
        const auto single = std::dynamic_pointer_cast<game::SingleAudioData>(config->GetAudioData(key));
        ASSERT_NE(single, nullptr) << "a clip that no sound of the configuration plays";
        ASSERT_NE(single->AudioClipContract(), nullptr);
        EXPECT_EQ(single->AudioClipContract()->Reference().name, "Audio/Sounds/" + key);
        const auto clip = shipped.LoadAssetNowAs<engine::AudioClip>("Audio/Sounds/" + key);
        EXPECT_GT(clip->Length(), 0.01f);
        EXPECT_GT(single->Volume(), 0.0f);
        EXPECT_LE(single->Volume(), 1.0f);
        EXPECT_EQ(single->RandomPitch(), varied.count(key) > 0);
        if (single->RandomPitch()) {
            EXPECT_GT(single->PitchAmplitude(), 0.0f);
            EXPECT_LT(single->PitchAmplitude(), 0.15f);
        }
        singles.insert(key);
    }
    for (const char* key :
         {"Click", "PanelOpen", "PanelClose", "Purchase", "Unlock", "Win", "Lose", "LoadingTick", "Reload"})
        EXPECT_TRUE(singles.count(key)) << key;
    for (const std::string& key : varied) EXPECT_TRUE(singles.count(key)) << key;

    // The playlists name single sounds of the same configuration, and the fights' one moves on to its next loop.
    for (const char* key : {"MenuMusic", "FightMusic"}) {
        SCOPED_TRACE(key);
        const auto playlist = std::dynamic_pointer_cast<game::PlaylistAudioData>(config->GetAudioData(key));
        ASSERT_NE(playlist, nullptr);
        EXPECT_TRUE(playlist->Loop());
        EXPECT_TRUE(playlist->AutoPlayNext());
        ASSERT_FALSE(playlist->Keys().empty());
        for (const std::string& entry : playlist->Keys()) EXPECT_TRUE(singles.count(entry)) << entry;
    }
    const auto fights = std::dynamic_pointer_cast<game::PlaylistAudioData>(config->GetAudioData("FightMusic"));
    ASSERT_GE(fights->Keys().size(), 2u);
    for (const std::string& entry : fights->Keys())
        EXPECT_FALSE(std::dynamic_pointer_cast<game::SingleAudioData>(config->GetAudioData(entry))->Loop()) << entry;
}

TEST_F(SoundTest, AButtonThatPlacesTheShippedClickSoundPlaysTheClickOnEachClick) {
    for (const char* file :
         {"UI/Common/ClickSound.template.json", "Audio/Data/Click.asset.json", "Audio/Sounds/Click.wav"})
        Write(file, ReadFile(Shipped() / file));
    // As docs/content.md shows it.
    Write("Prefabs/UI/Button.template.json", R"({
        "components": [{"$type": "Interactable"}],
        "children": [{"template": "UI/Common/ClickSound",
                      "overrides": {":InteractableSingleAudioPlayer": {"_interactable": ":Interactable"}}}]})");
    config->SetAudioData("Click", catalogue->LoadAssetNowAs<game::SingleAudioData>("Audio/Data/Click"));
    Build();
    engine::SceneObject& button = catalogue->InstantiateNow("Prefabs/UI/Button");
    container->InjectSceneObject(button);
    auto& interactable = *button.GetComponent<game::Interactable>();
    engine::SceneObject* clickSound = button.FindChild("ClickSound");
    ASSERT_NE(clickSound, nullptr);
    auto& source = *clickSound->GetComponent<engine::AudioSource>();
    w.t.Step(3);
    EXPECT_FALSE(source.IsPlaying());

    for (int click = 0; click < 2; ++click) {
        const std::size_t start = w.Steps();
        interactable.OnPointerClick.Raise();
        w.t.Step(10);
        EXPECT_GT(w.Peak(-1, start, w.Steps()), 0.1f) << "click " << click;
        EXPECT_FALSE(source.IsPlaying()) << "the click is short";
    }
}

}  // namespace
