/*
 * Renders real frames without a display and checks them by pixel colour and by the renderer's
 * counters. The world struct opens a window on SDL's offscreen driver and starts drawing; if
 * either throws, it keeps the reason and drops the window, and the tests skip. The first test
 * reads a frame back, sends it through a PNG file and samples sky, box and overlay; the second
 * steps the demonstration scene and reads the statistics.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "demos/DemoScene.h"
#include "engine/cameras/Camera.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Overlay.h"
#include "support/TestWorld.h"

namespace {

// A real OpenGL ES context on the software rasteriser, with no window on any display.
struct OffscreenWorld : testing_support::TestWorld {
    OffscreenWorld() {
        // SDL picks its video driver when video starts, so this has to come before the window is
        // made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = std::make_unique<engine::Window>(world, engine::WindowOptions{.width = 320, .height = 180});
            graphics.StartDrawing();
        } catch (const std::exception& e) {
            reason = e.what();
            // StartDrawing can throw with the window already open. Resetting it makes a null
            // window mean that there is no context, whichever step failed.
            window.reset();
        }
    }
    engine::Graphics graphics{world};
    std::unique_ptr<engine::Window> window;
    std::string reason;
};

// Alpha is left out of the comparison.
bool Near(const engine::Color& a, const engine::Color& b, float tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class Corner : public engine::IOverlayPass {
public:
    // Canvas coordinates start at the bottom left, while image rows count from the top, so the
    // square covers pixel (3, 177) of a 180-row frame.
    void DrawOverlay(engine::OverlayCanvas& canvas) override { canvas.Draw({0, 0, 10, 10}, {1, 0, 1, 1}); }
};

TEST(OffscreenFrame, ShowsTheSkyAboveALitObjectAndSavesItAsPng) {
    OffscreenWorld t;
    if (!t.window) GTEST_SKIP() << "no OpenGL ES context: " << t.reason;

    engine::Model model;
    engine::Primitive box;
    box.size = {2, 2, 2};
    box.color = {0.9f, 0.2f, 0.15f, 1};
    model.primitives.push_back(box);
    auto& object = t.Make("box");
    object.GetTransform().SetPosition({0, 0, 6});
    object.GetTransform().SetEulerAngles({0, -35, 0});  // the face towards the camera turns to the sun
    object.AddComponent<engine::MeshHolder>().SetSharedMesh(engine::BuildMesh(model));
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
    auto& camera = t.Make("camera");
    camera.SetTag("MainCamera");
    camera.AddComponent<engine::Camera>();
    Corner corner;
    t.graphics.AddOverlay(corner);
    t.Step();

    EXPECT_EQ(t.graphics.Stats().cameras, 1);
    const engine::Image frame = t.graphics.ReadFrame();
    ASSERT_EQ(frame.width, 320);
    ASSERT_EQ(frame.height, 180);
    const auto path = std::filesystem::temp_directory_path() / "ironstride-offscreen-frame.png";
    std::string error;
    ASSERT_TRUE(engine::SavePng(frame, path, &error)) << error;
    const engine::Image png = engine::LoadImage(path);
    if (!std::getenv("IRONSTRIDE_KEEP_FRAMES")) std::filesystem::remove(path);
    ASSERT_EQ(png.width, 320);

    // The top row is sky: light and blue.
    const engine::Color sky = png.Pixel(160, 2);
    EXPECT_GT(sky.b, sky.r);
    EXPECT_GT(sky.b, 0.7f);
    EXPECT_TRUE(Near(sky, png.Pixel(20, 2), 0.05f));
    // The middle is the box, red and in the sun.
    const engine::Color middle = png.Pixel(160, 90);
    EXPECT_GT(middle.r, 0.55f);
    // The box's own red is 4.5 times its green; asking for twice leaves room for the tint of the
    // light.
    EXPECT_GT(middle.r, 2 * middle.g);
    // The side turned away from the sun gets less light.
    const engine::Color side = png.Pixel(138, 90);
    EXPECT_GT(side.r, 2 * side.g);
    EXPECT_LT(side.r, middle.r - 0.1f);
    // The overlay pass drew last, at the bottom left.
    EXPECT_TRUE(Near(png.Pixel(3, 177), {1, 0, 1, 1}, 0.02f));
    t.graphics.RemoveOverlay(corner);
}

TEST(OffscreenFrame, DrawsTheDemonstrationSceneWithShadowsAndBatches) {
    OffscreenWorld t;
    if (!t.window) GTEST_SKIP() << "no OpenGL ES context: " << t.reason;
    demos::BuildDemoScene(t.world, t.scene, 20);
    t.Step(3);
    const auto& stats = t.graphics.Stats();
    // The figures are floors, not exact counts, so the scene can change. Each shows that a stage
    // did work: drawing, shadows, batching and culling.
    EXPECT_GT(stats.triangles, 500);
    EXPECT_GT(stats.shadowTriangles, 500);
    EXPECT_GT(stats.staticBatches, 0);
    EXPECT_GT(stats.culledRenderers, 0);
}

}  // namespace
