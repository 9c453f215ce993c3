/*
 * Converts a Buffer to the bytes of a WAV file and back. EncodeWav writes a fixed header and then
 * the samples; DecodeWav walks the chunks, takes the format from "fmt " and returns at the first
 * "data". Put and Get fix the byte order for both. A round trip is not exact, because encoding
 * multiplies by 32767 and decoding divides by 32768: 1.0 comes back as about 0.99997.
 */
#include "soundgen/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace soundgen {

namespace {

// Lowest byte first on any machine: 44100 (0xAC44) in four bytes is 44 AC 00 00.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Does not check the range; callers make sure that `at + count` lies within the bytes.
std::uint32_t Get(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]))
                 << (8 * i);
    return value;
}

}  // namespace

std::string EncodeWav(const Buffer& buffer) {
    const auto dataBytes = static_cast<std::uint32_t>(buffer.Size() * 2);
    const auto rate = static_cast<std::uint32_t>(buffer.rate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The size that follows "RIFF" leaves out that tag and itself: 44 - 8 = 36.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, rate, 4);
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (double v : buffer.samples) {
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        Put(out, static_cast<std::uint16_t>(sample), 2);
    }
    return out;
}

std::optional<Buffer> DecodeWav(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    int channels = 0, bits = 0;
    Buffer buffer;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view tag = bytes.substr(at, 4);
        const std::uint32_t size = Get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // The loop condition guarantees body <= bytes.size(), so the subtraction cannot wrap.
        if (size > bytes.size() - body) return std::nullopt;
        if (tag == "fmt " && size >= 16) {
            if (Get(bytes, body, 2) != 1) return std::nullopt;
            channels = static_cast<int>(Get(bytes, body + 2, 2));
            buffer.rate = static_cast<int>(Get(bytes, body + 4, 4));
            bits = static_cast<int>(Get(bytes, body + 14, 2));
        } else if (tag == "data") {
            // `bits` is still 0 if no format chunk came first, so such a file is refused here.
            if (bits != 16 || channels < 1 || channels > 2 || buffer.rate <= 0) return std::nullopt;
            const std::size_t frames = size / (2 * static_cast<std::size_t>(channels));
            buffer.samples.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                double sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const auto raw = static_cast<std::uint16_t>(Get(
                        bytes, body + (f * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)) * 2, 2));
                    sum += static_cast<std::int16_t>(raw) / 32768.0;
                }
                buffer.samples[f] = sum / channels;
            }
            return buffer;
        }
        // Chunks are padded to an even length: a size of 5 advances by 6.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace soundgen
