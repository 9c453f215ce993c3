#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/widgets/LayoutGroups.h"

namespace {
using engine::Vector2;
using engine::Vector3;
using namespace engine::ui;
using widgets_test::WidgetTest;

using Layout = WidgetTest;

void ExpectNear(const Vector3& actual, const Vector2& expected, float tolerance = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST_F(Layout, PlacesAnchoredRectanglesOnThreeScreenSizes) {
    // Reference 1920x1080, matching the width: the scale is screen width / 1920.
    Canvas& canvas = MakeCanvas({1920, 1080}, 0);
    engine::SceneObject& root = canvas.Object();
    // A 200x100 box in the top right corner, 20 units in; a bar stretched along the bottom with 10 units of margin;
    // a centred square turned around its pivot.
    RectTransform& corner = MakeRect(root, {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 100});
    RectTransform& bar = MakeRect(root, {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 50});
    RectTransform& middle = MakeRect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100});

    struct Case {
        int width, height;
    };
    for (const Case c : {Case{1920, 1080}, Case{1280, 720}, Case{2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        SetScreen(c.width, c.height);
        const float s = c.width / 1920.0f;
        const auto box = corner.WorldCorners();
        ExpectNear(box[2], {c.width - 20 * s, c.height - 20 * s});
        ExpectNear(box[0], {c.width - 220 * s, c.height - 120 * s});
        const auto strip = bar.WorldCorners();
        ExpectNear(strip[0], {10 * s, 10 * s});
        ExpectNear(strip[2], {c.width - 10 * s, 60 * s});
        EXPECT_NEAR(bar.Size().x, c.width / s - 20, 0.01f);
        const auto square = middle.WorldCorners();
        ExpectNear(square[0], {c.width / 2.0f, c.height / 2.0f});
        ExpectNear(square[2], {c.width / 2.0f + 100 * s, c.height / 2.0f + 100 * s});
    }
}

TEST_F(Layout, WritesThePivotIntoTheTransformAndKeepsItsScaleAndTurn) {
    Canvas& canvas = MakeCanvas({1280, 720});
    RectTransform& parent = MakeRect(canvas.Object(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    RectTransform& child = MakeRect(parent.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20});
    child.GetTransform().SetLocalScale({2, 2, 1});
    child.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ui.UpdateLayout();
    ExpectNear(child.GetTransform().Position(), {200, 200});
    // Turned a quarter: the 100-wide scaled box stands upright around its centre.
    const auto c = child.WorldCorners();
    EXPECT_NEAR(std::abs(c[1].y - c[0].y), 100, 0.01f);
    EXPECT_NEAR(std::abs(c[3].x - c[0].x), 40, 0.01f);
}

TEST_F(Layout, ScalesFromTheReferenceResolutionByTheWidthHeightMatch) {
    Canvas& canvas = MakeCanvas({1920, 1080});
    auto& scaler = *canvas.Object().GetComponent<CanvasScaler>();
    struct Case {
        int width, height;
        float match, scale;
    };
    // Match 0 follows the width, 1 the height, 0.5 the geometric mean of both ratios.
    for (const Case c : {Case{1280, 720, 0, 2 / 3.0f}, Case{2400, 1080, 0, 1.25f}, Case{2400, 1080, 1, 1},
                         Case{2400, 1080, 0.5f, std::sqrt(1.25f)}, Case{3840, 540, 0.5f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        SetScreen(c.width, c.height);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas.Object().GetComponent<RectTransform>()->Size().x, c.width / c.scale, 0.01f);
    }
}

TEST_F(Layout, SetsTheSizeAlongAnAxisWithStretchedAnchors) {
    Canvas& canvas = MakeCanvas({1280, 720});
    RectTransform& rect = MakeRect(canvas.Object(), {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    rect.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    rect.SetSizeWithCurrentAnchors(Axis::Vertical, 700);
    EXPECT_FLOAT_EQ(rect.Size().x, 100);
    EXPECT_FLOAT_EQ(rect.Size().y, 700);
    EXPECT_FLOAT_EQ(rect.SizeDelta().x, 100 - 640);
}

TEST_F(Layout, PlacesAPivotAtAScreenPoint) {
    Canvas& canvas = MakeCanvas({1920, 1080});
    RectTransform& area = MakeRect(canvas.Object(), {0, 0}, {0, 0}, {0, 0}, {30, 30}, {600, 600});
    RectTransform& marker = MakeRect(area.Object(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {40, 40});
    marker.SetWorldPivot({300, 200, 0});
    const auto c = marker.WorldCorners();
    ExpectNear((c[0] + c[2]) * 0.5f, {300, 200});
}

TEST_F(Layout, GridPlacesCellsRowByRowInsideThePadding) {
    Canvas& canvas = MakeCanvas({1280, 720});
    RectTransform& panel = MakeRect(canvas.Object(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {400, 300});
    auto& grid = panel.Object().AddComponent<GridLayoutGroup>();
    grid.SetPadding({.left = 10, .right = 10, .top = 20, .bottom = 0});
    grid.SetCellSize({100, 50});
    grid.SetSpacing({5, 8});
    grid.SetConstraint(GridConstraint::FixedColumnCount, 3);
    std::vector<RectTransform*> cells;
    cells.reserve(7);
    for (int i = 0; i < 7; ++i)
        cells.push_back(&MakeRect(panel.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}));
    cells[5]->Object().SetActive(false);  // an inactive child takes no cell
    ui.UpdateLayout();

    EXPECT_EQ(grid.GridSize(6), std::make_pair(3, 2));
    // Panel top left is (0, 720). Cell k of the six active children: column k % 3, row k / 3.
    const std::vector<RectTransform*> active{cells[0], cells[1], cells[2], cells[3], cells[4], cells[6]};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const auto c = active[k]->WorldCorners();
        const int column = k % 3, row = k / 3;
        ExpectNear(c[3], {10.0f + static_cast<float>(column) * 105.0f, 720 - 20.0f - static_cast<float>(row) * 58.0f});
        EXPECT_NEAR(c[2].x - c[3].x, 100, 0.01f);
        EXPECT_NEAR(c[3].y - c[0].y, 50, 0.01f);
    }

    // Centred, the used block (3 cells and 2 gaps) sits in the middle of the inner width.
    grid.SetChildAlignment(engine::ui::TextAnchor::UpperCenter);
    ui.UpdateLayout();
    EXPECT_NEAR(cells[0]->WorldCorners()[3].x, 10 + (380 - 310) / 2.0f, 0.01f);

    // Flexible: as many columns as fit the inner width (380 fits 3 of 105 with the last gap left off).
    grid.SetConstraint(GridConstraint::Flexible);
    EXPECT_EQ(grid.GridSize(7).first, 3);
    grid.SetConstraint(GridConstraint::FixedRowCount, 2);
    EXPECT_EQ(grid.GridSize(7), std::make_pair(4, 2));
}

TEST_F(Layout, VerticalGroupStacksChildrenFromTheTopWithSpacing) {
    Canvas& canvas = MakeCanvas({1280, 720});
    RectTransform& list = MakeRect(canvas.Object(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 400});
    auto& group = list.Object().AddComponent<VerticalLayoutGroup>();
    group.SetPadding({.left = 5, .right = 5, .top = 10, .bottom = 10});
    group.SetSpacing(4);
    RectTransform& a = MakeRect(list.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 30});
    RectTransform& b = MakeRect(list.Object(), {0, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {-20, 60});  // stretched width
    RectTransform& c = MakeRect(list.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {50, 20});
    ui.UpdateLayout();
    // Top of the list is y = 500; children keep their own sizes and sit on the left.
    ExpectNear(a.WorldCorners()[3], {105, 490});
    ExpectNear(b.WorldCorners()[3], {105, 490 - 34});
    EXPECT_NEAR(b.Size().x, 280, 0.01f);
    ExpectNear(c.WorldCorners()[3], {105, 490 - 34 - 64});

    // Controlling and expanding the width gives every child the inner width; centring the block moves it down.
    group.SetChildControl(true, false);
    group.SetChildForceExpand(true, false);
    group.SetChildAlignment(engine::ui::TextAnchor::MiddleCenter);
    ui.UpdateLayout();
    EXPECT_NEAR(c.Size().x, 290, 0.01f);
    const float used = 30 + 60 + 20 + 2 * 4;
    EXPECT_NEAR(a.WorldCorners()[3].y, 500 - 10 - (380 - used) / 2, 0.01f);
}

}  // namespace
