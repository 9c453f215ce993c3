#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/widgets/Bitmap.h"

namespace engine {
class Font;
}

namespace engine::ui {

// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
constexpr auto EnumNames(TextAnchor) {
    return std::array{
        std::pair{TextAnchor::UpperLeft, "UpperLeft"},       std::pair{TextAnchor::UpperCenter, "UpperCenter"},
        std::pair{TextAnchor::UpperRight, "UpperRight"},     std::pair{TextAnchor::MiddleLeft, "MiddleLeft"},
        std::pair{TextAnchor::MiddleCenter, "MiddleCenter"}, std::pair{TextAnchor::MiddleRight, "MiddleRight"},
        std::pair{TextAnchor::LowerLeft, "LowerLeft"},       std::pair{TextAnchor::LowerCenter, "LowerCenter"},
        std::pair{TextAnchor::LowerRight, "LowerRight"}};
}
// 0, 0.5 or 1 across (left to right) and up (bottom to top).
Vector2 AnchorFraction(TextAnchor anchor);

// A text broken into lines at a pixel size: greedy word wrapping within a width (a word wider than the width gets
// a line of its own), and a line for each line break.
struct TextBlock {
    std::vector<std::string> lines;
    std::vector<int> widths;
    int lineStep = 0;  // pixels from one line's top to the next
    int lineHeight = 0;
    int width = 0;
    int height = 0;
};

// wrapWidth <= 0: no wrapping.
TextBlock LayOutText(Font& font, std::string_view text, int pixels, int wrapWidth, float lineSpacing);
// The block drawn in white (coverage in alpha), each line placed across by `across` (0 left, 0.5 centre, 1 right).
Bitmap DrawText(Font& font, const TextBlock& block, int pixels, float across);
// The largest pixel size from minPixels to maxPixels at which the text fits the box (wrapped within its width
// when `wrap`); minPixels when none fits.
int BestFitPixels(Font& font, std::string_view text, int minPixels, int maxPixels, const Vector2& box, bool wrap,
                  float lineSpacing);

}  // namespace engine::ui
