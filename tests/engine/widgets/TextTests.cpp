/*
 * Checks text at two levels: LayOutText and BestFitPixels are called directly with a font and
 * pixel sizes, while Text components are put on a canvas and judged by the quads they draw. The
 * component tests set the screen or the text first and call BuildDrawList next, and only then read
 * the drawn pixel size and the corners. Font sizes on a component are in the canvas's reference
 * units, so the same text is drawn at different pixel sizes as the screen changes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/Text.h"

namespace {
using engine::Vector2;
using namespace engine::ui;
using widgets_test::WidgetTest;

class Texts : public WidgetTest {
public:
    // The rectangle's bottom left corner sits 30 units in from the canvas's own, which the
    // alignment test counts on.
    Text& MakeText(Canvas& canvas, Vector2 size, const std::string& words, float fontSize) {
        RectTransform& rect = MakeRect(canvas.Object(), {0, 0}, {0, 0}, {0, 0}, {30, 30}, size);
        Text& text = rect.Object().AddComponent<Text>();
        text.SetText(words);
        text.SetFontSize(fontSize);
        return text;
    }
    // Find's result is dereferenced unchecked, so the tests need a font of this name to be there.
    Font& Play() { return *ui.Fonts().Find("Play"); }
};

TEST_F(Texts, DrawsAtThePixelSizeItIsShownAndLandsOnWholePixels) {
    Canvas& canvas = MakeCanvas({1920, 1080}, 1);
    Text& text = MakeText(canvas, {600, 100}, "MISSION 3", 48);
    struct Case {
        int width, height, pixels;
    };
    // With match at 1 the height alone sets the scale: 48 * 720 / 1080 = 32, the wide screen stays
    // at 48, and 48 * 1000 / 1080 = 44.4 is drawn at 44.
    for (const Case c : {Case{1280, 720, 32}, Case{2400, 1080, 48}, Case{1280, 1000, 44}}) {
        SCOPED_TRACE(c.width);
        SetScreen(c.width, c.height);
        const UiDrawList& list = ui.BuildDrawList();
        ASSERT_EQ(list.quads.size(), 1u);
        EXPECT_EQ(text.DrawnPixelSize(), c.pixels);
        // One texel to one screen pixel: the quad is the bitmap's size, at whole pixels.
        const UiQuad& q = list.quads[0];
        EXPECT_NEAR(q.corners[1].position.x - q.corners[0].position.x, q.texture->width, 0.01f);
        EXPECT_NEAR(q.corners[3].position.y - q.corners[0].position.y, q.texture->height, 0.01f);
        // A coordinate equals its own rounding only when it is whole.
        EXPECT_FLOAT_EQ(q.corners[0].position.x, std::round(q.corners[0].position.x));
        EXPECT_FLOAT_EQ(q.corners[0].position.y, std::round(q.corners[0].position.y));
        EXPECT_EQ(q.texture->height, Play().LineHeight(c.pixels));
        // Stems are solid: sharp text has fully covered pixels.
        int solid = 0;
        for (int y = 0; y < q.texture->height; ++y)
            for (int x = 0; x < q.texture->width; ++x) solid += AlphaAt(*q.texture, x, y) == 255;
        EXPECT_GT(solid, 20);
    }
}

TEST_F(Texts, WrapsAtTheRectangleWidthUnlessToldNot) {
    const std::string words = "Upgrades are paid from the money won in missions";
    const TextBlock wrapped = LayOutText(Play(), words, 24, 200, 1);
    EXPECT_GE(wrapped.lines.size(), 3u);
    for (int w : wrapped.widths) EXPECT_LE(w, 200);
    // Joining the lines with single spaces must give the words back, so wrapping may drop the
    // space at a break but no word.
    std::string joined;
    for (const auto& line : wrapped.lines) joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, words);
    // The last line counts with its full height, not a step: three lines take two steps and one
    // line height.
    EXPECT_EQ(wrapped.height, wrapped.lineStep * static_cast<int>(wrapped.lines.size() - 1) + wrapped.lineHeight);
    // A width of 0 turns wrapping off.
    EXPECT_EQ(LayOutText(Play(), words, 24, 0, 1).lines.size(), 1u);
    // Line breaks start new lines, empty ones included; a word wider than the width gets a line to itself.
    EXPECT_EQ(LayOutText(Play(), "a\n\nb", 24, 0, 1).lines, (std::vector<std::string>{"a", "", "b"}));
    const TextBlock narrow = LayOutText(Play(), "a extraordinarily b", 24, 40, 1);
    EXPECT_EQ(narrow.lines, (std::vector<std::string>{"a", "extraordinarily", "b"}));
}

TEST_F(Texts, BestFitTakesTheLargestSizeThatFits) {
    const Vector2 box(300, 60);
    const int size = BestFitPixels(Play(), "CLEAR THE DOCKS", 8, 80, box, false, 1);
    // Lays the words out on one line, as the search above does, and measures them against the box.
    const auto fits = [&](int pixels) {
        const TextBlock b = LayOutText(Play(), "CLEAR THE DOCKS", pixels, 0, 1);
        return b.width <= box.x && b.height <= box.y;
    };
    EXPECT_TRUE(fits(size));
    // Failing one size up proves the result is the largest; staying under 80 proves the box
    // stopped it, not the upper limit.
    EXPECT_FALSE(fits(size + 1));
    EXPECT_LT(size, 80);
    EXPECT_EQ(BestFitPixels(Play(), "CLEAR THE DOCKS", 8, 80, {10, 10}, false, 1), 8);  // none fits: the minimum

    // Through a component: the fitted size follows the screen, in reference units.
    Canvas& canvas = MakeCanvas({1280, 720});
    Text& text = MakeText(canvas, box, "CLEAR THE DOCKS", 20);
    text.SetBestFit(true, 8, 80);
    text.SetWrap(false);
    ui.BuildDrawList();
    EXPECT_EQ(text.DrawnPixelSize(), size);
    SetScreen(2560, 1440);
    ui.BuildDrawList();
    // Twice the screen doubles the box in pixels, but the fit is found again in whole pixels, so
    // the result may be slightly off double.
    EXPECT_NEAR(text.DrawnPixelSize(), 2 * size, 2);
}

TEST_F(Texts, PlacesItsBlockByItsAlignment) {
    Canvas& canvas = MakeCanvas({1280, 720});
    Text& text = MakeText(canvas, {400, 200}, "7/30", 40);
    struct Case {
        TextAnchor anchor;
        Vector2 fraction;
    };
    // The fraction is the share of the free room left of and below the block: {0, 1} puts all the
    // spare height below it, {1, 0} all the spare width to its left.
    for (const Case c : {Case{TextAnchor::UpperLeft, {0, 1}}, Case{TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                         Case{TextAnchor::LowerRight, {1, 0}}}) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text.SetAlignment(c.anchor);
        const UiDrawList& list = ui.BuildDrawList();
        const UiQuad& q = list.quads.at(0);
        // Corner 2 is opposite corner 0, so the difference is the block's width and height.
        const Vector2 size = q.corners[2].position - q.corners[0].position;
        // Where the block's corner lands, against where the alignment puts it (within the snap to whole pixels).
        const Vector2 expected = Vector2(30, 30) + (Vector2(400, 200) - size) * c.fraction;
        EXPECT_NEAR(q.corners[0].position.x, expected.x, 0.5f);
        EXPECT_NEAR(q.corners[0].position.y, expected.y, 0.5f);
    }
}

}  // namespace
