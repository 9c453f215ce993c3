/*
 * Makes the audio classes known to a class registry under their content names, binds the source's
 * stored members by name, and has .wav files read through AudioClip::Load.
 */
#include "engine/audio/AudioClasses.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/AssetFileLoaders.h"
#include "engine/content/Fields.h"

namespace engine {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Field("_clip", &AudioSource::_clip)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_mute", &AudioSource::_mute)
        .Field("_spatial", &AudioSource::_spatial)
        .Field("_minDistance", &AudioSource::_minDistance)
        .Field("_maxDistance", &AudioSource::_maxDistance)
        .Field("_playOnEnable", &AudioSource::_playOnEnable);
}

void RegisterAudioClasses(ClassRegistry& registry) {
    // The Find checks let this run again on the same registry without registering a class twice;
    // the loader below is added on each call.
    if (!registry.Find<AudioClip>()) Register<AudioClip, DataAsset>(registry, "Engine.Audio.AudioClip");
    if (!registry.Find<AudioSource>()) Register<AudioSource, Component>(registry, "Engine.Audio.AudioSource");
    registry.Extension<AssetFileLoaders>().Add(
        ".wav", [](const std::filesystem::path& file) -> std::shared_ptr<DataAsset> { return AudioClip::Load(file); });
}

}  // namespace engine
