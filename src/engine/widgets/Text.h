#pragma once

#include <memory>
#include <string>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/TextLayout.h"

namespace engine::ui {

// A text in its rectangle, drawn at the pixel size it is shown at, so it stays sharp however the canvas scales.
// It wraps at the rectangle's width (unless told not to) and may run past its bottom; with best fit it takes the
// largest size between its minimum and maximum at which it fits the rectangle.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    const std::string& FontName() const { return _font; }
    void SetFontName(std::string font) { _font = std::move(font); }
    // In the canvas's reference units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool bestFit, float minSize = 10, float maxSize = 40) {
        _bestFit = bestFit;
        _minSize = minSize;
        _maxSize = maxSize;
    }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }

    // The pixel size of the last drawing, and the drawn block's end (the caret's place) in the rectangle's space.
    int DrawnPixelSize() const { return _key.pixels; }
    Vector2 DrawnEnd() const { return _end; }
    // Where the drawn text block lies in the rectangle's space, and how many lines it has.
    const ui::Rect& DrawnBlock() const { return _block; }
    int DrawnLineCount() const { return _lineCount; }

    void Populate(MeshContext& context) override;

    static void Describe(Fields<Text>& fields);

private:
    struct Key {
        std::string text;
        std::string font;
        int pixels = 0;
        int wrap = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1;
        bool operator==(const Key&) const = default;
    };

    std::string _text;
    std::string _font = "Play";
    float _fontSize = 32;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    bool _wrap = true;
    bool _bestFit = false;
    float _minSize = 10;
    float _maxSize = 40;
    float _lineSpacing = 1;

    Key _key;
    std::shared_ptr<const Bitmap> _bitmap;
    int _lastLineWidth = 0;
    int _lastLineTop = 0;
    int _lineHeight = 0;
    int _lineCount = 0;
    ui::Rect _block;
    Vector2 _fitBox{-1};
    Vector2 _fitRange{0};
    Vector2 _end{0};
};

}  // namespace engine::ui
