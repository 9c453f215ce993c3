#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {

// The frame rate averaged over the last frameRange frames. Frames not yet seen count as 0, so the value climbs
// over the first frameRange frames; a frame without time (a paused game) counts as 0 frames a second.
class FpsCounter : public engine::Component {
public:
    static void Describe(engine::Fields<FpsCounter>& fields);

    std::int32_t FPS() const { return _fps; }

    // The frames a second of one frame of that many (scaled) seconds, truncated; 0 for a frame without time.
    static std::int32_t FramesPerSecond(float frameSeconds);

    std::int32_t frameRange = 69;

protected:
    void OnFrame() override;

private:
    std::vector<std::int32_t> _fpsBuffer;
    std::int32_t _fpsBufferIndex = 0;
    std::int32_t _fps = 0;
};

// Shows the counter of its own object as "fps: NN", two digits, 00 to 69 (a higher rate shows 69).
class FpsDisplay : public engine::Component {
public:
    static constexpr int MaxShown = 69;

    FpsDisplay();
    static void Describe(engine::Fields<FpsDisplay>& fields);

    // The text shown for a counter value.
    std::string TextFor(std::int32_t fps) const;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Ref<engine::ui::Text> _fpsText;
    engine::Ref<FpsCounter> _fpsCounter;
    std::array<std::string, MaxShown + 1> _stringFromFps;
};

}  // namespace game
