#pragma once

#include <string>

#include "engine/base/Maths.h"

namespace engine {
template <class T>
class Fields;
}

namespace engine::ui {

// A picture that the interface shows: an SVG (drawn at the size it is shown) or a PNG under the content folder,
// with optional nine-slice borders in the picture's own pixels (left, bottom, right, top).
struct Sprite {
    std::string source;
    Vector4 border{0};

    bool Empty() const { return source.empty(); }
    bool HasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    bool operator==(const Sprite&) const = default;

    static void Describe(Fields<Sprite>& fields);
};

}  // namespace engine::ui
