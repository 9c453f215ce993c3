/*
 * Resolves a string key to a sound: the manager passes the request on to its configuration, and a
 * miss at either step comes back as null, not as an error. The installer hands the authored
 * configuration to the manager by the parameter name "audioConfig".
 */
#include "game/core/audio/AudioManager.h"

#include "engine/content/Fields.h"

namespace game {

void AudioConfig::Describe(engine::Fields<AudioConfig>& fields) {
    fields.Field("_audioDatas", &AudioConfig::_audioDatas);
}

std::shared_ptr<AudioData> AudioConfig::GetAudioData(std::string_view key) const {
    const auto found = _audioDatas.find(std::string(key));
    return found == _audioDatas.end() ? nullptr : found->second;
}

void AudioManager::Describe(engine::Fields<AudioManager>& fields) {
    // This name has to stay equal to the one Install gives WithParameter, or the configuration no
    // longer matches this argument.
    fields.Inject(&AudioManager::Construct, {"audioConfig"});
}

std::shared_ptr<AudioData> AudioManager::GetAudioData(std::string_view key) const {
    return _audioConfig ? _audioConfig->GetAudioData(key) : nullptr;
}

void AudioManagerInstaller::Describe(engine::Fields<AudioManagerInstaller>& fields) {
    fields.Field("_audioConfig", &AudioManagerInstaller::_audioConfig);
}

void AudioManagerInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<AudioManager>().WithParameter("audioConfig", _audioConfig);
}

}  // namespace game
