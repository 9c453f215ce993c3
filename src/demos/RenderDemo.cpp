// Shows the renderer: a small scene built in code, in a window (or off screen with SDL_VIDEODRIVER=offscreen), and
// saves chosen frames as PNG files. With --model it shows one authored model instead, posed by a clip at a chosen
// time, and saves a picture from each chosen angle.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "demos/DemoProgram.h"
#include "demos/DemoScene.h"
#include "demos/ModelView.h"
#include "engine/EngineClasses.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Type.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/host/Host.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Overlay.h"
#include "engine/scene/World.h"

namespace {

// Saves the drawn frame before the window shows it, at the chosen frame numbers, and quits after the last frame.
class FrameSaver : public engine::IHostDevice {
public:
    // Frame numbers count from 1. With a lastFrame of 0 or less the saver does not end the run.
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
        // Taken before the picture is read back and written, so the time logged does not include
        // the saving.
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _started).count();
        // With --save 1,60 and --frames 60 the last picture is still written, because the check
        // that quits comes after this block.
        if (_frames.contains(_frame)) {
            const auto path = _folder / ("frame-" + std::to_string(_frame) + ".png");
            std::string error;
            if (engine::SavePng(_graphics.ReadFrame(), path, &error)) {
                const auto& s = _graphics.Stats();
                engine::Log::Info(
                    "saved {} ({:.1f} ms; {} triangles, {} shadow triangles, {} draws, {} static batches)",
                    path.string(), ms, s.triangles, s.shadowTriangles, s.drawCalls, s.staticBatches);
            } else {
                // A failed save is logged and the run goes on.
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

// "Bone=Models/Name" or "Bone=Models/Name@Materials/Name"; no bone before the "=" for the model itself.
bool ParseAttachment(const std::string& text, demos::Attachment& attachment) {
    // "Arm=Models/Gun@Materials/Steel" is cut at the first "=" into the bone "Arm" and the rest,
    // and the rest at its first "@" into "Models/Gun" and "Materials/Steel". "=Models/Gun" gives
    // an empty bone, and without an "@" the material is left as it was.
    const auto equals = text.find('=');
    if (equals == std::string::npos) return false;
    attachment.bone = text.substr(0, equals);
    std::string rest = text.substr(equals + 1);
    const auto at = rest.find('@');
    if (at != std::string::npos) {
        attachment.material = rest.substr(at + 1);
        rest.resize(at);
    }
    attachment.model = rest;
    // "Arm=" and "Arm=@Materials/Steel" name no model and are refused; by then the bone is already
    // filled in, so the caller must drop the attachment.
    return !attachment.model.empty();
}

// Filled straight from the command line. Attachments and angles stay raw text until SaveModelShots
// checks them, and the two angles given here stand when --angles is not used.
struct ModelShots {
    std::string content;
    demos::ModelViewOptions view;
    std::vector<std::string> attachments;
    std::vector<std::string> angles{"game", "side"};
    float time = 0;
    std::string stem;
};

// Draws the model view without the host's real clock: the clip advances in steps of 1/60 s up to the chosen time,
// and then each angle is drawn once more without advancing and saved as <folder>/<stem>-<angle>.png.
int SaveModelShots(ModelShots shots, const std::string& folder, int width, int height) {
    // The texts are checked before a window is opened, so a mistyped one returns 1 with nothing
    // drawn or written. shots is a copy, so adding the attachments and the stem to it does not
    // touch the caller's.
    for (const std::string& text : shots.attachments) {
        demos::Attachment attachment;
        if (!ParseAttachment(text, attachment)) {
            engine::Log::Error("--attach wants Bone=Model or Bone=Model@Material, not \"{}\"", text);
            return 1;
        }
        shots.view.attachments.push_back(attachment);
    }
    std::vector<demos::ViewAngle> angles;
    for (const std::string& text : shots.angles) {
        demos::ViewAngle angle{};
        if (!demos::ParseViewAngle(text, angle)) {
            engine::Log::Error("--angles knows game, front, side, back and top, not \"{}\"", text);
            return 1;
        }
        angles.push_back(angle);
    }
    // For "Models/Walker" rfind gives 6 and the stem is "Walker". Without a slash it gives npos,
    // npos + 1 wraps round to 0, and the whole name is kept.
    if (shots.stem.empty()) shots.stem = shots.view.model.substr(shots.view.model.rfind('/') + 1);

    engine::ClassRegistry registry;
    engine::RegisterEngineClasses(registry);
    engine::World world(registry);
    return demos::DrawReportingErrors([&] {
        // Locals are destroyed in reverse order, so the catalogue, the animation system and the
        // graphics go before the window, and the world outlives them.
        engine::Window window(world,
                              engine::WindowOptions{.title = "Ironstride model", .width = width, .height = height});
        engine::Graphics graphics(world);
        engine::AnimationSystem animation(world);
        engine::AssetCatalogue catalogue(world, shots.content);
        graphics.StartDrawing();
        demos::ModelView view(world, catalogue, shots.view);
        const engine::Aabb& b = view.Bounds();
        // These are the rest bounds without the lift, so a negative lowest y tells how far the
        // model reaches below its own origin.
        engine::Log::Info(
            "{}: {:.2f} m high, {:.2f} m wide (x), {:.2f} m long (z); x {:.2f} to {:.2f}, y {:.2f} to "
            "{:.2f}, z {:.2f} to {:.2f}",
            shots.view.model, b.max.y - b.min.y, b.max.x - b.min.x, b.max.z - b.min.z, b.min.x, b.max.x, b.min.y,
            b.max.y, b.min.z, b.max.z);
        // Rounded to whole steps: 0.5 s makes 30, and 0.51 s makes 30.6 and so 31. A time of 0
        // makes none, and the first frame is then the one drawn for the first angle.
        const int steps = static_cast<int>(std::lround(shots.time * 60));
        for (int i = 0; i < steps; ++i) world.Frame(1.0f / 60);
        std::filesystem::create_directories(folder);
        for (demos::ViewAngle angle : angles) {
            view.Aim(angle);
            // A frame of zero length draws from the new camera position without moving the clip
            // on, so the pictures show one pose from different sides.
            world.Frame(0);
            const auto path = std::filesystem::path(folder) / (shots.stem + "-" + demos::ViewAngleName(angle) + ".png");
            std::string error;
            // Throwing leaves the loop, so the angles after a failed picture are not drawn.
            if (!engine::SavePng(graphics.ReadFrame(), path, &error))
                throw std::runtime_error(fmt::format("cannot save {}: {}", path.string(), error));
            // There is no host here to call its devices, so the window's end of frame is called by
            // hand, after the picture has been read.
            window.AfterFrame();
            engine::Log::Info("saved {}", path.string());
        }
    });
}

int Run(int argc, char** argv) {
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
    ModelShots shots;
    shots.content = "content";
    options.add_option("--model", shots.view.model, "show this model (a catalogue name) instead of the scene");
    options.add_option("--content", shots.content, "the content folder that --model and the others name into");
    options.add_option("--material", shots.view.material, "the shown model's material (a catalogue name)");
    options.add_option("--attach", shots.attachments,
                       "[Bone]=Model[@Material]: a model carried by a bone or by the model");
    options.add_option("--clip", shots.view.clip, "an animation clip that poses the model");
    options.add_option("--time", shots.time, "seconds into the clip at which the pictures are taken");
    options.add_option("--angles", shots.angles, "game, front, side, back, top")->delimiter(',');
    options.add_option("--name", shots.stem, "the pictures' file names begin with this (default: the model's)");
    // The macro itself returns from Run with the parser's exit code, for a bad option and for
    // --help alike, so nothing below runs then.
    CLI11_PARSE(options, argc, argv);
    // Naming a model switches to the other mode, in which --frames, --save and --scenery have no
    // effect.
    if (!shots.view.model.empty()) return SaveModelShots(shots, folder, width, height);

    engine::ClassRegistry registry;
    engine::World world(registry);
    engine::Host host(world, engine::HostOptions{.width = width, .height = height});
    return demos::DrawReportingErrors([&] {
        engine::Window window(world,
                              engine::WindowOptions{.title = "Ironstride renderer", .width = width, .height = height});
        engine::Graphics graphics(world);
        graphics.StartDrawing();
        demos::BuildDemoScene(world, nullptr, scenery);
        Banner banner;
        graphics.AddOverlay(banner);
        std::filesystem::create_directories(folder);
        // The set drops repeated numbers, so a frame named twice is saved once.
        FrameSaver saver(world, graphics, folder, std::set<int>(save.begin(), save.end()), frames);
        // Attached ahead of the window, to keep the order that FrameSaver is written for.
        host.Attach(saver);
        host.Attach(window);
        host.Run();
        // The devices and the banner are locals of this block, so they are taken out again, last
        // one first, while they still exist.
        host.Detach(window);
        host.Detach(saver);
        graphics.RemoveOverlay(banner);
    });
}

}  // namespace

int main(int argc, char** argv) { return demos::RunProgram(Run, argc, argv); }
