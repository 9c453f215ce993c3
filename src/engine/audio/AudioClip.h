#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/content/DataAsset.h"

namespace engine {

// A WAV file that cannot be read: not RIFF/WAVE, not PCM, a sample size or channel count other than 8 or 16 bits
// and mono or stereo, or chunks that run past the end of the file. The message names the file.
class AudioClipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A sound in memory: 16-bit PCM, mono or stereo, interleaved. Shared by the sources that play it, so that a source
// may outlive whoever released the clip. Stereo clips play as they are; only mono clips are placed in space.
// The catalogue reads "<name>.wav" as the clip <name> once RegisterAudioClasses has run for its registry.
class AudioClip : public DataAsset {
public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples);

    // Reads a RIFF/WAVE file of PCM samples (8-bit unsigned or 16-bit signed, mono or stereo). `name` names the clip
    // and the file in errors.
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::byte> bytes, std::string name);
    // Reads a file from content (content/*.wav); the clip is named after the file without its extension.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& path);

    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    std::size_t FrameCount() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    // In seconds, at pitch 1.
    float Length() const { return static_cast<float>(FrameCount()) / static_cast<float>(_sampleRate); }
    const std::vector<std::int16_t>& Samples() const { return _samples; }

private:
    int _sampleRate;
    int _channels;
    std::vector<std::int16_t> _samples;
};

}  // namespace engine
