/*
 * Checks the components that size a rectangle to its layout group's content: the grid fitter from
 * a given element count, the vertical fitter from the rectangles it finds below its target. Each
 * fitter needs its group and rectangle set before FitToContent, and changes one axis while keeping
 * the other. The last test sets this up from a JSON template and calls both fitters through a
 * button press.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/cameras/CameraClasses.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentClasses.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LayoutGroups.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/WidgetClasses.h"
#include "game/Registration.h"
#include "game/core/app/LayoutSizeFitters.h"
#include "support/TestWorld.h"

namespace {

using engine::Vector2;
using engine::ui::GridConstraint;
using engine::ui::GridLayoutGroup;
using engine::ui::RectTransform;
using engine::ui::VerticalLayoutGroup;
using game::GridLayoutSizeFitter;
using game::VerticalLayoutSizeFitter;
using testing_support::TestWorld;

// Without stretched anchors the size delta is the size itself, so the tests can compare Size with
// what they pass here. The object belongs to the world, so the reference is valid only while that
// world lives.
RectTransform& MakeRect(TestWorld& t, const std::string& name, Vector2 size, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = t.Make(name, parent ? &parent->GetTransform() : nullptr);
    auto& rect = RectTransform::Of(object);
    rect.SetSizeDelta(size);
    return rect;
}

// A grid with 90x80 cells, spacing 10x6 and padding left 5, right 7, top 3, bottom 4, in a 400x50 rectangle.
struct GridRig {
    // The order of the members matters: the world must exist before the rectangle is made in it,
    // and the rectangle before the two components are added to its object.
    TestWorld t;
    RectTransform& rect = MakeRect(t, "Grid", {400, 50});
    GridLayoutGroup& grid = rect.Object().AddComponent<GridLayoutGroup>();
    GridLayoutSizeFitter& fitter = rect.Object().AddComponent<GridLayoutSizeFitter>();

    GridRig() {
        grid.SetCellSize({90, 80});
        grid.SetSpacing({10, 6});
        grid.SetPadding({.left = 5, .right = 7, .top = 3, .bottom = 4});
        fitter.SetTargets(grid, rect);
    }
};

TEST(GridLayoutSizeFitter, SizesTheFreeAxisForTheLinesTheElementsFillWithOneSpacingPerLine) {
    struct Case {
        GridConstraint constraint;
        int constraintCount;
        int count;
        Vector2 size;
    };
    // Seven elements in three columns fill 3 lines: 3 * 86 + 7 = 265 high, with the width kept at
    // 400. The last line adds its spacing too. In two rows they fill 4 columns: 4 * 100 + 12 = 412
    // wide, with the height kept at 50. A negative count returns before the constraint is looked
    // at, so it does not throw even on a flexible grid.
    const Case cases[] = {
        {GridConstraint::FixedColumnCount, 3, 7, {400, 3 * (80 + 6) + 3 + 4}},  // 3 lines
        {GridConstraint::FixedColumnCount, 3, 6, {400, 2 * (80 + 6) + 3 + 4}},
        {GridConstraint::FixedColumnCount, 3, 0, {400, 3 + 4}},                 // the paddings alone
        {GridConstraint::FixedColumnCount, 0, 2, {400, 2 * (80 + 6) + 3 + 4}},  // a count below one: one per line
        {GridConstraint::FixedRowCount, 2, 7, {4 * (90 + 10) + 5 + 7, 50}},     // the width, the height kept
        {GridConstraint::FixedRowCount, 2, 0, {5 + 7, 50}},
        {GridConstraint::FixedColumnCount, 3, -1, {400, 50}},  // a negative count changes nothing
        {GridConstraint::Flexible, 2, -1, {400, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.constraint) << " of " << c.constraintCount << ", "
                                        << c.count << " elements");
        // A new rig for each case, because the kept axis shows the size from before the call.
        GridRig rig;
        rig.grid.SetConstraint(c.constraint, c.constraintCount);
        rig.fitter.FitToContent(c.count);
        EXPECT_EQ(rig.rect.Size(), c.size);
    }
}

TEST(GridLayoutSizeFitter, RefusesAFlexibleGridAndSizesAStretchedRectangleByItsSize) {
    GridRig rig;
    rig.grid.SetConstraint(GridConstraint::Flexible);
    // A flexible grid fixes neither rows nor columns, so a count cannot tell the number of lines.
    // The throw comes before any change of size.
    EXPECT_THROW(rig.fitter.FitToContent(3), std::out_of_range);
    EXPECT_EQ(rig.rect.Size(), Vector2(400, 50));

    // Stretched over its 300-high parent less 20, the grid is given the height it needs, not that sizeDelta.
    RectTransform& parent = MakeRect(rig.t, "Panel", {500, 300});
    rig.rect.GetTransform().SetParent(&parent.GetTransform());
    // Anchored to all of its parent, the rectangle's size is the parent's size plus the size
    // delta, here 500 by 280.
    rig.rect.SetAnchors({0, 0}, {1, 1});
    rig.rect.SetSizeDelta({0, -20});
    rig.grid.SetConstraint(GridConstraint::FixedColumnCount, 3);
    rig.fitter.FitToContent(7);
    // The delta must end at -35, as 300 - 35 = 265. Writing 265 into the delta would make the grid
    // 565 high.
    EXPECT_EQ(rig.rect.Size(), Vector2(500, 265));
}

TEST(VerticalLayoutSizeFitter, SumsEveryActiveRectangleBelowAtAnyDepth) {
    TestWorld t;
    RectTransform& list = MakeRect(t, "List", {200, 10});
    auto& group = list.Object().AddComponent<VerticalLayoutGroup>();
    group.SetSpacing(4);
    // The side paddings differ from the vertical ones, so using them by mistake would show. The
    // width stays at 200 in any case.
    group.SetPadding({.left = 50, .right = 50, .top = 10, .bottom = 6});
    auto& fitter = list.Object().AddComponent<VerticalLayoutSizeFitter>();
    fitter.SetTargets(group, list);

    MakeRect(t, "A", {100, 30}, &list.Object());
    RectTransform& b = MakeRect(t, "B", {100, 20}, &list.Object());
    // A nested rectangle adds its height on top of its parent's: B gives 20 and B1 another 15.
    MakeRect(t, "B1", {100, 15}, &b.Object());
    // Inactive, so its 100 must not be counted.
    MakeRect(t, "B2", {100, 100}, &b.Object()).Object().SetActive(false);
    RectTransform& c = MakeRect(t, "C", {100, 50}, &list.Object());
    MakeRect(t, "C1", {100, 40}, &c.Object());
    // Switching C off also takes out C1, which is itself still on.
    c.Object().SetActive(false);
    // A plain object between rectangles hides nothing below it.
    engine::SceneObject& plain = t.Make("Plain", &list.GetTransform());
    // The plain object has no rectangle, so it adds neither height nor spacing, but the search
    // goes on through it to D.
    MakeRect(t, "D", {100, 25}, &plain);

    fitter.FitToContent();
    // Four rectangles count: 90 of height, 16 of spacing and 16 of padding make 122. Each brings
    // one spacing, and the list's own height is left out.
    EXPECT_EQ(list.Size(), Vector2(200, (30 + 20 + 15 + 25) + 4 * 4 + 10 + 6));
    c.Object().SetActive(true);
    fitter.FitToContent();
    // Switching C on brings back both C and C1: 180 + 24 + 16 = 220. The earlier result of 122
    // does not enter the new sum.
    EXPECT_EQ(list.Size(), Vector2(200, (30 + 20 + 15 + 25 + 50 + 40) + 6 * 4 + 10 + 6));

    // With nothing below, the paddings alone.
    RectTransform& empty = MakeRect(t, "Empty", {200, 10});
    // The group still sits on the list, but the search starts from the target rectangle, so the
    // list's children are not counted here.
    fitter.SetTargets(group, empty);
    fitter.FitToContent();
    EXPECT_EQ(empty.Size(), Vector2(200, 16));
}

// Content names the fitters' group and rectangle by path and calls FitToContent from a button.
TEST(LayoutSizeFitters, AreWiredAndCalledFromContent) {
    TestWorld t;
    // The template names its components by type, so these classes must be registered before it is
    // instantiated.
    engine::RegisterContentClasses(t.registry);
    engine::RegisterCameraClasses(t.registry);
    engine::RegisterWidgetClasses(t.registry);
    game::RegisterExtensionClasses(t.registry);
    // The process id keeps runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("ironstride-layout-fitters-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Templates");
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the catalogue reads it.
    std::ofstream(folder / "Templates/Shop.template.json") << R"({
        "components": [{"$type": "RectTransform", "sizeDelta": [800, 600]}],
        "children": [
            {"name": "Items", "components": [
                {"$type": "RectTransform", "sizeDelta": [400, 0]},
                {"$type": "GridLayoutGroup", "cellSize": [90, 90], "spacing": [10, 10],
                 "constraint": "FixedColumnCount", "constraintCount": 4,
                 "padding": {"left": 5, "right": 5, "top": 5, "bottom": 5}},
                {"$type": "GridLayoutSizeFitter", "_gridLayout": "Items:GridLayoutGroup",
                 "_gridTransform": "Items:RectTransform"}
            ]},
            {"name": "List", "components": [
                {"$type": "RectTransform", "sizeDelta": [300, 0]},
                {"$type": "VerticalLayoutGroup", "spacing": 2},
                {"$type": "VerticalLayoutSizeFitter", "_layoutGroup": "List:VerticalLayoutGroup",
                 "_layoutTransform": "List:RectTransform"}
            ], "children": [
                {"name": "Row", "components": [{"$type": "RectTransform", "sizeDelta": [300, 40]}]}
            ]},
            {"name": "More", "components": [
                {"$type": "RectTransform"},
                {"$type": "Button", "onClick": [
                    {"target": "Items:GridLayoutSizeFitter", "operation": "FitToContent", "argument": 5},
                    {"target": "List:VerticalLayoutSizeFitter", "operation": "FitToContent"}
                ]}
            ]}
        ]
    })";
    auto catalogue = std::make_unique<engine::AssetCatalogue>(t.world, folder);
    engine::SceneObject& shop = catalogue->InstantiateNow("Templates/Shop");

    // One press runs both entries: the grid's with the argument 5, the list's with none.
    shop.FindChild("More")->GetComponent<engine::ui::Button>()->Press();
    // Five elements in four columns fill 2 lines of 90 + 10, plus 10 of padding, which makes 210.
    // The list has one row of 40 plus its spacing of 2 and no padding.
    EXPECT_EQ(shop.FindChild("Items")->GetComponent<RectTransform>()->Size(), Vector2(400, 2 * 100 + 10));
    EXPECT_EQ(shop.FindChild("List")->GetComponent<RectTransform>()->Size(), Vector2(300, 42));

    // The catalogue works over the folder, so it goes first.
    catalogue.reset();
    std::filesystem::remove_all(folder);
}

}  // namespace
