#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiSystem.h"
#include "game/core/input/PointerScene.h"
#include "game/flow/joystick/Joystick.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::RectTransform;
using game::Joystick;

constexpr const char* CameraKey = "Joystick Camera";

// A rectangle under `parent`, anchored at the parent's bottom left, with an image so that the interface's raycast
// sees it.
RectTransform& Panel(input_support::PointerScene& s, const std::string& name, engine::SceneObject& parent, Vector2 at,
                     Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    engine::SceneObject& o = s.t.Make(name, &parent.GetTransform());
    RectTransform& rect = RectTransform::Of(o);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta(size);
    o.AddComponent<engine::ui::Image>();
    return rect;
}

// The joystick as the in-game screen holds it, on an overlay canvas of a screen of the given size, reached by
// fingers through the input manager. Its touch area spans (100, 100) to (1100, 900) of the screen with its pivot
// off centre; the base is 200 across, hidden until pressed, and the stick sits at its centre. The radius is 100
// reference pixels, the reference resolution 1920 x 1080, and the response curve is the identity from 0 to 2, so
// that it would show a deflection left uncut.
struct JoystickScene {
    explicit JoystickScene(int width = 3840, int height = 2160, bool inject = true) : ui(s.t.world) {
        s.t.world.GetScreen().width = width;
        s.t.world.GetScreen().height = height;
        s.t.world.BeginDeferredWake();
        engine::SceneObject& canvas = s.t.Make("canvas");
        RectTransform::Of(canvas);
        canvas.AddComponent<engine::ui::Canvas>();
        area = &Panel(s, "Joystick", canvas, {350, 700}, {1000, 800}, {0.25f, 0.75f});
        base = &Panel(s, "Base", area->Object(), {0, 0}, {200, 200});
        stick = &Panel(s, "Stick", base->Object(), {0, 0}, {80, 80});
        stick->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        base->Object().SetActive(false);
        joystick = &area->Object().AddComponent<Joystick>();
        joystick->Setup(stick, base, 100, {1920, 1080}, CameraKey, engine::Curve::Linear(0, 0, 2, 2));
        if (inject) s.container->InjectSceneObject(canvas);
        s.t.world.EndDeferredWake();
        joystick->OnHorizontalChanged().Subscribe(this, &JoystickScene::Horizontal);
        joystick->OnVerticalChanged().Subscribe(this, &JoystickScene::Vertical);
        joystick->OnDirectionChanged().Subscribe(this, &JoystickScene::Direction);
        joystick->OnPointerHold.Subscribe(this, &JoystickScene::Hold);
        s.Step();
    }

    void Horizontal(float x) { events.push_back("horizontal " + Text(x)); }
    void Vertical(float y) { events.push_back("vertical " + Text(y)); }
    void Direction(Vector2 d) { events.push_back("direction " + Text(d.x) + " " + Text(d.y)); }
    void Hold() { events.emplace_back("hold"); }
    static std::string Text(float v) { return std::to_string(static_cast<int>(std::lround(v * 100))); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    // The base's pivot on the screen.
    Vector2 BaseOnScreen() const {
        const engine::Vector4 p = base->LocalToCanvasWorld() * engine::Vector4(0, 0, 0, 1);
        return {p.x, p.y};
    }
    void Press(Vector2 at) {
        s.Down(1, at);
        s.Step();
    }
    void DragTo(Vector2 at) {
        s.Move(1, at);
        s.Step();
    }
    void Lift(Vector2 at) {
        s.Up(1, at);
        s.Step();
    }

    input_support::PointerScene s;
    engine::ui::UiSystem ui;
    RectTransform* area = nullptr;
    RectTransform* base = nullptr;
    RectTransform* stick = nullptr;
    Joystick* joystick = nullptr;
    std::vector<std::string> events;
};

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

TEST(Joystick, ScalesScreenPixelsToTheReferenceResolutionByTheTighterAxis) {
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case& c :
         {Case{3840, 2160, 0.5f}, Case{1280, 720, 1.5f}, Case{2400, 1080, 0.8f}, Case{1080, 2400, 0.45f}}) {
        JoystickScene j(c.width, c.height);
        EXPECT_FLOAT_EQ(j.joystick->ScaleFactor(), c.scale) << c.width << " x " << c.height;
    }
}

TEST(Joystick, PlacesTheBaseUnderTheFingerAndTurnsItsOffsetIntoADirectionCutToLengthOneBeforeTheCurve) {
    // On 3840 x 2160 a screen pixel is half a reference pixel, so 200 pixels are one radius.
    struct Case {
        Vector2 offset;  // screen pixels from the touch-down point
        Vector2 direction;
    };
    const Case cases[] = {
        {{100, 0}, {0.25f, 0}},      // half the radius: the curve gives half of that
        {{0, -100}, {0, -0.25f}},    //
        {{200, 0}, {1, 0}},          // exactly the radius: nothing to cut
        {{400, 0}, {1, 0}},          // twice the radius: cut to 1 first, so the curve is read at 1, not 2
        {{240, 320}, {0.6f, 0.8f}},  // 400 pixels on a slant: cut along its own line
    };
    JoystickScene j;
    const Vector2 press{400, 300};
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y);
        j.Press(press);
        ASSERT_TRUE(j.base->Object().ActiveSelf()) << what;
        ExpectNear(j.BaseOnScreen(), press, what);
        j.DragTo(press + c.offset);
        ExpectNear(j.joystick->Direction(), c.direction, what);
        EXPECT_NEAR(j.joystick->Horizontal(), c.direction.x, 1e-4f) << what;
        EXPECT_NEAR(j.joystick->Vertical(), c.direction.y, 1e-4f) << what;
        ExpectNear(j.stick->AnchoredPosition(), c.direction * 100.0f, what);

        j.Lift(press + c.offset);
        EXPECT_FALSE(j.base->Object().ActiveSelf()) << what;
        ExpectNear(j.joystick->Direction(), {0, 0}, what);
        ExpectNear(j.stick->AnchoredPosition(), {0, 0}, what);
    }
    // Elsewhere in the area the base follows the finger there.
    j.Press({1000, 850});
    ExpectNear(j.BaseOnScreen(), {1000, 850}, "second place");
}

TEST(Joystick, ReportsADirectionEveryFrameUntilADragSampleOrTheReleaseCatchesUpAndNeverTimesAHold) {
    JoystickScene j;
    const Vector2 press{400, 300};
    j.Press(press);
    EXPECT_TRUE(j.Take().empty());

    // The frame of the move reports it; the next frame's sample (the finger's delta back to zero) is one more drag,
    // after which the two directions agree.
    j.DragTo(press + Vector2{100, 0});
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"horizontal 25", "vertical 0", "direction 25 0"}));
    j.s.Step(70);  // held well past the hold time
    EXPECT_TRUE(j.Take().empty());

    // After the release the zero direction is reported every frame, until the next drag.
    j.Lift(press + Vector2{100, 0});
    j.s.Step(2);
    EXPECT_EQ(j.Take(),
              (std::vector<std::string>{"horizontal 0", "vertical 0", "direction 0 0", "horizontal 0", "vertical 0",
                                        "direction 0 0", "horizontal 0", "vertical 0", "direction 0 0"}));
    j.Press(press);
    j.Take();
    j.DragTo(press + Vector2{0, 100});
    EXPECT_EQ(j.Take(), (std::vector<std::string>{"horizontal 0", "vertical 25", "direction 0 25"}));
    j.s.Step();
    EXPECT_TRUE(j.Take().empty());
}

TEST(Joystick, IgnoresDragsOfAFingerStillDownOnceItIsDisabled) {
    JoystickScene j;
    const Vector2 press{400, 300};
    j.Press(press);
    j.DragTo(press + Vector2{100, 0});
    j.joystick->DisableJoystick();
    EXPECT_FALSE(j.base->Object().ActiveSelf());
    ExpectNear(j.joystick->Direction(), {0, 0}, "stopped");
    ExpectNear(j.stick->AnchoredPosition(), {0, 0}, "stopped");

    j.DragTo(press + Vector2{200, 50});
    j.s.Step();
    ExpectNear(j.joystick->Direction(), {0, 0}, "dragged after the stop");
    ExpectNear(j.stick->AnchoredPosition(), {0, 0}, "dragged after the stop");
    // The finger's release still ends the press; the next press works as ever.
    j.Lift(press + Vector2{200, 50});
    j.Press(press);
    j.DragTo(press + Vector2{100, 0});
    ExpectNear(j.joystick->Direction(), {0.25f, 0}, "next press");
}

TEST(Joystick, ReadsAsZeroAndStaysSilentWhileNotInteractableButKeepsWhereTheFingerIs) {
    JoystickScene j;
    const Vector2 press{400, 300};
    j.Press(press);
    j.DragTo(press + Vector2{100, 0});
    j.Take();
    j.joystick->SetIsInteractable(false);
    EXPECT_EQ(j.joystick->Horizontal(), 0);
    EXPECT_EQ(j.joystick->Vertical(), 0);
    ExpectNear(j.joystick->Direction(), {0, 0}, "not interactable");

    j.DragTo(press + Vector2{0, 200});
    j.s.Step(3);
    EXPECT_TRUE(j.Take().empty());
    ExpectNear(j.joystick->Direction(), {0, 0}, "dragged while not interactable");

    j.joystick->SetIsInteractable(true);
    ExpectNear(j.joystick->Direction(), {0, 1}, "interactable again");
}

TEST(Joystick, WaitsForItsInjectionThenFollowsTheCameraPublishedUnderItsKey) {
    JoystickScene j(1280, 720, /*inject=*/false);
    engine::Camera& first = j.s.MakeCamera("first", {0, 0, 0}, {0, 0, 1});
    engine::Camera& second = j.s.MakeCamera("second", {0, 0, 0}, {0, 0, 1});
    j.s.data->SetData<engine::Camera>(CameraKey, first);
    j.s.Step(2);
    EXPECT_EQ(j.joystick->RenderCamera(), nullptr);

    j.s.container->InjectSceneObject(j.joystick->Object());
    j.s.Step();
    EXPECT_EQ(j.joystick->RenderCamera(), &first);
    j.s.data->SetData<engine::Camera>(CameraKey, second);
    EXPECT_EQ(j.joystick->RenderCamera(), &second);
    j.s.data->SetData<engine::Camera>(CameraKey, second.Object());  // not a camera
    EXPECT_EQ(j.joystick->RenderCamera(), nullptr);

    // Switched off, it no longer follows the key.
    j.joystick->SetEnabled(false);
    j.s.data->SetData<engine::Camera>(CameraKey, first);
    EXPECT_EQ(j.joystick->RenderCamera(), nullptr);
    j.joystick->SetEnabled(true);
    j.s.Step();
    EXPECT_EQ(j.joystick->RenderCamera(), &first);
}

// The joystick as content authors it: a touch area over the bottom left of the screen, the base and stick below it,
// a radius of 50 reference pixels at a reference resolution of 2560 x 1440 (two reference pixels to a screen pixel
// of 1280 x 720), and a straight response curve.
constexpr const char* JoystickTemplate = R"({
  "components": [
    {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [600, 400]},
    {"$type": "Image"},
    {"$type": "Joystick", "_stickTransform": "Base/Stick:RectTransform", "_joystick": "Base:RectTransform",
     "_radius": 50, "_referenceResolution": [2560, 1440], "_cameraId": "Joystick Camera",
     "_smoothingCurve": {"keys": [{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
                                  {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}]}}],
  "children": [{"name": "Base", "active": false, "components": [
      {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [120, 120]}, {"$type": "Image"}],
    "children": [{"name": "Stick", "components": [{"$type": "RectTransform", "sizeDelta": [40, 40]}, {"$type": "Image"}]}]}]
})";

TEST(Joystick, AnAuthoredJoystickUsesItsRadiusReferenceResolutionCurveAndCameraKey) {
    input_support::PointerScene s;
    engine::ui::UiSystem ui(s.t.world);
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "ironstride-authored-joystick";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "UI");
    std::ofstream(folder / "UI/Joystick.template.json") << JoystickTemplate;
    engine::AssetCatalogue catalogue(s.t.world, folder);
    engine::SceneObject& canvas = s.t.Make("canvas");
    RectTransform::Of(canvas);
    canvas.AddComponent<engine::ui::Canvas>();
    engine::SceneObject& made = catalogue.InstantiateNow("UI/Joystick", &canvas.GetTransform());
    std::filesystem::remove_all(folder);
    engine::Camera& camera = s.MakeCamera("joystick camera", {0, 0, 0}, {0, 0, 1});
    s.data->SetData<engine::Camera>(CameraKey, camera);
    s.container->InjectSceneObject(made);
    s.Step();

    auto* joystick = made.GetComponent<Joystick>();
    ASSERT_NE(joystick, nullptr);
    EXPECT_EQ(joystick->RenderCamera(), &camera);
    EXPECT_FLOAT_EQ(joystick->ScaleFactor(), 2);
    s.Down(1, {300, 200});
    s.Step();
    s.Move(1, {310, 200});
    s.Step();
    // 10 screen pixels are 20 reference pixels, 0.4 of the radius, and the straight curve gives 0.4 of that.
    ExpectNear(joystick->Direction(), {0.16f, 0}, "authored");
    ExpectNear(made.GetTransform().Find("Base/Stick")->Object().GetComponent<RectTransform>()->AnchoredPosition(),
               {8, 0}, "authored stick");
}

}  // namespace
