// Drawing a frame of N shadow-casting triangles (boxes on a ground, a sun with its shadow map) at 1280 x 720 on the
// OpenGL ES context that SDL_VIDEODRIVER=offscreen gives: the shadow pass, the lit pass, the sky and the swap.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "demos/DemoScene.h"
#include "engine/base/Type.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/World.h"

namespace {

struct DrawingWorld {
    engine::ClassRegistry registry;
    engine::World world{registry};
    std::unique_ptr<engine::Window> window;
    std::unique_ptr<engine::Graphics> graphics;

    DrawingWorld() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        world.CreateScene("bench");
        world.GetTime().vSyncCount = 0;
        window = std::make_unique<engine::Window>(world, engine::WindowOptions{});
        graphics = std::make_unique<engine::Graphics>(world);
        graphics->StartDrawing();
    }
};

template <class Build>
void DrawFrames(benchmark::State& state, Build build) {
    std::unique_ptr<DrawingWorld> w;
    try {
        w = std::make_unique<DrawingWorld>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    build(w->world);
    w->world.Frame(1 / 60.0f);
    for (auto _ : state) {
        w->world.Frame(1 / 60.0f);
        w->graphics->WaitForGpu();
        w->window->Present();
    }
    const auto& stats = w->graphics->Stats();
    state.counters["drawn"] = static_cast<double>(stats.triangles);
    state.counters["shadow"] = static_cast<double>(stats.shadowTriangles);
    state.counters["draws"] = stats.drawCalls;
}

void DrawShadowedTriangles(benchmark::State& state) {
    DrawFrames(state, [&](engine::World& world) {
        demos::BuildTriangleField(world, static_cast<int>(state.range(0)), state.range(1) != 0);
    });
}
// Static scenery (batched), then the same boxes as moving objects, one draw each.
BENCHMARK(DrawShadowedTriangles)
    ->ArgNames({"triangles", "static"})
    ->Args({12000, 1})
    ->Args({48000, 1})
    ->Args({12000, 0})
    ->Args({48000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void DrawDemonstrationScene(benchmark::State& state) {
    DrawFrames(state,
               [&](engine::World& world) { demos::BuildDemoScene(world, nullptr, static_cast<int>(state.range(0))); });
}
BENCHMARK(DrawDemonstrationScene)->Arg(120)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
