/*
 * Draws a text into a bitmap at its pixel size and adds it to the mesh as one rectangle. Populate
 * gathers what the bitmap depends on into a Key and redraws only when that differs from the stored
 * one. The placement is worked out afresh from the cached bitmap and line measures, so moving the
 * rectangle costs no redraw.
 */
#include "engine/widgets/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/Font.h"
#include "engine/widgets/UiSystem.h"

namespace engine::ui {

void Text::Populate(MeshContext& context) {
    const ui::Rect rect = context.GetRect();
    const Vector2 perUnit = context.PixelsPerUnit();
    if (perUnit.x <= 0 || perUnit.y <= 0) return;
    Font* font = context.System().Fonts().Find(_font);
    if (!font) return;

    const Vector2 box = context.PixelSize();
    Key key;
    key.text = _text;
    key.font = _font;
    key.wrap = _wrap ? static_cast<int>(std::floor(box.x + 0.5f)) : 0;
    key.alignment = _alignment;
    key.lineSpacing = _lineSpacing;
    if (_bestFit) {
        const int low = static_cast<int>(std::lround(_minSize * perUnit.y));
        const int high = static_cast<int>(std::lround(_maxSize * perUnit.y));
        // The fit is searched only when what it depends on changed.
        Key probe = key;
        // The pixel size is the result of the search, so the stored one is copied in to leave it
        // out of the comparison. The box's height and the size limits are not in the key and are
        // compared separately.
        probe.pixels = _key.pixels;
        if (!_bitmap || !(probe == _key) || _fitBox != box || _fitRange != Vector2(low, high)) {
            key.pixels = BestFitPixels(*font, _text, low, high, box, _wrap, _lineSpacing);
            _fitBox = box;
            _fitRange = Vector2(low, high);
        } else {
            key.pixels = _key.pixels;
        }
    } else {
        key.pixels = std::max(1, static_cast<int>(std::lround(_fontSize * perUnit.y)));
    }
    if (!_bitmap || !(key == _key)) {
        const TextBlock block = LayOutText(*font, _text, key.pixels, key.wrap, _lineSpacing);
        const Vector2 fraction = AnchorFraction(_alignment);
        _bitmap = std::make_shared<const Bitmap>(DrawText(*font, block, key.pixels, fraction.x));
        _lastLineWidth = block.widths.empty() ? 0 : block.widths.back();
        _lastLineTop = block.lines.empty() ? 0 : block.lineStep * static_cast<int>(block.lines.size() - 1);
        _lineHeight = block.lineHeight;
        _lineCount = static_cast<int>(block.lines.size());
        _key = std::move(key);
    }

    // The block's place in the rectangle, in its units; it may stick out past the rectangle's bottom or sides.
    const Vector2 fraction = AnchorFraction(_alignment);
    const Vector2 size(static_cast<float>(_bitmap->width) / perUnit.x, static_cast<float>(_bitmap->height) / perUnit.y);
    const Vector2 lineSize(0, static_cast<float>(_lineHeight) / perUnit.y);
    // An empty text still gets a block one line high and without width, which gives a caret its
    // place.
    const Vector2 blockSize = IsEmpty(*_bitmap) ? lineSize : size;
    _block.size = blockSize;
    // Shares out the free space: a block 80 wide in a rectangle 200 wide starts 60 in at a
    // fraction of 0.5. For a larger block the space is negative and it sticks out.
    _block.min = rect.min + (rect.size - blockSize) * fraction;
    const float lineLeft = _block.min.x + (blockSize.x - static_cast<float>(_lastLineWidth) / perUnit.x) * fraction.x;
    // Line tops count downwards from the block's top while y grows upwards, hence the subtraction;
    // the result is the last line's lower right corner.
    _end = {lineLeft + static_cast<float>(_lastLineWidth) / perUnit.x,
            _block.Max().y - static_cast<float>(_lastLineTop + _lineHeight) / perUnit.y};
    if (IsEmpty(*_bitmap)) return;

    // The colour is not in the key, so a fade does not redraw the bitmap.
    Color color = DrawnColor();
    color.a *= context.GroupAlpha();
    context.AddRect(_block, {0, 0, 1, 1}, color, _bitmap, true);
}

}  // namespace engine::ui
