/*
 * Checks the geometry that images produce, first as bare fill shapes and then as the quads of a
 * finished draw list. Area and Centroid reduce a set of triangles to a size and a position, so the
 * fill tests do not depend on how a shape is cut up. The drawing tests build a canvas, call
 * BuildDrawList and compare positions, texture coordinates and texture sizes in pixels. They also
 * cover the reuse of rasterised sprites, sliced borders and clipping by a mask.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace {
using engine::Vector2;
using namespace engine::ui;
using widgets_test::WidgetTest;

// Adds up half the cross product of two edges for each triangle. The absolute value makes the
// winding irrelevant; overlapping triangles would be counted twice, so an overlap shows up as too
// large an area.
float Area(const std::vector<std::array<Vector2, 3>>& triangles) {
    float area = 0;
    for (const auto& t : triangles) {
        const Vector2 a = t[1] - t[0], b = t[2] - t[0];
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

// Averages the triangles' midpoints weighted by their areas, so a sliver counts less than a large
// piece. An empty or flat set has no weight and gives (0, 0) rather than a division by zero.
Vector2 Centroid(const std::vector<std::array<Vector2, 3>>& triangles) {
    Vector2 sum(0);
    float total = 0;
    for (const auto& t : triangles) {
        const Vector2 a = t[1] - t[0], b = t[2] - t[0];
        const float area = std::abs(a.x * b.y - a.y * b.x) / 2;
        sum += (t[0] + t[1] + t[2]) / 3.0f * area;
        total += area;
    }
    return total > 0 ? sum / total : Vector2(0);
}

// The shapes lie in a unit square, so the area equals the filled share. The area alone cannot tell
// the origin or direction; the side on which the centroid falls does.
TEST(ImageFill, CoversItsShareFromItsOriginInItsDirection) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        float area;
        Vector2 centroidSide;  // -1 below or left of the centre, +1 above or right, 0 on it
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 0.3f, {-1, 0}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, 0.3f, {1, 0}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.25f, 0.25f, {0, -1}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.25f, 0.25f, {0, 1}},
        // Clockwise from the bottom sweeps towards the left side first; counterclockwise towards the right.
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f, 0.25f, {-1, -1}},
        {FillMethod::Radial360, FillOrigin::Bottom, false, 0.25f, 0.25f, {1, -1}},
        {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, 0.25f, {1, 1}},
        {FillMethod::Radial360, FillOrigin::Right, false, 0.125f, 0.125f, {1, 1}},
        {FillMethod::Radial360, FillOrigin::Left, true, 0.5f, 0.5f, {0, 1}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 1, 1, {0, 0}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0, 0, {0, 0}},
        {FillMethod::Horizontal, FillOrigin::Left, true, 1.5f, 1, {0, 0}},  // clamped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin " << static_cast<int>(c.origin)
                                        << " clockwise " << c.clockwise << " amount " << c.amount);
        const auto shape = Image::FillShape(c.method, c.origin, c.clockwise, c.amount);
        EXPECT_NEAR(Area(shape), c.area, 1e-4f);
        // An empty shape has no centroid to compare.
        if (c.area == 0) continue;
        // Measured from the centre of the unit square. A left fill of 0.3 has its centroid at x =
        // 0.15, which gives -0.35; multiplied by the expected side -1 that is 0.35, well above the
        // 0.05 margin.
        const Vector2 centroid = Centroid(shape) - Vector2(0.5f);
        for (int axis = 0; axis < 2; ++axis) {
            if (c.centroidSide[axis] == 0)
                EXPECT_NEAR(centroid[axis], 0, 1e-3f);
            else
                EXPECT_GT(centroid[axis] * c.centroidSide[axis], 0.05f);
        }
    }
}

class ImageDrawing : public WidgetTest {
public:
    // The pivot and anchors are at the bottom left, so the image spans from (10, 10) to (10, 10)
    // plus its size.
    Image& MakeImage(Canvas& canvas, Vector2 size) {
        RectTransform& rect = MakeRect(canvas.Object(), {0, 0}, {0, 0}, {0, 0}, {10, 10}, size);
        return rect.Object().AddComponent<Image>();
    }
};

TEST_F(ImageDrawing, FilledImageDrawsItsShareWithMatchingTextureCoordinates) {
    Canvas& canvas = MakeCanvas({1280, 720});
    Image& image = MakeImage(canvas, {200, 100});
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetFillOrigin(FillOrigin::Right);
    image.SetFillAmount(0.25f);
    const UiDrawList& list = ui.BuildDrawList();
    ASSERT_EQ(list.quads.size(), 2u);  // two triangles
    // Start values beyond any real coordinate, so the first vertex replaces them.
    float minX = 1e9f, maxX = -1e9f, minU = 1e9f;
    for (const UiQuad& q : list.quads)
        for (const UiVertex& v : q.corners) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minU = std::min(minU, v.uv.x);
        }
    // The image spans x from 10 to 210. A quarter filled from the right covers the last 50 pixels,
    // and its texture coordinates start at 0.75, so the picture is cut off rather than squeezed.
    EXPECT_FLOAT_EQ(minX, 160);
    EXPECT_FLOAT_EQ(maxX, 210);
    EXPECT_FLOAT_EQ(minU, 0.75f);
    // The animated amount is clamped into 0 to 1.
    image.SetFillAmount(-2);
    // An amount below 0 counts as 0 and produces no quads at all.
    EXPECT_TRUE(ui.BuildDrawList().quads.empty());
}

TEST_F(ImageDrawing, RasterisesAnSvgAtTheSizeItIsShownAndKeepsEachSize) {
    // 120 reference units on a 1920x1080 layout matched by height.
    Canvas& canvas = MakeCanvas({1920, 1080}, 1);
    Image& image = MakeImage(canvas, {120, 120});
    image.SetSprite({"Sprites/UI/Heart.svg"});
    struct Case {
        int width, height, pixels;
    };
    // Matched by height, 120 units become 120 * 720 / 1080 = 80 pixels, then 120, then 240. The
    // extra width of the 2400 pixel screen has no influence.
    for (const Case c : {Case{1280, 720, 80}, Case{2400, 1080, 120}, Case{3840, 2160, 240}}) {
        SCOPED_TRACE(c.width);
        SetScreen(c.width, c.height);
        const UiDrawList& list = ui.BuildDrawList();
        ASSERT_EQ(list.quads.size(), 1u);
        ASSERT_TRUE(list.quads[0].texture);
        // Within the cache's rounding, never smaller than shown.
        EXPECT_GE(list.quads[0].texture->width, c.pixels);
        // For 80 pixels the texture may be up to 83 wide. The quad itself is not rounded, as the
        // next check shows.
        EXPECT_LE(list.quads[0].texture->width, c.pixels * 1.04f);
        EXPECT_FLOAT_EQ(list.quads[0].corners[1].position.x - list.quads[0].corners[0].position.x, c.pixels);
    }
    // Read after all three sizes have been drawn. Drawing again at the current size and then going
    // back to the first one must leave the counter unchanged.
    const std::uint64_t drawn = ui.Sprites().Rasterised();
    ui.BuildDrawList();
    SetScreen(1280, 720);
    ui.BuildDrawList();
    EXPECT_EQ(ui.Sprites().Rasterised(), drawn);
}

TEST_F(ImageDrawing, SlicedImageKeepsItsBordersAtEveryScale) {
    Canvas& canvas = MakeCanvas({1280, 720});
    Image& image = MakeImage(canvas, {300, 100});
    image.SetSprite({"Sprites/UI/Panel.svg", {16, 16, 16, 16}});
    image.SetType(ImageType::Sliced);
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        SetScreen(1280 * scale, 720 * scale);
        const UiDrawList& list = ui.BuildDrawList();
        // Three columns by three rows, listed from the bottom left: index 0 is the bottom left
        // corner and index 4 the middle.
        ASSERT_EQ(list.quads.size(), 9u);
        // The bottom left corner piece is 16 units on each side, and its picture was drawn at the screen's scale.
        const UiQuad& corner = list.quads[0];
        EXPECT_FLOAT_EQ(corner.corners[1].position.x - corner.corners[0].position.x, 16.0f * scale);
        EXPECT_FLOAT_EQ(corner.corners[3].position.y - corner.corners[0].position.y, 16.0f * scale);
        EXPECT_EQ(corner.texture->width, 64 * scale);
        // 16 of the picture's 64 units, the same share at either scale because the texture grows
        // with the screen.
        EXPECT_FLOAT_EQ(corner.corners[1].uv.x, 0.25f);
        // The middle stretches over the rest.
        const UiQuad& middle = list.quads[4];
        // The two side borders take 32 of the 300 units, which leaves 268, or 536 pixels at scale
        // 2.
        EXPECT_FLOAT_EQ(middle.corners[1].position.x - middle.corners[0].position.x, (300 - 32.0f) * scale);
    }
    // Borders wider than the rectangle shrink together.
    image.GetRectTransform().SetSizeDelta({20, 100});
    SetScreen(1280, 720);
    const UiDrawList& list = ui.BuildDrawList();
    // Left and right borders together need 32 units but only 20 are there, so each shrinks by 20 /
    // 32, from 16 to 10.
    EXPECT_FLOAT_EQ(list.quads[0].corners[1].position.x - list.quads[0].corners[0].position.x, 10);
}

TEST_F(ImageDrawing, AMaskClipsWhatIsDrawnBelowIt) {
    Canvas& canvas = MakeCanvas({1280, 720});
    RectTransform& view = MakeRect(canvas.Object(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {100, 100});
    view.Object().AddComponent<RectMask>();
    // Placed relative to the view, the row runs from x = 150 to 250, while the mask ends at 200.
    RectTransform& row = MakeRect(view.Object(), {0, 0}, {0, 0}, {0, 0}, {50, 50}, {100, 20});
    row.Object().AddComponent<Image>();
    const UiDrawList& list = ui.BuildDrawList();
    ASSERT_EQ(list.quads.size(), 1u);
    const auto parts = ClippedCorners(list.quads[0]);
    // A cut parallel to the sides leaves one four-cornered part.
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FLOAT_EQ(parts[0][1].position.x, 200);
    // Half of the row is left, so its texture coordinate stops at 0.5 along with the position.
    EXPECT_FLOAT_EQ(parts[0][1].uv.x, 0.5f);
    // A turned quad is cut into a polygon and sent on as quads and triangles covering the same area.
    row.GetTransform().SetLocalEulerAngles({0, 0, 45});
    const auto turned = ClippedCorners(ui.BuildDrawList().quads[0]);
    // Without any parts the loop below would pass without checking anything.
    ASSERT_FALSE(turned.empty());
    for (const auto& part : turned)
        for (const UiVertex& v : part) {
            // Turned by 45 degrees about its corner at (150, 150), the row reaches about (220.7,
            // 220.7) and so crosses both the right and the top edge of the mask. The small margin
            // allows for rounding at the cut.
            EXPECT_LE(v.position.x, 200.001f);
            EXPECT_LE(v.position.y, 200.001f);
        }
}

}  // namespace
