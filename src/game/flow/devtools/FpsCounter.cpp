#include "game/flow/devtools/FpsCounter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/World.h"
#include "engine/widgets/Text.h"

namespace game {

std::int32_t FpsCounter::FramesPerSecond(float frameSeconds) {
    if (!(frameSeconds > 0)) return 0;
    // In single precision, as the frame time is kept: a frame of 1/60 s then reads 60, not 59.
    const float rate = 1.0f / frameSeconds;
    constexpr float most = 2147483648.0f;  // 2^31, the first value past the 32-bit range
    return rate >= most ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(rate);
}

void FpsCounter::OnFrame() {
    if (static_cast<std::int32_t>(_fpsBuffer.size()) != frameRange || _fpsBuffer.empty()) {
        if (frameRange <= 0) frameRange = 1;
        _fpsBuffer.assign(static_cast<std::size_t>(frameRange), 0);
        _fpsBufferIndex = 0;
    }
    _fpsBuffer[static_cast<std::size_t>(_fpsBufferIndex)] =
        FramesPerSecond(engine::World::Current().GetTime().deltaTime);
    if (++_fpsBufferIndex >= frameRange) _fpsBufferIndex = 0;

    // Summed wide: 69 entries near the 32-bit limit would overflow a 32-bit sum.
    std::int64_t sum = 0;
    for (const std::int32_t entry : _fpsBuffer) sum += entry;
    _fps = static_cast<std::int32_t>(sum / frameRange);
}

FpsDisplay::FpsDisplay() {
    for (int i = 0; i <= MaxShown; ++i)
        _stringFromFps[static_cast<std::size_t>(i)] = (i < 10 ? "0" : "") + std::to_string(i);
}

std::string FpsDisplay::TextFor(std::int32_t fps) const {
    return "fps: " + _stringFromFps[static_cast<std::size_t>(std::clamp<std::int32_t>(fps, 0, MaxShown))];
}

void FpsDisplay::OnFirstFrame() { _fpsCounter = engine::Ref<FpsCounter>(GetComponent<FpsCounter>()); }

void FpsDisplay::OnFrame() {
    if (!_fpsCounter || !_fpsText) return;
    _fpsText->SetText(TextFor(_fpsCounter->FPS()));
}

}  // namespace game
