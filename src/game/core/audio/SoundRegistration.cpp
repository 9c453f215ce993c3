/*
 * Makes the sound data and the audio classes known to the engine. The Describe functions bind
 * authored field names to members, and RegisterSoundClasses enters each class under its full name,
 * along with its base where one is given. Audio classes that serve as bases are entered before the
 * classes derived from them.
 */
#include "engine/animation/Operations.h"
#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/AutoAudioPlayers.h"
#include "game/core/audio/InteractableSingleAudioPlayer.h"

namespace game {

// The names are plain strings that the compiler does not tie to the members: renaming only one
// side still compiles, but content authored under the old name no longer matches.
void SingleAudioData::Describe(engine::Fields<SingleAudioData>& fields) {
    fields.Field("_audioClipContract", &SingleAudioData::_audioClipContract);
    fields.Field("_volume", &SingleAudioData::_volume);
    fields.Field("_pitch", &SingleAudioData::_pitch);
    fields.Field("_randomPitch", &SingleAudioData::_randomPitch);
    // The players use it only when _randomPitch is set, as the largest offset to either side of
    // _pitch.
    fields.Field("_pitchAmplitude", &SingleAudioData::_pitchAmplitude);
    fields.Field("_loop", &SingleAudioData::_loop);
    fields.Field("_reusable", &SingleAudioData::_reusable);
    fields.Field("_fadeInTime", &SingleAudioData::_fadeInTime);
    // Runs over progress from 0 to 1, not over seconds: the single player evaluates it at elapsed
    // time divided by _fadeInTime and multiplies the result by _volume.
    fields.Field("_fadeInCurve", &SingleAudioData::_fadeInCurve);
    fields.Field("_fadeOutTime", &SingleAudioData::_fadeOutTime);
    fields.Field("_fadeOutCurve", &SingleAudioData::_fadeOutCurve);
}

// Unless authored otherwise, a fade-in rises straight from silence and a fade-out falls straight to it.
SingleAudioData::SingleAudioData()
    : _fadeInCurve(engine::Curve::Linear(0, 0, 1, 1)), _fadeOutCurve(engine::Curve::Linear(0, 1, 1, 0)) {}

void PlaylistAudioData::Describe(engine::Fields<PlaylistAudioData>& fields) {
    // These are keys into the audio configuration, not sounds; the playlist player looks each one
    // up through AudioManager when it takes its data.
    fields.Field("_keys", &PlaylistAudioData::_keys);
    fields.Field("_randomSequence", &PlaylistAudioData::_randomSequence);
    fields.Field("_loop", &PlaylistAudioData::_loop);
    fields.Field("_autoPlayNext", &PlaylistAudioData::_autoPlayNext);
}

namespace {

constexpr const char* Namespace = "Implementations.Audio.";

template <class T, class Base = void>
void Add(engine::ClassRegistry& registry, const char* name) {
    // "AudioConfig", for example, is registered as "Implementations.Audio.AudioConfig". Base stays
    // void for a class registered without one, such as AudioManager.
    engine::Register<T, Base>(registry, std::string(Namespace) + name);
}

}  // namespace

void RegisterSoundClasses(engine::ClassRegistry& registry) {
    // The fade curves; the engine's animation classes register them too, whichever comes first.
    if (!registry.Find<engine::Keyframe>()) engine::Register<engine::Keyframe>(registry, "Engine.Keyframe");
    if (!registry.Find<engine::Curve>()) engine::Register<engine::Curve>(registry, "Engine.Curve");
    // Registered without Add, whose prefix would put this name under "Implementations.Audio.".
    engine::Register<AudioClipLoadContract, AddressableLoadContract>(
        registry, "Implementations.Assets.AddressableLoadContract<AudioClip>");

    Add<AudioData, AttributableAssetData>(registry, "AudioData");
    Add<SingleAudioData, AudioData>(registry, "SingleAudioData");
    Add<PlaylistAudioData, AudioData>(registry, "PlaylistAudioData");
    Add<AudioConfig, engine::DataAsset>(registry, "AudioConfig");
    Add<AudioManager>(registry, "AudioManager");
    Add<AudioManagerInstaller, engine::IInstaller>(registry, "AudioManagerInstaller");

    Add<AudioPlayer, engine::Component>(registry, "AudioPlayer");
    Add<SingleAudioPlayer, AudioPlayer>(registry, "SingleAudioPlayer");
    Add<PlaylistAudioPlayer, AudioPlayer>(registry, "PlaylistAudioPlayer");
    Add<AutoSingleAudioPlayer, SingleAudioPlayer>(registry, "AutoSingleAudioPlayer");
    Add<AutoPlaylistAudioPlayer, PlaylistAudioPlayer>(registry, "AutoPlaylistAudioPlayer");
    Add<InteractableSingleAudioPlayer, SingleAudioPlayer>(registry, "InteractableSingleAudioPlayer");
    // One registration on the base class is enough for both kinds of player, because StartPlaying
    // calls the virtual Play.
    engine::AddOperation(registry, "Play", &AudioPlayer::StartPlaying);
}

}  // namespace game
