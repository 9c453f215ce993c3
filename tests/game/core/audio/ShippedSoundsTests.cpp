// The sounds that the game ships with: every key of the configuration plays a clip of the content and is named by a
// player that the content places, and the click template that buttons carry plays the shipped click.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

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

// The content's files by catalogue name ("UI/WinScreen" for UI/WinScreen.template.json), parsed.
std::map<std::string, nlohmann::json> ContentFiles() {
    std::map<std::string, nlohmann::json> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Shipped())) {
        const std::string path = std::filesystem::relative(entry.path(), Shipped()).generic_string();
        for (const std::string suffix : {".template.json", ".scene.json", ".asset.json"})
            if (path.size() > suffix.size() && path.ends_with(suffix))
                files[path.substr(0, path.size() - suffix.size()) + suffix.substr(0, suffix.find('.', 1))] =
                    nlohmann::json::parse(ReadFile(entry.path()), nullptr, true, /*ignore_comments=*/true);
    }
    return files;
}

// Every text in a file, at any depth: the names it refers to.
void Texts(const nlohmann::json& json, std::vector<std::string>& out) {
    if (json.is_string()) out.push_back(json.get<std::string>());
    if (json.is_structured())
        for (const auto& item : json) Texts(item, out);
    if (json.is_object())
        for (const auto& [key, item] : json.items()) out.push_back(key);
}

// The keys that the audio players of a file name: their own "_key", and a "_key" that a placement overrides on a
// player of its template.
void PlayerKeys(const nlohmann::json& json, std::set<std::string>& keys) {
    if (json.is_object()) {
        const bool player = json.contains("$type") && json["$type"].is_string() &&
                            json["$type"].get<std::string>().ends_with("AudioPlayer");
        for (const auto& [name, item] : json.items()) {
            if (name == "_key" && item.is_string() && player) keys.insert(item.get<std::string>());
            if (name.ends_with("AudioPlayer") && item.is_object() && item.contains("_key"))
                keys.insert(item["_key"].get<std::string>());
        }
    }
    if (json.is_structured())
        for (const auto& item : json) PlayerKeys(item, keys);
}

// Each sound of the configuration is named by a player in a scene, or in a template or data that a scene reaches,
// so that each has its place in the game; a playlist's entries are placed with it.
TEST(ShippedSounds, EveryKeyOfTheConfigurationIsNamedByAPlacedPlayer) {
    const std::map<std::string, nlohmann::json> files = ContentFiles();
    // Each content name references are written with; a file is reached from a scene through them.
    std::map<std::string, std::string> byName;
    for (const auto& [name, json] : files) byName[name.substr(0, name.rfind('.'))] = name;
    std::set<std::string> reached;
    std::vector<std::string> open;
    for (const auto& [name, json] : files)
        if (name.ends_with(".scene")) open.push_back(name);
    while (!open.empty()) {
        const std::string name = open.back();
        open.pop_back();
        if (!reached.insert(name).second) continue;
        std::vector<std::string> texts;
        Texts(files.at(name), texts);
        for (const std::string& text : texts)
            if (auto found = byName.find(text); found != byName.end()) open.push_back(found->second);
    }

    std::set<std::string> placed;
    for (const std::string& name : reached) PlayerKeys(files.at(name), placed);
    const nlohmann::json& config = files.at("Audio/AudioConfig.asset")["_audioDatas"];
    std::set<std::string> heard = placed;
    for (const auto& [key, data] : config.items()) {
        const nlohmann::json& asset = files.at(data.get<std::string>() + ".asset");
        if (placed.count(key) && asset.contains("_keys"))
            for (const auto& entry : asset["_keys"]) heard.insert(entry.get<std::string>());
    }
    for (const auto& [key, data] : config.items()) EXPECT_TRUE(heard.count(key)) << key << " is placed nowhere";
    for (const std::string& key : placed) EXPECT_TRUE(config.contains(key)) << key << " is not configured";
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
