#pragma once

#include <optional>

#include "engine/base/Event.h"
#include "engine/base/Maths.h"
#include "game/core/input/Pointer.h"

namespace game {

// The state of one finger, folded from its samples: where it was pressed, where it is, where it was last pressed or
// released. One per input id, owned by the input manager and shared with the pointer events that carry it.
class Touch {
public:
    Touch() = default;
    Touch(const Touch&) = delete;
    Touch& operator=(const Touch&) = delete;

    // In contact since the last press.
    bool Contact() const { return _contact; }
    const engine::Vector2& CurrentPosition() const { return _currentPosition; }
    const engine::Vector2& InitPosition() const { return _initPosition; }
    // Where the last press or release happened.
    const engine::Vector2& FinalPosition() const { return _finalPosition; }
    // The last sample's movement.
    const engine::Vector2& Delta() const { return _delta; }
    // CurrentPosition - InitPosition after the last sample.
    const engine::Vector2& AbsoluteDelta() const { return _absoluteDelta; }
    const std::optional<float>& Pressure() const { return _pressure; }

    // Folds in one sample and raises Press (contact begins), Hold (contact goes on) or Release (no contact: also
    // every sample without contact while none was held, such as the mouse moving with its button up).
    void Update(const Pointer& pointer);

    engine::Event<Touch&> Press;
    engine::Event<Touch&> Hold;
    engine::Event<Touch&> Release;

private:
    bool _contact = false;
    engine::Vector2 _currentPosition{0};
    engine::Vector2 _initPosition{0};
    engine::Vector2 _finalPosition{0};
    engine::Vector2 _delta{0};
    engine::Vector2 _absoluteDelta{0};
    std::optional<float> _pressure;
};

}  // namespace game
