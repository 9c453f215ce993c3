#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "support/TestWorld.h"

namespace audio_tests {

constexpr int Rate = 48000;
// Frames the loopback device mixes in one 1/60 s step.
constexpr std::size_t FramesPerStep = Rate / 60;

// A mono sine of `seconds` at half of full scale.
inline std::shared_ptr<engine::AudioClip> Sine(float seconds, float hertz = 440, int rate = Rate) {
    const auto frames = static_cast<std::size_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> samples(frames);
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] = static_cast<std::int16_t>(
            16384 * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / static_cast<double>(rate)));
    auto clip = std::make_shared<engine::AudioClip>("sine", rate, 1, std::move(samples));
    clip->SetCatalogueName("Sounds/Sine");
    return clip;
}

// A real world on the fixed clock whose sound goes through the loopback device, every mixed sample kept.
struct AudioWorld {
    AudioWorld() { audio.SetCapturing(true); }

    engine::AudioSource& Source(std::shared_ptr<engine::AudioClip> clip, engine::Vector3 at = {0, 0, 0}) {
        engine::SceneObject& object = t.Make("source");
        object.GetTransform().SetPosition(at);
        auto& source = object.AddComponent<engine::AudioSource>();
        source.SetClip(std::move(clip));
        return source;
    }

    // The mix of the steps [first, last) since capturing began: one channel, or both added.
    std::vector<float> Channel(int channel, std::size_t firstStep, std::size_t lastStep) const {
        const auto& all = audio.Captured();
        std::vector<float> out;
        for (std::size_t f = firstStep * FramesPerStep; f < lastStep * FramesPerStep && 2 * f + 1 < all.size(); ++f)
            out.push_back(channel < 0 ? all[2 * f] + all[2 * f + 1] : all[2 * f + static_cast<std::size_t>(channel)]);
        return out;
    }
    float Peak(int channel, std::size_t firstStep, std::size_t lastStep) const {
        float peak = 0;
        for (float v : Channel(channel, firstStep, lastStep)) peak = std::max(peak, std::abs(v));
        return peak;
    }
    std::size_t Steps() const { return audio.Captured().size() / (2 * FramesPerStep); }

    testing_support::TestWorld t;
    engine::AudioSystem audio{t.world, {engine::AudioOptions::Output::Loopback, Rate}};
};

}  // namespace audio_tests
