#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/DataAsset.h"
#include "engine/injection/Container.h"
#include "game/core/audio/AudioData.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Every sound of the game under its key.
class AudioConfig : public engine::DataAsset {
public:
    static void Describe(engine::Fields<AudioConfig>& fields);

    // The sound stored under exactly `key`, or null when there is none.
    std::shared_ptr<AudioData> GetAudioData(std::string_view key) const;
    // Every sound by key.
    const std::map<std::string, std::shared_ptr<AudioData>>& AudioDatas() const { return _audioDatas; }

    // For configurations put together in code.
    void SetAudioData(std::string key, std::shared_ptr<AudioData> data) {
        _audioDatas[std::move(key)] = std::move(data);
    }

private:
    std::map<std::string, std::shared_ptr<AudioData>> _audioDatas;
};

// Holds the audio configuration for the players, which look their sounds up by key when they are injected.
class AudioManager final : public engine::IInitializable {
public:
    static void Describe(engine::Fields<AudioManager>& fields);

    void Initialize() override {}
    // The configuration's sound under `key`; null when it holds none (or there is no configuration).
    std::shared_ptr<AudioData> GetAudioData(std::string_view key) const;
    // None before injection.
    const std::shared_ptr<AudioConfig>& GetAudioConfig() const { return _audioConfig; }

    void Construct(std::shared_ptr<AudioConfig> audioConfig) { _audioConfig = std::move(audioConfig); }

private:
    std::shared_ptr<AudioConfig> _audioConfig;
};

// Registers AudioManager as an entry point with its configuration as "audioConfig".
class AudioManagerInstaller final : public engine::IInstaller {
public:
    static void Describe(engine::Fields<AudioManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    // For installers put together in code.
    void SetAudioConfig(std::shared_ptr<AudioConfig> config) { _audioConfig = std::move(config); }

private:
    std::shared_ptr<AudioConfig> _audioConfig;
};

}  // namespace game
