#include "engine/audio/AudioClasses.h"

// The field list needs the content codecs; until they are part of the engine the class is registered without one.
#if __has_include("engine/content/Codecs.h") && __has_include("engine/injection/Resolver.h")
#include "engine/content/Fields.h"
#define IRONSTRIDE_AUDIO_FIELDS 1
#endif

#include "engine/audio/AudioSource.h"
#include "engine/base/Type.h"

namespace engine {

#ifdef IRONSTRIDE_AUDIO_FIELDS
// The clip is set by code (the sound players load it) until clips are catalogue assets.
void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_mute", &AudioSource::_mute)
        .Field("_spatial", &AudioSource::_spatial)
        .Field("_minDistance", &AudioSource::_minDistance)
        .Field("_maxDistance", &AudioSource::_maxDistance);
}
#endif

void RegisterAudioClasses(ClassRegistry& registry) {
#ifdef IRONSTRIDE_AUDIO_FIELDS
    Register<AudioSource, Component>(registry, "Engine.Audio.AudioSource");
#else
    registry.Add<AudioSource, Component>("Engine.Audio.AudioSource");
#endif
}

}  // namespace engine
