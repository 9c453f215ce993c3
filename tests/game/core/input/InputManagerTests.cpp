#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiSystem.h"
#include "support/LogCapture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using game::InputData;
using input_support::PointerScene;

// Writes down the manager's global pointer events as "event target", "-" standing for no target.
struct GlobalLog {
    std::vector<std::string> lines;
    std::vector<InputData> samples;

    void Note(const char* event, const InputData& data) {
        const auto& target = data.GetInteractable();
        lines.push_back(std::string(event) + " " + (target ? target->Object().Name() : "-"));
        samples.push_back(data);
    }
    void Move(const InputData& data) { Note("move", data); }
    void Down(const InputData& data) { Note("down", data); }
    void Drag(const InputData& data) { Note("drag", data); }
    void Up(const InputData& data) { Note("up", data); }

    void Follow(game::InputManager& manager) {
        manager.OnPointerMove.Subscribe(this, &GlobalLog::Move);
        manager.OnPointerDown.Subscribe(this, &GlobalLog::Down);
        manager.OnPointerDrag.Subscribe(this, &GlobalLog::Drag);
        manager.OnPointerUp.Subscribe(this, &GlobalLog::Up);
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

TEST(InputManager, ItsInstallerMakesAnEntryPointThatArmsTheTenTouchActions) {
    PointerScene s;
    for (int number = 1; number <= 10; ++number) EXPECT_TRUE(s.manager->Controls().Basic().Touch(number).Enabled());
    for (int id = 0; id <= 10; ++id) EXPECT_NE(s.manager->GetTouch(id), nullptr) << id;
    EXPECT_EQ(s.manager->GetTouch(11), nullptr);
    EXPECT_EQ(s.manager->HitTestCamera().Get(), s.camera);
}

TEST(InputManager, SendsEnterAndExitAsAFingerMovesAndEverythingElseToTheTargetItTouchedDown) {
    PointerScene s;
    s.Target("A", {0, 0, 10});
    s.Target("B", {4, 0, 10});
    const Vector2 onA = s.On({0, 0, 10});
    const Vector2 onB = s.On({4, 0, 10});
    const Vector2 offBoth = s.On({2, 4, 10});

    // Landing on a target is no entering, but the press is its.
    s.Down(1, onA);
    s.Step();
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"A down"}));
    EXPECT_EQ(s.manager->GetCurrentInteractable(0).Get(), s.logs[0]->target);

    // Sliding off A and over B: the drags still go to A.
    s.Move(1, onB);
    s.Step();
    std::vector<std::string> lines = s.Take();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"A exit", "B enter", "A drag"}));
    for (std::size_t i = 3; i < lines.size(); ++i) EXPECT_EQ(lines[i], "A drag");
    EXPECT_EQ(s.manager->GetPreviousInteractable(0).Get(), s.logs[0]->target);
    EXPECT_EQ(s.manager->GetCurrentInteractable(0).Get(), s.logs[1]->target);
    EXPECT_EQ(s.manager->GetSelectedInteractable(0).Get(), s.logs[0]->target);

    // Off both, then lifted there: B is left, A hears the up, and so far from the press it is no click.
    s.Move(1, offBoth);
    s.Up(1, offBoth);
    s.Step();
    lines = s.Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "B exit");
    EXPECT_EQ(lines.back(), "A up");
    EXPECT_EQ(s.manager->GetCurrentInteractable(0), nullptr);
    EXPECT_EQ(s.manager->GetSelectedInteractable(0).Get(), s.logs[0]->target);  // kept until the next down

    // A touch-down on nothing selects nothing.
    s.Down(1, offBoth);
    s.Up(1, offBoth);
    s.Step();
    EXPECT_TRUE(s.Take().empty());
    EXPECT_EQ(s.manager->GetSelectedInteractable(0), nullptr);
}

TEST(InputManager, TwoFingersDriveTwoTargetsAtOnce) {
    PointerScene s;
    game::Interactable& a = s.Target("A", {-3, 0, 10});
    game::Interactable& b = s.Target("B", {3, 0, 10});
    const Vector2 onA = s.On({-3, 0, 10});
    const Vector2 onB = s.On({3, 0, 10});
    s.Down(21, onA);
    s.Down(22, onB);
    s.Step();
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"A down", "B down"}));
    EXPECT_EQ(s.manager->GetSelectedInteractable(0).Get(), &a);
    EXPECT_EQ(s.manager->GetSelectedInteractable(1).Get(), &b);

    s.Move(22, onB + Vector2{2, 0});
    s.Step(2);  // the second frame's sample returns the delta to zero
    std::vector<std::string> lines = s.Take();
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) EXPECT_EQ(line, "B drag");
    // Each event carries its own finger's touch.
    EXPECT_EQ(b.GetInputData().GetTouch(), s.manager->GetTouch(1));
    EXPECT_EQ(b.GetInputData().GetTouch()->AbsoluteDelta(), (Vector2{2, 0}));

    s.Up(21, onA);
    s.Step();
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"A up", "A click"}));
    EXPECT_TRUE(s.manager->GetTouch(1)->Contact());
    s.Up(22, onB + Vector2{2, 0});
    s.Step();
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"B up", "B click"}));
}

TEST(InputManager, RaisesTheGlobalPointerEventsForEverySampleBeforeTheTargetHearsIt) {
    PointerScene s;
    GlobalLog global;
    global.Follow(*s.manager);
    s.Target("A", {0, 0, 10});
    // The global down comes before the target's own.
    struct Order {
        std::vector<std::string>* lines;
        void Down(const InputData&) { lines->emplace_back("global down"); }
    } order{&s.lines};
    s.manager->OnPointerDown.Subscribe(&order, &Order::Down);

    const Vector2 onA = s.On({0, 0, 10});
    s.Down(1, onA);
    s.Move(1, onA + Vector2{1, 1});
    s.Up(1, onA + Vector2{1, 1});
    s.Step();
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"global down", "A down", "A drag", "A up", "A click"}));
    EXPECT_EQ(global.Take(), (std::vector<std::string>{"move A", "down A", "move A", "drag A", "move A", "up A"}));
    // Every event shares the finger's one touch; the sample is the one that raised it.
    for (const InputData& data : global.samples) EXPECT_EQ(data.GetTouch(), s.manager->GetTouch(0));
    EXPECT_FALSE(global.samples.back().GetPointer().Contact);
    EXPECT_EQ(global.samples.back().GetPointer().Position, (onA + Vector2{1, 1}));

    // Over nothing the global events still come, with no target.
    global.samples.clear();
    const Vector2 empty = s.On({5, 5, 10});
    s.Down(1, empty);
    s.Up(1, empty);
    s.Step();
    EXPECT_EQ(global.Take(), (std::vector<std::string>{"move -", "down -", "move -", "up -"}));
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"A exit", "global down"}));
}

TEST(InputManager, TheMouseIsTheFirstTouchAndHoversWithItsButtonUp) {
    PointerScene s;
    GlobalLog global;
    global.Follow(*s.manager);
    s.Target("A", {-3, 0, 10});
    s.Target("B", {3, 0, 10});
    s.input.Queue(engine::MouseMoveEvent{s.On({-3, 0, 10})});
    s.Step();
    s.input.Queue(engine::MouseMoveEvent{s.On({3, 0, 10})});
    s.Step();
    s.input.Queue(engine::MouseMoveEvent{s.On({-3, 0, 10})});
    s.Step();
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"A exit", "B enter", "B exit", "A enter"}));
    for (const auto& line : global.Take()) EXPECT_EQ(line.substr(0, 5), "move ");

    s.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, true});
    s.input.Queue(engine::MouseButtonEvent{engine::MouseButton::Left, false});
    s.Step();
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"A down", "A up", "A click"}));
    // The last sample is the mouse's delta going back to zero after the frame of its last move.
    EXPECT_EQ(global.Take(), (std::vector<std::string>{"move A", "down A", "move A", "up A", "move A"}));
    EXPECT_EQ(s.manager->GetSelectedInteractable(0).Get(), s.logs[0]->target);
}

TEST(InputManager, ADestroyedTargetHearsNothingMoreAndTheTouchGoesOn) {
    PointerScene s;
    testing_support::LogCapture log;
    GlobalLog global;
    global.Follow(*s.manager);
    game::Interactable& a = s.Target("A", {0, 0, 10});
    const Vector2 onA = s.On({0, 0, 10});
    s.Down(1, onA);
    s.Step();
    s.t.world.Destroy(a.Object());
    global.Take();
    s.Move(1, onA + Vector2{2, 0});
    s.Step();
    s.Up(1, onA + Vector2{2, 0});
    s.Step(2);
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"A down"}));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    EXPECT_EQ(s.manager->GetSelectedInteractable(0), nullptr);
    const std::vector<std::string> lines = global.Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "up -");
}

TEST(InputManager, HitTestsThroughThePublishedCameraAndElseTheMainCamera) {
    PointerScene s;
    s.Target("A", {0, 0, 10});
    s.Target("C", {40, 0, 10});
    const Vector2 centre{640, 360};
    const auto tap = [&] {
        s.Down(1, centre);
        s.Up(1, centre);
        s.Step();
        for (const std::string& line : s.Take())
            if (line.ends_with(" down")) return line;
        return std::string("-");
    };
    EXPECT_EQ(tap(), "A down");

    // A later publication under the key replaces the camera.
    engine::Camera& side = s.MakeCamera("side", {40, 0, 0}, {0, 0, 1});
    s.data->SetData<engine::Camera>(std::string(game::InputManager::CameraId), side);
    EXPECT_EQ(s.manager->HitTestCamera().Get(), &side);
    EXPECT_EQ(tap(), "C down");

    // Where that camera sees nothing, the main camera casts again.
    s.camera->Object().SetTag("MainCamera");
    side.GetTransform().SetForward({0, 0, -1});
    EXPECT_EQ(tap(), "A down");

    // Something published under the key that is no camera leaves only the main camera.
    s.data->SetData<engine::Camera>(std::string(game::InputManager::CameraId), s.camera->Object());
    EXPECT_EQ(s.manager->HitTestCamera(), nullptr);
    EXPECT_EQ(tap(), "A down");
    s.camera->Object().SetTag("");
    EXPECT_EQ(tap(), "-");
}

TEST(InputManager, AWorldHitIsTheTargetOnTheCollidersBody) {
    PointerScene s;
    engine::SceneObject& body = s.t.Make("body");
    body.GetTransform().SetPosition({0, 0, 10});
    body.AddComponent<engine::Rigidbody>().SetKinematic(true);
    auto& target = body.AddComponent<game::Interactable>();
    engine::SceneObject& part = s.t.Make("part", &body.GetTransform());
    part.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
    // An Interactable on the collider's own object is not asked: the body's object is the one hit.
    part.AddComponent<game::Interactable>();
    s.Down(1, s.On({0, 0, 10}));
    s.Step();
    EXPECT_EQ(s.manager->GetSelectedInteractable(0).Get(), &target);
}

}  // namespace

namespace {

// An overlay canvas over the whole 1280 x 720 screen, its units screen pixels.
struct Interface {
    explicit Interface(PointerScene& s) : scene(s), ui(s.t.world) {
        canvas = &s.t.Make("canvas");
        engine::ui::RectTransform::Of(*canvas);
        canvas->AddComponent<engine::ui::Canvas>();
    }
    // An image over a rectangle of the screen (bottom left, size), under `parent` or the canvas.
    engine::SceneObject& Image(const std::string& name, Vector2 at, Vector2 size,
                               engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene.t.Make(name, &(parent ? parent : canvas)->GetTransform());
        auto& rect = engine::ui::RectTransform::Of(o);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        o.AddComponent<engine::ui::Image>();
        return o;
    }
    PointerScene& scene;
    engine::ui::UiSystem ui;
    engine::SceneObject* canvas = nullptr;
};

TEST(InputManager, AsksTheInterfaceBeforeTheWorld) {
    PointerScene s;
    Interface ui(s);
    s.Target("A", {0, 0, 10});  // under the screen's centre
    // A button over the world target, a picture on it, a label of no target, and an empty panel.
    engine::SceneObject& button = ui.Image("button", {600, 320}, {80, 80});
    button.AddComponent<game::Interactable>();
    ui.Image("icon", {610, 330}, {20, 20}, &button);
    ui.Image("label", {660, 370}, {40, 40});
    ui.Image("panel", {0, 0}, {200, 200});
    const auto selectedAt = [&](Vector2 at) {
        s.Down(1, at);
        s.Up(1, at);
        s.Step();
        s.Take();
        const auto target = s.manager->GetSelectedInteractable(0);
        return target ? target->Object().Name() : std::string("-");
    };
    EXPECT_EQ(selectedAt({640, 340}), "button");
    EXPECT_EQ(selectedAt({615, 335}), "button");  // the nearest target above the picture hit
    EXPECT_EQ(selectedAt({670, 380}), "A");       // the label is no target: the touch reaches the world
    EXPECT_EQ(selectedAt({100, 100}), "-");       // nor is the panel, and the world has nothing there
    s.Target("B", {-12, -5, 10});                 // now it has
    EXPECT_EQ(selectedAt(s.On({-12, -5, 10})), "B");
}

}  // namespace
