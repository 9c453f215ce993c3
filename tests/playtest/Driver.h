#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/RectTransform.h"
#include "playtest/Measures.h"
#include "playtest/Tally.h"
#include "playtest/Watches.h"

namespace playtest {

// Why a wait gave up.
enum class Stop { None, Stalled, Error };

// Steps the game at a fixed 1/60 s as fast as it goes, times each frame (the drawing apart), keeps the log and stall
// watches, and touches the screen only as a finger would: through the input system's queue. With a pictures folder
// it saves the frame after the one that asked for a picture.
class Driver {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    Driver(app::GameEngine& game, std::optional<std::filesystem::path> pictures, double stallSeconds);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    void Frame();
    // Steps until `done` holds; stops early on a stall (no Progress for the stall limit) or an error line in the log.
    Stop RunUntil(const std::function<bool()>& done);
    Stop Run(double seconds);
    // The reason the last wait stopped, as a sentence for the log.
    std::string StopReason(Stop stop) const;

    double GameSeconds() const { return _game.world.GetTime().time; }
    void Progress(std::string what) { _stall.Progress(GameSeconds(), std::move(what)); }
    bool HasError() const { return _log.Errors() > 0; }
    // Error lines that contain one of `texts` are counted (ExpectedErrors) and do not stop the play.
    void ExpectErrors(std::vector<std::string> texts) { _log.Expect(std::move(texts)); }
    int ExpectedErrors() const { return _log.ExpectedErrors(); }

    // The first active component of that class in the persistent scene or any loaded one, or null.
    template <class T>
    T* Find() const {
        for (engine::Scene* scene : AllScenes())
            for (engine::SceneObject* root : scene->Roots())
                if (T* found = root->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> all;
        for (engine::Scene* scene : AllScenes())
            for (engine::SceneObject* root : scene->Roots())
                for (T* found : root->GetComponentsInChildren<T>(includeInactive)) all.push_back(found);
        return all;
    }

    // The centre of a UI rectangle on the screen (pixels from the bottom left).
    static engine::Vector2 Centre(const engine::SceneObject& object);
    // Whether the object is active and shown in full: no fade above it.
    static bool Shown(const engine::SceneObject& object);
    // Whether the object is shown in full and a touch at its centre would reach it first.
    bool Touchable(const engine::SceneObject& object);

    void Down(std::int64_t finger, engine::Vector2 at);
    void Move(std::int64_t finger, engine::Vector2 at);
    void Up(std::int64_t finger, engine::Vector2 at);
    // Down, a few frames, up: a click on whatever is under the point.
    void Tap(engine::Vector2 at);

    // Saves the next frame as NAME.png in the pictures folder; does nothing without one.
    void Picture(std::string name);
    bool Drawing() const { return _pictures.has_value(); }

    // The first picture that could not be saved, with the reason; empty when all were.
    const std::string& FailedPicture() const { return _failedPicture; }

    Measures& GetMeasures() { return _measures; }

    // Adds a tally, which then sees every frame.
    template <class T, class... Arguments>
    T& AddTally(Arguments&&... arguments) {
        auto tally = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *tally;
        _tallies.push_back(std::move(tally));
        return added;
    }
    void ClearTallies();
    // Each tally's figures, in the order they were added.
    nlohmann::ordered_json WriteTallies() const;
    app::GameEngine& Game() { return _game; }

private:
    using Clock = std::chrono::steady_clock;
    // Notes the time at the end of the camera rig's phase (the last before drawing) and after the draw.
    struct Mark : engine::ISystem {
        Driver* driver = nullptr;
        Clock::time_point* at = nullptr;
        bool waitForGpu = false;
        void Update(float) override;
    };

    std::vector<engine::Scene*> AllScenes() const;
    void SavePicture();

    app::GameEngine& _game;
    std::optional<std::filesystem::path> _pictures;
    LogWatch _log;
    StallWatch _stall;
    Measures _measures;
    std::vector<std::unique_ptr<Tally>> _tallies;
    Clock::time_point _beforeDraw;
    Clock::time_point _afterDraw;
    Mark _beforeDrawMark;
    Mark _afterDrawMark;
    std::optional<std::string> _pendingPicture;
    std::string _failedPicture;
};

}  // namespace playtest
