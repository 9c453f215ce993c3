// The one place that speaks OpenAL: the device, the context, buffers and sources.
#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// OpenAL is right-handed with -z forward; the engine is left-handed with z forward.
Vector3 ToAl(const Vector3& v) { return {v.x, v.y, -v.z}; }

// The sound libraries under OpenAL print their own complaints when no card is there; the one warning line is ours.
class QuietStandardError {
public:
    // Points descriptor 2 at /dev/null for this object's lifetime, which affects the whole
    // process. Without a saved copy the redirection is skipped, because the destructor could not
    // undo it.
    QuietStandardError() {
        _saved = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (_saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        // Descriptor 2 refers to the opened file by itself after dup2, so this one can go.
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int _saved = -1;
};

}  // namespace

// Owns the OpenAL device, its context and the buffers made for clips. A failed open may leave it
// half filled, which is why the destructor tests the pointers.
struct AudioSystem::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    bool loopback = false;
    int sampleRate = 0;
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        ALuint id = 0;
    };
    // Keyed by address for a quick lookup; the weak pointer tells whether that address still
    // belongs to the same clip.
    std::unordered_map<const AudioClip*, Buffer> buffers;

    ~Device() {
        // Buffers are deleted through the current context, so this one must be current. The order
        // is buffers, context, device, since a device cannot be closed while it still has either.
        // The system has deleted its sources beforehand, because OpenAL refuses to delete a buffer
        // that a source still uses.
        Use();
        for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
        if (context) {
            // The thread must let go of the context before it is destroyed.
            if (alcGetThreadContext() == context) alcSetThreadContext(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // Several worlds may each have a device (tests do): each call works on this one's context.
    void Use() const {
        if (context && alcGetThreadContext() != context) alcSetThreadContext(context);
    }

    bool OpenReal() {
        {
            // The inner scope ends right after the open, so later messages reach standard error
            // again.
            QuietStandardError quiet;
            device = alcOpenDevice(nullptr);
        }
        if (!device) return false;
        context = alcCreateContext(device, nullptr);
        if (!context) return false;
        ALCint rate = 0;
        alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
        sampleRate = rate;
        return true;
    }

    // Opens a device without hardware that renders when asked, in stereo floats at the given rate.
    // HRTF and the output limiter are turned off, since both would alter the mixed samples.
    bool OpenLoopback(int rate) {
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
        device = alcLoopbackOpenDeviceSOFT(nullptr);
        if (!device) return false;
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     rate,
                                     ALC_HRTF_SOFT,
                                     ALC_FALSE,
                                     ALC_OUTPUT_LIMITER_SOFT,
                                     ALC_FALSE,
                                     0};
        context = alcCreateContext(device, attributes);
        if (!context) return false;
        loopback = true;
        sampleRate = rate;
        return true;
    }

    void Configure() const {
        Use();
        // Gain falls as reference over distance: with a minimum of 1 and the default rolloff, a
        // source 4 units away plays at 1/4. Past the maximum it falls no further, so a source
        // beyond 500 stays at 1/500 and is not cut off.
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    }

    ALuint BufferFor(const std::shared_ptr<AudioClip>& clip) {
        auto it = buffers.find(clip.get());
        // Comparing the locked pointer catches a new clip at a freed clip's address, which would
        // otherwise play the old sound.
        if (it != buffers.end() && it->second.clip.lock() == clip) return it->second.id;
        // A freed clip's entry whose address came back: its buffer is no source's any more.
        if (it != buffers.end()) {
            alDeleteBuffers(1, &it->second.id);
            buffers.erase(it);
        }
        ALuint id = 0;
        // Clears an older error, so that the test below speaks of this call alone.
        alGetError();
        alGenBuffers(1, &id);
        // 0 is OpenAL's empty buffer: SetClip then leaves the source with nothing to play.
        if (alGetError() != AL_NO_ERROR) return 0;
        const auto& samples = clip->Samples();
        alBufferData(id, clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), clip->SampleRate());
        if (alGetError() != AL_NO_ERROR) {
            alDeleteBuffers(1, &id);
            return 0;
        }
        // OpenAL has copied the samples by now and the entry holds the clip weakly, so the cache
        // does not keep clips alive.
        buffers[clip.get()] = Buffer{clip, id};
        return id;
    }

    // Buffers of clips that nothing holds any more; no source plays them, since sources hold their clips.
    void DropUnusedBuffers() {
        for (auto it = buffers.begin(); it != buffers.end();) {
            if (it->second.clip.expired()) {
                alDeleteBuffers(1, &it->second.id);
                it = buffers.erase(it);
            } else {
                ++it;
            }
        }
    }
};

// Falls back in steps: a sound device if asked for, then a loopback device, on which sources still
// advance with the clock, then no device at all. In the last case _device stays null and the
// methods below return early or give neutral values.
AudioSystem::AudioSystem(World& world, AudioOptions options) : _world(world) {
    auto device = std::make_unique<Device>();
    bool opened = false;
    if (options.output == AudioOptions::Output::Device) {
        opened = device->OpenReal();
        if (!opened) {
            Log::Warning("No sound device could be opened: the game plays on without sound");
            // A fresh object drops whatever the failed open left behind.
            device = std::make_unique<Device>();
        }
    }
    if (!opened) opened = device->OpenLoopback(std::max(options.sampleRate, 8000));
    if (opened) {
        device->Configure();
        _device = std::move(device);
    } else if (options.output == AudioOptions::Output::Loopback) {
        Log::Warning("The loopback sound device could not be opened: the game plays on without sound");
    }
    // Registered even without a device, so that sources find a system and their calls simply have
    // no effect.
    _world.AddSystem(FramePhase::Animation, *this);
    _world.SetService<AudioSystem>(this);
}

AudioSystem& AudioSystem::Of(World& world) {
    AudioSystem* system = world.FindService<AudioSystem>();
    if (!system) throw std::logic_error("the world has no audio system");
    return *system;
}

AudioSystem::~AudioSystem() {
    _world.RemoveSystem(*this);
    if (_world.FindService<AudioSystem>() == this) _world.SetService<AudioSystem>(nullptr);
    if (_device) _device->Use();
    // Sources go here, before the Device frees the buffers they use. Detach clears their pointer
    // to this system, which a source that lives longer would otherwise call from its destructor.
    for (AudioSource* source : _sources) {
        if (_device && source->_handle) {
            ALuint id = source->_handle;
            alSourceStop(id);
            alDeleteSources(1, &id);
        }
        source->Detach();
    }
}

bool AudioSystem::IsAudible() const { return _device && !_device->loopback; }
bool AudioSystem::IsLoopback() const { return _device && _device->loopback; }
int AudioSystem::SampleRate() const { return _device ? _device->sampleRate : 0; }

std::uint32_t AudioSystem::AddSource(AudioSource& source) {
    // Listed before the device is looked at: a source that gets handle 0 must also be detached
    // when the system goes.
    _sources.push_back(&source);
    if (!_device) return 0;
    _device->Use();
    ALuint id = 0;
    alGetError();
    alGenSources(1, &id);
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("No more sound sources: {} stays silent", source.Object().Name());
        return 0;
    }
    return id;
}

void AudioSystem::RemoveSource(AudioSource& source, std::uint32_t handle) {
    std::erase(_sources, &source);
    if (!_device || !handle) return;
    _device->Use();
    ALuint id = handle;
    alSourceStop(id);
    alDeleteSources(1, &id);
}

void AudioSystem::SetClip(std::uint32_t handle, const std::shared_ptr<AudioClip>& clip) {
    if (!_device || !handle) return;
    _device->Use();
    // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
    alSourceStop(handle);
    alSourcei(handle, AL_BUFFER, clip ? static_cast<ALint>(_device->BufferFor(clip)) : 0);
}

void AudioSystem::SetGain(std::uint32_t handle, float gain) {
    if (!_device || !handle) return;
    _device->Use();
    alSourcef(handle, AL_GAIN, gain);
}

void AudioSystem::SetPitch(std::uint32_t handle, float pitch) {
    if (!_device || !handle) return;
    _device->Use();
    alSourcef(handle, AL_PITCH, pitch);
}

void AudioSystem::SetLooping(std::uint32_t handle, bool looping) {
    if (!_device || !handle) return;
    _device->Use();
    alSourcei(handle, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
}

void AudioSystem::SetDistances(std::uint32_t handle, float minDistance, float maxDistance) {
    if (!_device || !handle) return;
    _device->Use();
    alSourcef(handle, AL_REFERENCE_DISTANCE, minDistance);
    alSourcef(handle, AL_MAX_DISTANCE, maxDistance);
}

void AudioSystem::Place(std::uint32_t handle, const Vector3* position) {
    if (!_device || !handle) return;
    _device->Use();
    // A null position means flat: the source sits at the origin relative to the listener and so
    // moves along with it.
    alSourcei(handle, AL_SOURCE_RELATIVE, position ? AL_FALSE : AL_TRUE);
    const Vector3 at = position ? ToAl(*position) : Vector3(0);
    alSource3f(handle, AL_POSITION, at.x, at.y, at.z);
}

void AudioSystem::Play(std::uint32_t handle) {
    if (!_device || !handle) return;
    _device->Use();
    alSourcePlay(handle);
}

void AudioSystem::Start(std::uint32_t handle, const AudioClip& clip) {
    Play(handle);
    // Counted by catalogue name once OpenAL reports the source as playing. With handle 0 or no
    // device State gives Stopped, and nothing is counted.
    if (State(handle) == SourceState::Playing) ++_startedPlays[clip.CatalogueName()];
}

void AudioSystem::Pause(std::uint32_t handle) {
    if (!_device || !handle) return;
    _device->Use();
    alSourcePause(handle);
}

void AudioSystem::Stop(std::uint32_t handle) {
    if (!_device || !handle) return;
    _device->Use();
    alSourceStop(handle);
}

SourceState AudioSystem::State(std::uint32_t handle) const {
    if (!_device || !handle) return SourceState::Stopped;
    _device->Use();
    // A source that has not been played yet is in AL_INITIAL, which also comes out as Stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(handle, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return SourceState::Playing;
    if (state == AL_PAUSED) return SourceState::Paused;
    return SourceState::Stopped;
}

float AudioSystem::Offset(std::uint32_t handle) const {
    if (!_device || !handle) return 0;
    _device->Use();
    ALfloat seconds = 0;
    alGetSourcef(handle, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// Uses the current context, so Update calls Use first. Without a tagged camera the listener stays
// where it last was.
void AudioSystem::UpdateListener() {
    const SceneObject* camera = _world.FindWithTag("MainCamera");
    if (!camera) return;
    const Transform& t = camera->GetTransform();
    const Vector3 position = ToAl(t.Position());
    const Vector3 forward = ToAl(t.Forward());
    const Vector3 up = ToAl(t.Up());
    // OpenAL takes both vectors in one array, forward first and then up. They have been through
    // ToAl: the engine's forward (0, 0, 1) becomes (0, 0, -1).
    const ALfloat orientation[] = {forward.x, forward.y, forward.z, up.x, up.y, up.z};
    alListener3f(AL_POSITION, position.x, position.y, position.z);
    alListenerfv(AL_ORIENTATION, orientation);
}

void AudioSystem::Update(float) {
    if (!_device) return;
    _device->Use();
    UpdateListener();
    // Flat sources keep the relative origin that Follow gave them and need no update.
    for (AudioSource* source : _sources)
        if (source->_spatial) source->Follow();
    _device->DropUnusedBuffers();
    // A real device renders by itself; a loopback one has to be asked for the frame's share of
    // sound. Unscaled time keeps slowed game time from slowing the mix.
    if (_device->loopback) Mix(_world.GetTime().unscaledDeltaTime);
}

void AudioSystem::Mix(float seconds) {
    // The fraction of a frame is carried over, or the mix would drift behind the clock. At 22050
    // Hz and 1/60 second 367.5 frames are due: the first call renders 367 and keeps 0.5, the next
    // renders 368.
    _pendingFrames += static_cast<double>(seconds) * _device->sampleRate;
    const auto frames = static_cast<std::size_t>(std::floor(_pendingFrames));
    if (frames == 0) return;
    _pendingFrames -= static_cast<double>(frames);
    // Without a capture the mix is only made so that sources advance with the clock; it is thrown away.
    std::vector<float>& out = _capturing ? _captured : _scratch;
    // A capture grows by appending, while the scratch buffer is refilled from its start. The write
    // pointer is taken after the resize, which may move the data.
    const std::size_t start = _capturing ? out.size() : 0;
    out.resize(start + frames * Channels);
    alcRenderSamplesSOFT(_device->device, out.data() + start, static_cast<ALCsizei>(frames));
}

}  // namespace engine
