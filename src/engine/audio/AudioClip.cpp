/*
 * Decodes PCM WAV data into interleaved 16-bit samples. Load reads a whole file into memory and
 * passes it to FromWav, which walks the chunks, checks the format and converts the samples; the
 * constructor then holds the result to whole frames. Unreadable or unsupported input ends in an
 * AudioClipError with the clip's name or path in the message.
 */
#include "engine/audio/AudioClip.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// WAV numbers are little-endian: the bytes 44 AC 00 00 give 0xAC44, a rate of 44100. The caller
// must make sure that four bytes remain from at onwards.
std::uint32_t U32(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t U16(std::span<const std::byte> b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned>(b[at]) | static_cast<unsigned>(b[at + 1]) << 8);
}
bool Tag(std::span<const std::byte> b, std::size_t at, std::string_view tag) {
    for (std::size_t i = 0; i < 4; ++i)
        if (static_cast<char>(b[at + i]) != tag[i]) return false;
    return true;
}

constexpr std::uint16_t FormatPcm = 1;
constexpr std::uint16_t FormatExtensible = 0xfffe;

struct Format {
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bits = 0;
};

}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
    : _sampleRate(sampleRate), _channels(channels), _samples(std::move(samples)) {
    // Tested before FrameCount is called, which divides by the channel count.
    if (sampleRate <= 0 || (channels != 1 && channels != 2))
        throw AudioClipError("audio clip " + name + ": needs a positive sample rate and one or two channels");
    SetName(std::move(name));
    // Cuts a partial last frame: five stereo samples count as two frames, so four samples remain.
    _samples.resize(FrameCount() * static_cast<std::size_t>(_channels));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::byte> bytes, std::string name) {
    auto fail = [&](const std::string& problem) -> AudioClipError {
        return AudioClipError("audio clip " + name + ": " + problem);
    };
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) throw fail("not a RIFF/WAVE file");

    // Both are kept until the walk ends, so the two chunks may come in either order; of repeated
    // ones the last wins. Chunks with other tags are skipped.
    std::optional<Format> format;
    std::optional<std::span<const std::byte>> data;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, so that a huge size cannot overflow a sum; the loop condition
        // guarantees that body lies within the data.
        if (size > bytes.size() - body) throw fail("a chunk runs past the end of the file");
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16) throw fail("the format chunk is too short");
            std::uint16_t encoding = U16(bytes, body);
            if (encoding == FormatExtensible) {
                if (size < 40) throw fail("the extensible format chunk is too short");
                // The extensible form keeps its real encoding in the first two bytes of the
                // sub-format identifier, 24 bytes into the chunk.
                encoding = U16(bytes, body + 24);
            }
            if (encoding != FormatPcm) throw fail("encoding " + std::to_string(encoding) + " is not PCM");
            format = Format{U16(bytes, body + 2), U32(bytes, body + 4), U16(bytes, body + 14)};
        } else if (Tag(bytes, at, "data")) {
            data = bytes.subspan(body, size);
        }
        // Chunks are padded to an even size; the pad of a last chunk may be missing.
        at = body + size + (size & 1u);
    }
    if (!format) throw fail("no format chunk");
    if (!data) throw fail("no data chunk");
    if (format->channels != 1 && format->channels != 2)
        throw fail(std::to_string(format->channels) + " channels: only mono and stereo");
    if (format->bits != 8 && format->bits != 16)
        throw fail(std::to_string(format->bits) + "-bit samples: only 8 and 16 bits");
    if (format->sampleRate == 0 || format->sampleRate > 384000)
        throw fail("sample rate " + std::to_string(format->sampleRate));

    // A partial last frame is dropped.
    const std::size_t sampleBytes = format->bits / 8u;
    // The checks above rule out a zero divisor. For 16-bit stereo a frame takes 4 bytes, so 10
    // bytes of data give 2 frames.
    const std::size_t frames = data->size() / (sampleBytes * format->channels);
    std::vector<std::int16_t> samples(frames * format->channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Eight-bit samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
        // 255 becomes 32512.
        if (sampleBytes == 1)
            samples[i] = static_cast<std::int16_t>((static_cast<int>((*data)[i]) - 128) * 256);
        else
            samples[i] = static_cast<std::int16_t>(U16(*data, i * 2));
    }
    return std::make_shared<AudioClip>(std::move(name), static_cast<int>(format->sampleRate), format->channels,
                                       std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw AudioClipError("audio clip " + path.string() + ": cannot be read");
    std::vector<char> text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw AudioClipError("audio clip " + path.string() + ": cannot be read");
    auto clip = FromWav(std::as_bytes(std::span<const char>(text)), path.string());
    // The full path served for error messages; from here on the clip goes by its stem, so
    // sounds/hit.wav becomes hit.
    clip->SetName(path.stem().string());
    return clip;
}

}  // namespace engine
