// Plays the shipped game in a window (off screen with SDL_VIDEODRIVER=offscreen) by a short script of waits, taps
// and pictures, on the fixed 1/60 s clock, and saves the pictures as PNG files: the way to look at every screen at
// every size without a person at the mouse.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "app/GameEngine.h"
#include "app/Options.h"
#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/RectTransform.h"
#include "game/core/app/GameScope.h"
#include "game/ui/framework/UiManager.h"

namespace {

// Wait, "until" and Show turn seconds into frames at 60 to the second, so those counts have to
// change together with this value.
constexpr float FrameSeconds = 1.0f / 60.0f;

// Carries out script commands on the booted game. Game time passes only through Frame, so a
// command that changes something runs at least one frame for the change to take effect. The game
// is held by reference and must outlive the player.
class Player {
public:
    Player(app::GameEngine& game, std::filesystem::path out) : _game(game), _out(std::move(out)) {}

    // One step of the game. A picture asked for by "shot" is read after the world has run its
    // frame and before the window ends it. Without a window the two window calls are skipped and
    // the rest stays the same.
    void Frame() {
        if (_game.window) _game.window->BeforeFrame();
        _game.world.Frame(FrameSeconds);
        if (_pendingShot) {
            std::string error;
            const std::filesystem::path path = _out / *_pendingShot;
            if (engine::SavePng(_game.graphics.ReadFrame(), path.string(), &error))
                engine::Log::Info("saved {}", path.string());
            else
                engine::Log::Error("cannot save {}: {}", path.string(), error);
            // Cleared whether or not the file could be written, so a failed picture is logged once
            // and not tried again with the next frame.
            _pendingShot.reset();
        }
        if (_game.window) _game.window->AfterFrame();
    }
    void Wait(double seconds) {
        // Rounded to whole frames: 0.05 s is 3 frames, while 0.008 s is 0.48 of a frame and so
        // none.
        for (long i = 0; i < std::lround(seconds * 60); ++i) Frame();
    }

    // An active object of that name (or path ending in it) with a rectangle, in any scene.
    engine::SceneObject* FindUi(const std::string& name) {
        // The persistent scene is put at the end, so when a name occurs more than once an object
        // in another scene is found first.
        std::vector<engine::Scene*> scenes = _game.world.Scenes();
        scenes.push_back(&_game.world.PersistentScene());
        engine::SceneObject* found = nullptr;
        for (engine::Scene* scene : scenes)
            for (engine::SceneObject* root : scene->Roots()) {
                Visit(*root, name, found);
                if (found) return found;
            }
        return nullptr;
    }

    // Reads "X Y" or a name, and the second word decides: if it reads as a number the first word
    // is taken as X, otherwise as the name of an object. Gives nothing when no such object is
    // active.
    std::optional<engine::Vector2> Point(std::istringstream& words) {
        std::string first;
        words >> first;
        float y = 0;
        if (words >> y) return engine::Vector2{std::stof(first), y};
        engine::SceneObject* object = FindUi(first);
        auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
        if (!rect) {
            engine::Log::Error("no active UI object named \"{}\"", first);
            return std::nullopt;
        }
        const auto corners = rect->WorldCorners();
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 50) and
        // (300, 90) give (200, 70).
        return engine::Vector2{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    // Only queues the event, so the caller has to run a frame afterwards for the game to act on
    // it.
    void Finger(engine::FingerEvent::Phase phase, engine::Vector2 at) {
        _game.input.Queue(engine::FingerEvent{phase, 1, at, phase == engine::FingerEvent::Phase::Up ? 0.0f : 1.0f});
    }

    // Runs one command; false when the script cannot go on.
    bool Run(const std::string& command) {
        std::istringstream words(command);
        std::string verb;
        // An empty command, such as the one between two semicolons, counts as done.
        if (!(words >> verb)) return true;
        if (verb == "wait") {
            double seconds = 0;
            words >> seconds;
            Wait(seconds);
        } else if (verb == "until") {
            std::string name;
            // Stays 20 when the command gives no number, because reading at the end of the stream
            // stores nothing.
            double seconds = 20;
            words >> name >> seconds;
            // The name is looked up before each frame, so an object that is already there costs no
            // time. The limit is in game time: 20 s is 1200 frames, however long they take to
            // draw.
            for (int i = 0; i < seconds * 60 && !FindUi(name); ++i) Frame();
            if (!FindUi(name)) {
                engine::Log::Error("\"{}\" did not appear within {} s", name, seconds);
                return false;
            }
        } else if (verb == "tap" || verb == "down" || verb == "up" || verb == "move") {
            // Worked out once for the command, so a tap lifts where it pressed even if the element
            // has moved or gone in between.
            const std::optional<engine::Vector2> at = Point(words);
            if (!at) return false;
            using Phase = engine::FingerEvent::Phase;
            if (verb == "down" || verb == "tap") Finger(Phase::Down, *at);
            if (verb == "move") Finger(Phase::Move, *at);
            // Three frames pass between press and release, so the game does not get both in the
            // same frame.
            if (verb == "tap") Wait(0.05);
            if (verb == "up" || verb == "tap") Finger(Phase::Up, *at);
            Frame();
        } else if (verb == "load") {
            std::string name;
            words >> name;
            _game.catalogue.LoadSceneNow(name, engine::SceneLoadMode::Additive);
            // Lets the new scene run once before the next command looks for something in it.
            Frame();
        } else if (verb == "show") {
            std::string name;
            int layer = 5;
            words >> name >> layer;
            if (!Show(name, layer)) return false;
        } else if (verb == "shot") {
            std::string file;
            words >> file;
            _pendingShot = file;
            Frame();
        } else {
            engine::Log::Error("unknown command \"{}\"", verb);
            return false;
        }
        return true;
    }

private:
    // Shows a UI element by its class through the game's UI manager, as the game's own flows do; for screens that
    // nothing in the booted scenes shows by itself yet.
    bool Show(const std::string& name, int layer) {
        // Null for a name the registry does not know; this is reported below, apart from the case
        // of a missing scope.
        const engine::TypeInfo* type = _game.registry.FindByName(name);
        game::GameScope* scope = nullptr;
        std::vector<engine::Scene*> scenes = _game.world.Scenes();
        scenes.push_back(&_game.world.PersistentScene());
        for (engine::Scene* scene : scenes)
            for (engine::SceneObject* root : scene->Roots())
                if (!scope) scope = root->GetComponentInChildren<game::GameScope>();
        if (!type || !scope) {
            engine::Log::Error("cannot show \"{}\": {}", name, type ? "no game scope is running" : "no such class");
            return false;
        }
        engine::Task<engine::Ref<game::UiElement>> shown =
            scope->GetResolver().Resolve<game::UiManager>().ShowUiElement<game::UiElement>(layer, type->Id());
        // The task can move on only while frames run, so it is given up to 600 of them, which is
        // 10 s of game time.
        for (int i = 0; i < 600 && !shown.IsDone(); ++i) Frame();
        if (!shown.IsDone() || shown.IsFaulted()) {
            engine::Log::Error("\"{}\" could not be shown", name);
            return false;
        }
        return true;
    }

    // Goes depth first, an object before its children. An inactive object closes its whole branch,
    // and once found is set the remaining calls return at once, so the first match stands. An
    // object with the right name but no rectangle is passed over, though its children are still
    // searched.
    static void Visit(engine::SceneObject& object, const std::string& name, engine::SceneObject*& found) {
        if (found || !object.ActiveInHierarchy()) return;
        if (object.Name() == name && object.GetComponent<engine::ui::RectTransform>()) {
            found = &object;
            return;
        }
        for (engine::Transform* child : object.GetTransform().Children()) Visit(child->Object(), name, found);
    }

    app::GameEngine& _game;
    std::filesystem::path _out;
    std::optional<std::string> _pendingShot;
};

int Run(int argc, char** argv) {
    CLI::App cli(
        "Plays the shipped game by a script and saves pictures.\n"
        "Commands, separated by ';': wait SECONDS | until NAME [SECONDS] | tap X Y | tap NAME | down X Y|NAME |\n"
        "load SCENE (added to those loaded) | show CLASS [LAYER] (a UI element by class; layer 5 unless given) |\n"
        "move X Y|NAME | up X Y|NAME | shot FILE.png. NAME is the name of an active UI object (its centre is\n"
        "touched); X Y are screen pixels from the bottom left. Game time runs at a fixed 1/60 s per frame.");
    app::Options options;
    std::string size = "1280x720";
    std::string script;
    std::string scriptFile;
    std::string out = ".";
    options.content = "content";
    cli.add_option("--content", options.content, "the content folder");
    cli.add_option("--saves", options.saves, "the saves folder (made when missing; default: a fresh one in /tmp)");
    cli.add_option("--boot", options.boot, "the scene to boot");
    cli.add_option("--size", size, "the window's size, WxH");
    cli.add_option("--script", script, "the commands");
    cli.add_option("--script-file", scriptFile, "a file of commands, one or more to a line");
    cli.add_option("--out", out, "the folder for the pictures");
    CLI11_PARSE(cli, argc, argv);

    const std::optional<app::Size> parsed = app::ParseSize(size);
    // A bad size exits with 2, while a failed boot or command exits with 1.
    if (!parsed) {
        engine::Log::Error("bad --size {}", size);
        return 2;
    }
    options.size = *parsed;
    if (options.saves.empty()) {
        options.saves = std::filesystem::temp_directory_path() / "ironstride-shot-saves";
        // Emptied first, so a run without --saves does not start from what an earlier run left
        // there. A folder given with --saves keeps its contents.
        std::filesystem::remove_all(options.saves);
    }
    std::filesystem::create_directories(options.saves);
    std::filesystem::create_directories(out);
    if (!scriptFile.empty()) {
        std::ifstream file(scriptFile);
        std::stringstream text;
        text << file.rdbuf();
        // The file's commands follow those of --script, and the semicolon keeps the last of one
        // from running into the first of the other.
        script += ";" + text.str();
    }

    app::GameEngine game(options,
                         app::GameEngine::Settings{.audio = {.output = engine::AudioOptions::Output::Loopback}});
    if (!app::Boot(game.catalogue, options)) return 1;
    Player player(game, out);
    std::string command;
    std::istringstream commands(script);
    while (std::getline(commands, command, ';')) {
        // Only a semicolon ends a command; a line break turns into a space, so one command may
        // stretch over several lines.
        for (char& c : command)
            if (c == '\n') c = ' ';
        // The first command that fails ends the run, and the pictures saved before it stay in the
        // folder.
        if (!player.Run(command)) return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return 1;
    }
}
