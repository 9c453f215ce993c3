#pragma once

#include "engine/base/Event.h"
#include "engine/base/Maths.h"

namespace game {

// A source of a two-axis direction, each axis -1 to 1 and the whole of length at most 1: the on-screen joystick.
// Implemented by engine objects, so that readers can hold one by checked reference. The change events carry the
// new value; when and how often they come is the implementation's to say.
class IDirectionProvider {
public:
    virtual ~IDirectionProvider() = default;

    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    virtual engine::Vector2 Direction() const = 0;

    virtual engine::Event<float>& OnHorizontalChanged() = 0;
    virtual engine::Event<float>& OnVerticalChanged() = 0;
    virtual engine::Event<engine::Vector2>& OnDirectionChanged() = 0;
};

}  // namespace game
