/*
 * Turns a string into measured lines, and measured lines into one white picture whose alpha holds
 * the glyph coverage. LayOutText does the measuring, and DrawText relies on the widths it stored,
 * so both need the same font and pixel size. BestFitPixels lays the text out at trial sizes and
 * returns just the size, so the caller lays it out once more at the size it gets.
 */
#include "engine/widgets/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"

namespace engine::ui {

// The arithmetic depends on the enumerators running row by row, three to a row. MiddleRight is 5,
// so column 2 and row 1 give (1, 0.5); UpperLeft is 0 and gives (0, 1), because up is positive.
Vector2 AnchorFraction(TextAnchor anchor) {
    const int i = static_cast<int>(anchor);
    const int column = i % 3;
    const int row = i / 3;  // 0 upper, 1 middle, 2 lower
    return {static_cast<float>(column) * 0.5f, 1.0f - static_cast<float>(row) * 0.5f};
}

TextBlock LayOutText(Font& font, std::string_view text, int pixels, int wrapWidth, float lineSpacing) {
    TextBlock block;
    block.lineHeight = font.LineHeight(pixels);
    // A line height of 20 with spacing 1.2 steps 24 pixels. The floor of 1 keeps successive lines
    // moving down even when the spacing is zero or negative.
    block.lineStep = std::max(1, static_cast<int>(std::lround(block.lineHeight * lineSpacing)));
    const auto push = [&](std::string line) {
        block.widths.push_back(font.Width(line, pixels));
        block.lines.push_back(std::move(line));
    };
    std::size_t start = 0;
    // The test is <= so that an empty paragraph at the very end still counts: empty text gives one
    // empty line, and "a\n" gives "a" and an empty line. After the last paragraph start is size +
    // 1, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view paragraph = text.substr(start, end - start);
        if (wrapWidth <= 0) {
            push(std::string(paragraph));
        } else {
            std::string line;
            std::size_t at = 0;
            bool any = false;
            while (at <= paragraph.size()) {
                std::size_t space = paragraph.find(' ', at);
                if (space == std::string_view::npos) space = paragraph.size();
                const std::string_view word = paragraph.substr(at, space - at);
                // The flag, not an empty line, decides whether a space is added, so runs of spaces
                // inside a line survive. The space at which a line breaks is dropped.
                const std::string candidate = any ? line + " " + std::string(word) : std::string(word);
                if (any && font.Width(candidate, pixels) > wrapWidth) {
                    push(std::move(line));
                    line = std::string(word);
                } else {
                    line = candidate;
                }
                any = true;
                at = space + 1;
            }
            push(std::move(line));
        }
        start = end + 1;
    }
    for (int w : block.widths) block.width = std::max(block.width, w);
    const int n = static_cast<int>(block.lines.size());
    // The last line counts with its full height instead of a step: three lines of height 20 and
    // step 24 take 2 * 24 + 20 = 68.
    block.height = n > 0 ? block.lineStep * (n - 1) + block.lineHeight : 0;
    return block;
}

Bitmap DrawText(Font& font, const TextBlock& block, int pixels, float across) {
    Bitmap out;
    out.width = block.width;
    out.height = block.height;
    if (IsEmpty(out)) return out;
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        const Bitmap line = font.DrawLine(block.lines[i], pixels);
        // The room left over beside the line is shared out by the fraction: a 60 wide line in a
        // 100 wide block at 0.5 starts at 20.
        const int left = static_cast<int>(std::lround((block.width - block.widths[i]) * across));
        const int top = static_cast<int>(i) * block.lineStep;
        for (int y = 0; y < line.height; ++y) {
            const int ty = top + y;
            if (ty < 0 || ty >= out.height) continue;
            for (int x = 0; x < line.width; ++x) {
                const int tx = left + x;
                if (tx < 0 || tx >= out.width) continue;
                std::uint8_t& a = out.rgba[(static_cast<std::size_t>(ty) * out.width + tx) * 4 + 3];
                // Lines overlap when the step is smaller than the line height. Keeping the larger
                // alpha stops the clear pixels of a later line from erasing the one above.
                a = std::max(a, AlphaAt(line, x, y));
            }
        }
    }
    return out;
}

int BestFitPixels(Font& font, std::string_view text, int minPixels, int maxPixels, const Vector2& box, bool wrap,
                  float lineSpacing) {
    minPixels = std::max(minPixels, 1);
    maxPixels = std::max(maxPixels, minPixels);
    const auto fits = [&](int pixels) {
        const TextBlock block = LayOutText(font, text, pixels, wrap ? static_cast<int>(box.x) : 0, lineSpacing);
        return block.width <= box.x + 0.5f && block.height <= box.y + 0.5f;
    };
    // Larger sizes never fit better than smaller ones, so the largest fitting size is found by halving.
    int lo = minPixels, hi = maxPixels;
    // From here on lo is a size that fits, which the halving below preserves.
    if (!fits(lo)) return lo;
    while (lo < hi) {
        // Rounds up so the range always shrinks: with lo 4 and hi 5, rounding down would try 4
        // again and never end if it fits.
        const int mid = (lo + hi + 1) / 2;
        if (fits(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

}  // namespace engine::ui
