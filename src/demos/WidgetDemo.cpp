// Shows the widgets: a screen of them over the renderer's demonstration scene, or a contact sheet of the interface's
// sprites, in a window (or off screen with SDL_VIDEODRIVER=offscreen), and saves the last frame as a PNG file when
// asked.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

#include "demos/DemoProgram.h"
#include "demos/DemoScene.h"
#include "demos/SpriteSheetScene.h"
#include "demos/WidgetDemoScene.h"
#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/host/Host.h"
#include "engine/host/InterfaceBridge.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiOverlay.h"
#include "engine/widgets/UiSystem.h"

namespace {

// Saves the frame drawn last, before the window shows it, and quits, once the given number of frames has run.
class LastFrame : public engine::IHostDevice {
public:
    // The world and graphics are held by reference, so both must outlive this object; the path is
    // kept as its own copy.
    LastFrame(engine::World& world, engine::Graphics& graphics, std::string path, int frames)
        : _world(world), _graphics(graphics), _path(std::move(path)), _frames(frames) {}
    void BeforeFrame() override {}
    void AfterFrame() override {
        // A count of 0 or less leaves at once and the device never acts. Otherwise the counter
        // goes up before the comparison: with 3 frames the first two calls make it 1 and 2 and
        // return, and the third goes on to save and quit.
        if (_frames <= 0 || ++_frame < _frames) return;
        // Without a path the run still ends here, only with no picture. A failed save is logged
        // and does not hold up the quit either.
        if (!_path.empty()) {
            std::string error;
            if (engine::SavePng(_graphics.ReadFrame(), _path, &error))
                engine::Log::Info("saved {}", _path);
            else
                engine::Log::Error("cannot save the frame: {}", error);
        }
        _world.RequestQuit();
    }

private:
    engine::World& _world;
    engine::Graphics& _graphics;
    std::string _path;
    int _frames;
    int _frame = 0;
};

int Run(int argc, char** argv) {
    CLI::App options("Draws a screen of widgets over the renderer's demonstration scene.");
    int frames = 0;
    std::string save;
    std::string content = "content";
    std::string sheet;
    int width = 1280, height = 720;
    options.add_option("--frames", frames, "quit after this many frames (0: run until the window closes)");
    options.add_option("--save", save, "save the last frame as this PNG file");
    options.add_option("--content", content, "the content folder");
    options.add_option("--width", width, "window width in points");
    options.add_option("--height", height, "window height in points");
    options.add_option("--sheet", sheet, "draw a contact sheet of the sprites instead: sprites or stretched")
        ->check(CLI::IsMember({"sprites", "stretched"}));
    // On a bad option or a request for help this macro returns from Run with the parser's exit
    // code, before any world or window is made.
    CLI11_PARSE(options, argc, argv);

    engine::ClassRegistry registry;
    engine::World world(registry);
    engine::Host host(world, engine::HostOptions{.width = width, .height = height});
    // The world and host are declared outside the lambda, so they outlive everything made in it.
    // Its locals go in reverse order: the bridge and overlay are destroyed before the UiSystem,
    // graphics and window they were given.
    return demos::DrawReportingErrors([&] {
        engine::Window window(world,
                              engine::WindowOptions{.title = "Ironstride widgets", .width = width, .height = height});
        engine::Graphics graphics(world);
        graphics.StartDrawing();
        engine::ui::UiSystem ui(world, engine::ui::UiSettings{.contentFolder = content});
        engine::ui::UiOverlay overlay(ui, graphics);
        engine::InterfaceBridge bridge(window, ui);
        if (sheet.empty()) {
            demos::BuildDemoScene(world, nullptr, 60);
            demos::BuildWidgetDemo(world);
        } else {
            // The result can be ignored for the kind, because the option check above lets only the
            // two known names through.
            demos::BuildSpriteSheet(world, sheet, content);
        }
        LastFrame last(world, graphics, save, frames);
        // The frame saver is attached ahead of the window, in keeping with its rule of reading the
        // frame before the window shows it.
        host.Attach(last);
        host.Attach(window);
        host.Run();
        // Both devices are locals of this lambda, so they are detached before they are destroyed;
        // the host lives on after them.
        host.Detach(window);
        host.Detach(last);
    });
}

}  // namespace

int main(int argc, char** argv) { return demos::RunProgram(Run, argc, argv); }
