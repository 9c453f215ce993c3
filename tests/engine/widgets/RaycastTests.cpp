#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/cameras/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace {
using engine::Vector2;
using engine::Vector3;
using namespace engine::ui;
using widgets_test::WidgetTest;

class Raycast : public WidgetTest {
public:
    // A plain image (a raycast target) over a rectangle given in screen pixels on a 1280x720 canvas.
    Image& MakeImage(engine::SceneObject& parent, Vector2 position, Vector2 size, const std::string& name) {
        RectTransform& rect = MakeRect(parent, {0, 0}, {0, 0}, {0, 0}, position, size, name);
        return rect.Object().AddComponent<Image>();
    }
    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const UiRaycastHit& hit : ui.RaycastAll(point)) names.push_back(hit.graphic->Object().Name());
        return names;
    }
};

TEST_F(Raycast, ListsEveryTargetUnderThePointFrontMostFirst) {
    Canvas& back = MakeCanvas({1280, 720}, 0, 0, "back");
    Canvas& front = MakeCanvas({1280, 720}, 0, 5, "front");
    Canvas& middle = MakeCanvas({1280, 720}, 0, 2, "middle");
    Image& panel = MakeImage(back.Object(), {0, 0}, {400, 400}, "panel");
    MakeImage(panel.Object(), {50, 50}, {100, 100}, "icon");    // a child draws over its parent
    MakeImage(back.Object(), {80, 80}, {100, 100}, "sibling");  // a later sibling draws over the panel's tree
    MakeImage(front.Object(), {90, 90}, {20, 20}, "popup");
    Image& decoration = MakeImage(middle.Object(), {0, 0}, {1280, 720}, "decoration");
    decoration.SetRaycastTarget(false);
    MakeImage(middle.Object(), {300, 300}, {10, 10}, "elsewhere");

    EXPECT_EQ(NamesAt({100, 100}), (std::vector<std::string>{"popup", "sibling", "icon", "panel"}));
    EXPECT_EQ(NamesAt({60, 60}), (std::vector<std::string>{"icon", "panel"}));
    EXPECT_TRUE(NamesAt({900, 600}).empty());

    // Sorting order decides between canvases whatever the order they were made in; an inactive object is not hit.
    front.SetSortingOrder(-1);
    EXPECT_EQ(NamesAt({100, 100}), (std::vector<std::string>{"sibling", "icon", "panel", "popup"}));
    panel.Object().SetActive(false);
    EXPECT_EQ(NamesAt({100, 100}), (std::vector<std::string>{"sibling", "popup"}));
}

TEST_F(Raycast, CanvasGroupsThatDoNotBlockHideTheirWholeTree) {
    Canvas& canvas = MakeCanvas({1280, 720});
    Image& screen = MakeImage(canvas.Object(), {0, 0}, {1280, 720}, "screen");
    Image& panel = MakeImage(screen.Object(), {100, 100}, {200, 200}, "panel");
    Image& button = MakeImage(panel.Object(), {10, 10}, {50, 50}, "button");
    auto& group = panel.Object().AddComponent<CanvasGroup>();
    auto& inner = button.Object().AddComponent<CanvasGroup>();
    auto& selectable = button.Object().AddComponent<Button>();
    EXPECT_EQ(NamesAt({120, 120}), (std::vector<std::string>{"button", "panel", "screen"}));

    group.SetBlocksRaycasts(false);
    EXPECT_EQ(NamesAt({120, 120}), (std::vector<std::string>{"screen"}));
    // A group that ignores its parents takes back its own say.
    inner.SetIgnoreParentGroups(true);
    EXPECT_EQ(NamesAt({120, 120}), (std::vector<std::string>{"button", "screen"}));
    inner.SetIgnoreParentGroups(false);

    // Interactable and alpha are inherited the same way.
    group.SetBlocksRaycasts(true);
    group.SetInteractable(false);
    group.SetAlpha(0.5f);
    inner.SetAlpha(0.5f);
    EXPECT_FALSE(selectable.IsInteractable());
    EXPECT_FLOAT_EQ(GroupStateOf(button.Object()).alpha, 0.25f);
    group.SetEnabled(false);
    EXPECT_TRUE(selectable.IsInteractable());
}

TEST_F(Raycast, AMaskClipsTheTargetsBelowIt) {
    Canvas& canvas = MakeCanvas({1280, 720});
    Image& view = MakeImage(canvas.Object(), {100, 100}, {100, 100}, "view");
    view.Object().AddComponent<RectMask>();
    MakeImage(view.Object(), {50, 0}, {200, 50}, "row");  // sticks out to the right of the view
    EXPECT_EQ(NamesAt({180, 120}), (std::vector<std::string>{"row", "view"}));
    EXPECT_TRUE(NamesAt({250, 120}).empty());
}

TEST_F(Raycast, MapsScreenPointsIntoRectanglesOfEveryKindOfCanvas) {
    // Overlay, scaled by 2/3 from 1920x1080, with a rectangle turned a quarter around its centre.
    Canvas& overlay = MakeCanvas({1920, 1080});
    RectTransform& turned = MakeRect(overlay.Object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 150});
    turned.GetTransform().SetLocalEulerAngles({0, 0, 90});
    // 60 screen pixels above the centre is 90 units along the rectangle's x after the quarter turn.
    auto local = UiSystem::ScreenPointToLocalPoint(turned, {640, 420});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 90, 0.01f);
    EXPECT_NEAR(local->y, 0, 0.01f);

    // Through a camera whose viewport is the right half of the screen.
    engine::SceneObject& eye = t.Make("eye");
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetViewport({0.5f, 0, 0.5f, 1});
    Canvas& half = MakeCanvas({640, 720}, 0, 0, "half");
    half.SetMode(RenderMode::ScreenSpaceCamera);
    half.SetWorldCamera(&camera);
    RectTransform& corner = MakeRect(half.Object(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    local = UiSystem::ScreenPointToLocalPoint(corner, {650, 20}, &camera);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 10, 0.01f);
    EXPECT_NEAR(local->y, 20, 0.01f);

    // A world-space canvas ten metres ahead of the camera, seen through it.
    camera.SetViewport({0, 0, 1, 1});
    engine::SceneObject& board = t.Make("board");
    board.GetTransform().SetPosition({1, 0, 10});
    RectTransform::Of(board).SetSizeDelta({4, 2});
    board.AddComponent<Canvas>().SetMode(RenderMode::WorldSpace);
    const Vector3 seen = camera.WorldToScreenPoint({1.5f, 0.5f, 10});
    local = UiSystem::ScreenPointToLocalPoint(*board.GetComponent<RectTransform>(), Vector2(seen), &camera);
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 0.5f, 1e-3f);
    EXPECT_NEAR(local->y, 0.5f, 1e-3f);
    // Seen edge on, the plane is never met.
    board.GetTransform().SetEulerAngles({0, 90, 0});
    EXPECT_FALSE(UiSystem::ScreenPointToLocalPoint(*board.GetComponent<RectTransform>(), {640, 360}, &camera));
}

TEST_F(Raycast, HitsAWorldSpaceCanvasThroughTheMainCamera) {
    engine::SceneObject& eye = t.Make("eye");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<engine::Camera>();
    engine::SceneObject& bar = t.Make("bar");
    bar.GetTransform().SetPosition({0, 2, 10});
    RectTransform::Of(bar).SetSizeDelta({2, 0.4f});
    bar.AddComponent<Canvas>().SetMode(RenderMode::WorldSpace);
    bar.AddComponent<Image>();
    const Vector2 over(camera.WorldToScreenPoint({0.5f, 2.1f, 10}));
    EXPECT_EQ(NamesAt(over), (std::vector<std::string>{"bar"}));
    EXPECT_TRUE(NamesAt(Vector2(camera.WorldToScreenPoint({0.5f, 2.5f, 10}))).empty());
    // Behind the camera it is neither drawn nor hit.
    bar.GetTransform().SetPosition({0, 0, -10});
    EXPECT_TRUE(NamesAt({640, 360}).empty());
}

TEST_F(Raycast, PointersPressAndClickTheButtonUnderThem) {
    Canvas& canvas = MakeCanvas({1280, 720});
    Image& image = MakeImage(canvas.Object(), {100, 100}, {200, 80}, "button");
    image.SetColor({1, 0.5f, 0.5f, 1});
    auto& button = image.Object().AddComponent<Button>();
    struct Counter {
        int clicks = 0;
        void Click() { ++clicks; }
    } counter;
    button.OnClick.Subscribe(&counter, &Counter::Click);

    ui.SendPointer(0, {150, 120}, true);
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    EXPECT_FLOAT_EQ(image.DrawnColor().g, 0.5f * button.Colors().pressed.g);
    ui.SendPointer(0, {160, 130}, true);
    ui.SendPointer(0, {160, 130}, false);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(button.State(), SelectionState::Highlighted);

    // Sliding off before letting go is no click; nor is a press while it is not interactable.
    ui.SendPointer(1, {150, 120}, true);
    ui.SendPointer(1, {600, 600}, true);
    ui.SendPointer(1, {600, 600}, false);
    button.SetInteractable(false);
    ui.SendPointer(0, {150, 120}, true);
    ui.SendPointer(0, {150, 120}, false);
    EXPECT_EQ(counter.clicks, 1);
    EXPECT_EQ(button.State(), SelectionState::Disabled);
    EXPECT_FLOAT_EQ(image.DrawnColor().a, button.Colors().disabled.a);
}

}  // namespace
