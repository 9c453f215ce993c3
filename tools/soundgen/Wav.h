#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "soundgen/Synth.h"

namespace soundgen {

// A RIFF/WAVE file of 16-bit PCM, mono, at the buffer's rate: a 44-byte header and the samples, each rounded from
// [-1, 1] (anything beyond is held at full scale).
std::string EncodeWav(const Buffer& buffer);
// Reads back a 16-bit PCM file (stereo is averaged to mono); none when the bytes are not one.
std::optional<Buffer> DecodeWav(std::string_view bytes);

}  // namespace soundgen
