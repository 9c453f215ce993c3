// Shows the renderer: a small scene built in code, in a window (or off screen with SDL_VIDEODRIVER=offscreen), and
// saves chosen frames as PNG files.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "demos/DemoScene.h"
#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Overlay.h"
#include "engine/scene/World.h"

namespace {

// Saves the drawn frame before the window shows it, at the chosen frame numbers, and quits after the last frame.
class FrameSaver : public engine::IHostDevice {
public:
    FrameSaver(engine::World& world, engine::Graphics& graphics, std::filesystem::path folder, std::set<int> frames,
               int lastFrame)
        : _world(world),
          _graphics(graphics),
          _folder(std::move(folder)),
          _frames(std::move(frames)),
          _last(lastFrame) {}
    void BeforeFrame() override { _started = std::chrono::steady_clock::now(); }
    void AfterFrame() override {
        ++_frame;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _started).count();
        if (_frames.contains(_frame)) {
            const auto path = _folder / ("frame-" + std::to_string(_frame) + ".png");
            std::string error;
            if (engine::SavePng(_graphics.ReadFrame(), path, &error)) {
                const auto& s = _graphics.Stats();
                engine::Log::Info(
                    "saved {} ({:.1f} ms; {} triangles, {} shadow triangles, {} draws, {} static batches)",
                    path.string(), ms, s.triangles, s.shadowTriangles, s.drawCalls, s.staticBatches);
            } else {
                engine::Log::Error("cannot save a frame: {}", error);
            }
        }
        if (_last > 0 && _frame >= _last) _world.RequestQuit();
    }

private:
    engine::World& _world;
    engine::Graphics& _graphics;
    std::filesystem::path _folder;
    std::set<int> _frames;
    int _last;
    int _frame = 0;
    std::chrono::steady_clock::time_point _started;
};

// A small strip along the bottom of the screen, to show where the widgets will draw.
class Banner : public engine::IOverlayPass {
public:
    void DrawOverlay(engine::OverlayCanvas& canvas) override {
        canvas.Draw({16, 16, 220, 36}, {0.08f, 0.1f, 0.16f, 0.55f});
        canvas.Draw({24, 26, 16, 16}, {1.0f, 0.8f, 0.2f, 1});
    }
};

}  // namespace

int main(int argc, char** argv) {
    CLI::App options("Draws the renderer's demonstration scene.");
    int frames = 0;
    std::vector<int> save;
    std::string folder = ".";
    int width = 1280, height = 720;
    int scenery = 120;
    options.add_option("--frames", frames, "quit after this many frames (0: run until the window closes)");
    options.add_option("--save", save, "frame numbers to save as PNG files")->delimiter(',');
    options.add_option("--out", folder, "the folder for saved frames");
    options.add_option("--width", width, "window width in points");
    options.add_option("--height", height, "window height in points");
    options.add_option("--scenery", scenery, "how many trees and rocks to scatter");
    CLI11_PARSE(options, argc, argv);

    engine::ClassRegistry registry;
    engine::World world(registry);
    engine::Host host(world, engine::HostOptions{.width = width, .height = height});
    try {
        engine::Window window(world,
                              engine::WindowOptions{.title = "Ironstride renderer", .width = width, .height = height});
        engine::Graphics graphics(world);
        graphics.StartDrawing();
        demos::BuildDemoScene(world, nullptr, scenery);
        Banner banner;
        graphics.AddOverlay(banner);
        std::filesystem::create_directories(folder);
        FrameSaver saver(world, graphics, folder, std::set<int>(save.begin(), save.end()), frames);
        host.Attach(saver);
        host.Attach(window);
        host.Run();
        host.Detach(window);
        host.Detach(saver);
        graphics.RemoveOverlay(banner);
    } catch (const engine::WindowError& error) {
        engine::Log::Error("{}", error.what());
        return 2;
    } catch (const engine::GraphicsError& error) {
        engine::Log::Error("{}", error.what());
        return 2;
    }
    return 0;
}
