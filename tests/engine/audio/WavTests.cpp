/*
 * Checks the WAV reader against files put together in memory byte by byte. The tests start from a
 * Wav description that is valid by default, change the fields they are about and pass the bytes
 * from Build to AudioClip::FromWav, which either returns a clip or throws AudioClipError. The last
 * test sends such bytes through a temporary file to cover AudioClip::Load.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

using Bytes = std::vector<std::byte>;

void Put(Bytes& out, std::string_view text) {
    for (char c : text) out.push_back(static_cast<std::byte>(c));
}
// Least significant byte first, as RIFF requires, whatever the machine's own byte order: 22050 is
// 0x5622 and goes out as 22 56 00 00. The cast to std::byte drops the higher bits.
void Put32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(v >> (8 * i)));
}
void Put16(Bytes& out, std::uint16_t v) {
    out.push_back(static_cast<std::byte>(v));
    out.push_back(static_cast<std::byte>(v >> 8));
}

struct Wav {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    Bytes data;
    Bytes extra;  // chunks before "data"
    bool withFormat = true;
    bool withData = true;

    Bytes Build() const {
        Bytes body;
        Put(body, "WAVE");
        if (withFormat) {
            Put(body, "fmt ");
            Put32(body, 16);
            Put16(body, format);
            Put16(body, channels);
            Put32(body, rate);
            // Bytes per second, then bytes per frame: the default fields give 22050 * 1 * 16 / 8 =
            // 44100 and 2.
            Put32(body, rate * channels * bits / 8);
            Put16(body, static_cast<std::uint16_t>(channels * bits / 8));
            Put16(body, bits);
        }
        body.insert(body.end(), extra.begin(), extra.end());
        if (withData) {
            Put(body, "data");
            Put32(body, static_cast<std::uint32_t>(data.size()));
            body.insert(body.end(), data.begin(), data.end());
        }
        Bytes out;
        Put(out, "RIFF");
        // The RIFF size counts "WAVE" and the chunks but not the 8 bytes of tag and size, so the
        // body has to be complete before the header is written. Four data bytes in a default Wav
        // give 40 here and a file of 48 bytes.
        Put32(out, static_cast<std::uint32_t>(body.size()));
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
};

Bytes Samples16(std::initializer_list<std::int16_t> values) {
    Bytes out;
    for (std::int16_t v : values) Put16(out, static_cast<std::uint16_t>(v));
    return out;
}

TEST(WavClip, ReadsEightAndSixteenBitMonoAndStereo) {
    Wav mono8;
    mono8.bits = 8;
    mono8.data = {std::byte{0}, std::byte{128}, std::byte{255}};
    auto clip = engine::AudioClip::FromWav(mono8.Build(), "mono8");
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 22050);
    // Eight-bit samples are unsigned around 128 and widen as (b - 128) * 256, so 255 becomes 127 *
    // 256 = 32512 and not 32767.
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{-32768, 0, 32512}));

    Wav stereo16;
    stereo16.channels = 2;
    stereo16.rate = 44100;
    stereo16.data = Samples16({100, -100, 32767, -32768, 7});  // the half frame at the end is dropped
    // An odd-sized chunk before the samples is skipped with its pad byte.
    Put(stereo16.extra, "LIST");
    // The size leaves out the pad byte; a reader that moved on by 3 instead of 4 would look for
    // the next tag one byte too early.
    Put32(stereo16.extra, 3);
    Put(stereo16.extra, "abc");
    stereo16.extra.push_back(std::byte{0});
    clip = engine::AudioClip::FromWav(stereo16.Build(), "stereo16");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->FrameCount(), 2u);
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{100, -100, 32767, -32768}));
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f / 44100.0f);
    EXPECT_EQ(clip->Name(), "stereo16");
}

TEST(WavClip, RefusesWhatIsNotEightOrSixteenBitPcmAndNamesTheFile) {
    struct Case {
        Bytes bytes;
        std::string message;
    };
    // Applies one change to an otherwise good file, so that the message points at the check under
    // test.
    auto with = [](auto change) {
        Wav wav;
        wav.data = Samples16({1, 2});
        change(wav);
        return wav.Build();
    };
    Bytes truncated = with([](Wav&) {});
    // One byte short: the data chunk still announces 4 bytes while 3 are left.
    truncated.resize(truncated.size() - 1);
    const Case cases[] = {
        {Bytes(8, std::byte{0}), "not a RIFF/WAVE file"},
        {with([](Wav& w) { w.format = 3; }), "encoding 3 is not PCM"},
        {with([](Wav& w) { w.bits = 24; }), "24-bit samples"},
        {with([](Wav& w) { w.channels = 6; }), "6 channels"},
        {with([](Wav& w) { w.rate = 0; }), "sample rate 0"},
        {with([](Wav& w) { w.withFormat = false; }), "no format chunk"},
        {with([](Wav& w) { w.withData = false; }), "no data chunk"},
        {truncated, "runs past the end of the file"},
    };
    for (const Case& c : cases) {
        try {
            engine::AudioClip::FromWav(c.bytes, "broken.wav");
            ADD_FAILURE() << "read: " << c.message;
        } catch (const engine::AudioClipError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("broken.wav"), std::string::npos) << what;
            EXPECT_NE(what.find(c.message), std::string::npos) << what;
        }
    }
}

TEST(WavClip, LoadsAFileNamedAfterItsStem) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "ironstride-wav-test-click.wav";
    Wav wav;
    wav.data = Samples16({5, 6, 7});
    const Bytes bytes = wav.Build();
    {
        // The inner scope closes the stream, so the bytes are written out before Load opens the
        // path.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    auto clip = engine::AudioClip::Load(path);
    // Removed before the checks: the clip has to hold its own samples by now, and the second Load
    // below has to fail for want of a file.
    std::filesystem::remove(path);
    EXPECT_EQ(clip->Name(), "ironstride-wav-test-click");
    EXPECT_EQ(clip->FrameCount(), 3u);
    EXPECT_THROW(engine::AudioClip::Load(path), engine::AudioClipError);
}

}  // namespace
