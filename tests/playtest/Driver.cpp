#include "playtest/Driver.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/UiSystem.h"

namespace playtest {

namespace {

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

Driver::Driver(app::GameEngine& game, std::optional<std::filesystem::path> pictures, double stallSeconds)
    : _game(game), _pictures(std::move(pictures)), _stall(stallSeconds) {
    // Added after the engine's own systems, so each runs last in its phase.
    _beforeDrawMark.driver = _afterDrawMark.driver = this;
    _beforeDrawMark.at = &_beforeDraw;
    _afterDrawMark.at = &_afterDraw;
    _afterDrawMark.waitForGpu = true;
    _game.world.AddSystem(engine::FramePhase::CameraRig, _beforeDrawMark);
    _game.world.AddSystem(engine::FramePhase::Draw, _afterDrawMark);
}

Driver::~Driver() {
    _game.world.RemoveSystem(_beforeDrawMark);
    _game.world.RemoveSystem(_afterDrawMark);
}

void Driver::Mark::Update(float) {
    if (waitForGpu) driver->_game.graphics.WaitForGpu();
    *at = Clock::now();
}

void Driver::Frame() {
    app::GameEngine& game = _game;
    if (game.window) game.window->BeforeFrame();
    const Clock::time_point start = Clock::now();
    _beforeDraw = _afterDraw = {};
    game.world.Frame(FrameSeconds);
    const Clock::time_point end = Clock::now();
    // The drawing runs from the end of the camera rig's phase to the end of the draw phase (the freeing of
    // destroyed objects between them is counted as drawing: it is small beside it).
    double drawMs = 0;
    if (game.graphics.IsDrawing() && _beforeDraw != Clock::time_point{} && _afterDraw >= _beforeDraw)
        drawMs = Milliseconds(_afterDraw - _beforeDraw);
    _measures.Add(Milliseconds(end - start) - drawMs, drawMs, game.graphics.Stats().drawCalls);
    for (const std::unique_ptr<Tally>& tally : _tallies) tally->Frame(*this);
    if (_pendingPicture) SavePicture();
    if (game.window) game.window->AfterFrame();
}

void Driver::ClearTallies() {
    for (const std::unique_ptr<Tally>& tally : _tallies) tally->Clear();
}

nlohmann::ordered_json Driver::WriteTallies() const {
    nlohmann::ordered_json figures = nlohmann::ordered_json::object();
    for (const std::unique_ptr<Tally>& tally : _tallies) tally->Write(figures);
    return figures;
}

void Driver::SavePicture() {
    const std::filesystem::path path = *_pictures / (*_pendingPicture + ".png");
    _pendingPicture.reset();
    std::string error;
    if (!engine::SavePng(_game.graphics.ReadFrame(), path, &error)) {
        // Kept for the end: a missing picture is not the game's error, and the log watch must not take it for one.
        if (_failedPicture.empty()) _failedPicture = fmt::format("{}: {}", path.string(), error);
    }
}

Stop Driver::RunUntil(const std::function<bool()>& done) {
    while (!done()) {
        if (HasError()) return Stop::Error;
        if (_stall.Stalled(GameSeconds())) return Stop::Stalled;
        Frame();
    }
    return HasError() ? Stop::Error : Stop::None;
}

Stop Driver::Run(double seconds) {
    const double until = GameSeconds() + seconds - FrameSeconds / 2;
    return RunUntil([&] { return GameSeconds() >= until; });
}

std::string Driver::StopReason(Stop stop) const {
    switch (stop) {
        case Stop::None: return "";
        case Stop::Stalled:
            return fmt::format("no progress for {} s of game time since {} (at {:.1f} s)", _stall.Limit(),
                               _stall.Last(), GameSeconds());
        case Stop::Error: return fmt::format("the log had an error line: {}", _log.FirstError());
    }
    return "";
}

engine::Vector2 Driver::Centre(const engine::SceneObject& object) {
    const auto* rect = object.GetComponent<engine::ui::RectTransform>();
    if (!rect) return {0, 0};
    const auto corners = rect->WorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

bool Driver::Shown(const engine::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    float alpha = 1;
    for (const engine::Transform* at = &object.GetTransform(); at; at = at->Parent())
        for (const engine::ui::CanvasGroup* group : at->Object().GetComponents<engine::ui::CanvasGroup>())
            alpha *= group->Alpha();
    return alpha >= 0.99f;
}

bool Driver::Touchable(const engine::SceneObject& object) {
    // A screen that is still fading in is not yet read, nor touched: a player waits for it.
    if (!Shown(object)) return false;
    const std::vector<engine::ui::UiRaycastHit> hits = _game.ui.RaycastAll(Centre(object));
    if (hits.empty()) return false;
    // The front-most graphic must be the object or inside it.
    for (const engine::Transform* at = &hits.front().graphic->Object().GetTransform(); at; at = at->Parent())
        if (&at->Object() == &object) return true;
    return false;
}

void Driver::Down(std::int64_t finger, engine::Vector2 at) {
    _game.input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Down, finger, at, 1});
}
void Driver::Move(std::int64_t finger, engine::Vector2 at) {
    _game.input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Move, finger, at, 1});
}
void Driver::Up(std::int64_t finger, engine::Vector2 at) {
    _game.input.Queue(engine::FingerEvent{engine::FingerEvent::Phase::Up, finger, at, 0});
}

void Driver::Tap(engine::Vector2 at) {
    // A finger of its own, so that a tap never lifts a held one.
    constexpr std::int64_t TapFinger = 9;
    Down(TapFinger, at);
    for (int i = 0; i < 3; ++i) Frame();
    Up(TapFinger, at);
    Frame();
}

void Driver::Picture(std::string name) {
    if (_pictures) _pendingPicture = std::move(name);
}

std::vector<engine::Scene*> Driver::AllScenes() const {
    std::vector<engine::Scene*> scenes = _game.world.Scenes();
    scenes.insert(scenes.begin(), &_game.world.PersistentScene());
    return scenes;
}

}  // namespace playtest
