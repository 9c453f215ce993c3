/*
 * Draws the interface with the real renderer, reads the frame back and samples its pixels.
 * OffscreenUi opens the window, starts drawing and makes the overlay in its constructor, and a
 * null window afterwards means that one of these failed, so each test checks it first and skips. A
 * test then builds its scene, runs one Step to draw it and only then reads the frame.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "WidgetFixture.h"
#include "demos/WidgetDemoScene.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UiOverlay.h"

namespace {
using engine::Vector2;
using namespace engine::ui;

// The interface drawn by the real renderer into an OpenGL ES context on the software rasteriser, with no window on
// any display.
struct OffscreenUi : testing_support::TestWorld {
    explicit OffscreenUi(int width, int height) {
        // SDL reads this when its video starts, so it has to be set before the window is made. The
        // 1 replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        try {
            window = std::make_unique<engine::Window>(world, engine::WindowOptions{.width = width, .height = height});
            // Drawing needs the context that comes with the window, and the overlay is made once
            // drawing has started.
            graphics.StartDrawing();
            overlay = std::make_unique<UiOverlay>(ui, graphics);
        } catch (const std::exception& e) {
            reason = e.what();
            // The window may already exist when a later step throws; dropping it keeps a null
            // window the one sign of failure.
            window.reset();
        }
    }
    // Saves the frame when IRONSTRIDE_KEEP_FRAMES names a folder.
    engine::Image Frame(const std::string& name) {
        engine::Image frame = graphics.ReadFrame();
        if (const char* folder = std::getenv("IRONSTRIDE_KEEP_FRAMES"))
            engine::SavePng(frame, std::filesystem::path(folder) / name);
        return frame;
    }
    engine::Graphics graphics{world};
    UiSystem ui{world, UiSettings{.contentFolder = widgets_test::ContentFolder()}};
    std::unique_ptr<engine::Window> window;
    // Members are destroyed from the last up, so the overlay goes before the window and before the
    // ui and graphics it was built on.
    std::unique_ptr<UiOverlay> overlay;
    std::string reason;
};

// Pixel colour from the bottom left, as the interface counts.
engine::Color At(const engine::Image& frame, int x, int y) { return frame.Pixel(x, frame.height - 1 - y); }

TEST(WidgetFrame, DrawsImagesFillsAndTextOverTheScene) {
    OffscreenUi t(320, 180);
    if (!t.window) GTEST_SKIP() << "no OpenGL ES context: " << t.reason;
    engine::SceneObject& root = t.Make("canvas");
    RectTransform::Of(root);
    // No CanvasScaler is added, so the positions and sizes below are screen pixels and can be
    // compared with sampled points directly.
    root.AddComponent<Canvas>();
    const auto rect = [&](Vector2 position, Vector2 size) -> engine::SceneObject& {
        engine::SceneObject& object = t.Make("rect", &root.GetTransform());
        RectTransform& r = RectTransform::Of(object);
        r.SetAnchors({0, 0}, {0, 0});
        r.SetPivot({0, 0});
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return object;
    };
    // Made first, so it lies behind everything that follows and gives the grey the samples expect.
    rect({0, 0}, {320, 180}).AddComponent<Image>().SetColor({0.5f, 0.5f, 0.5f, 1});
    rect({10, 10}, {40, 30}).AddComponent<Image>().SetColor({1, 0, 0, 1});
    Image& ring = rect({100, 20}, {60, 60}).AddComponent<Image>();
    ring.SetType(ImageType::Filled);
    ring.SetFillMethod(FillMethod::Radial360);
    ring.SetFillOrigin(FillOrigin::Top);
    ring.SetFillAmount(0.25f);  // the top right quarter
    Text& text = rect({180, 100}, {130, 60}).AddComponent<Text>();
    text.SetText("IIII");
    text.SetFontSize(40);
    text.SetColor({0, 0, 0, 1});
    t.Step();

    const engine::Image frame = t.Frame("widgets-shapes.png");
    ASSERT_EQ(frame.width, 320);
    const engine::Color red = At(frame, 30, 25);
    EXPECT_GT(red.r, 0.95f);
    EXPECT_LT(red.g, 0.05f);
    EXPECT_NEAR(At(frame, 60, 25).r, 0.5f, 0.02f);  // beside it: the grey background
    // The ring's box runs from (100, 20) to (160, 80) with its centre at (130, 50), so (145, 65)
    // is in the filled top right quarter and (115, 35) in the empty bottom left one.
    const engine::Color filled = At(frame, 145, 65);
    const engine::Color empty = At(frame, 115, 35);
    // The ring was given no colour and draws white, whose three channels add up to 3.
    EXPECT_GT(filled.r + filled.g + filled.b, 2.9f);
    EXPECT_NEAR(empty.r, 0.5f, 0.02f);
    // The text's stems are solid black columns with the grey right beside them: sharp, not smeared.
    int black = 0, grey = 0;
    // The loops cover exactly the text's rectangle: 130 by 60 pixels from (180, 100).
    for (int y = 100; y < 160; ++y)
        for (int x = 180; x < 310; ++x) {
            const engine::Color c = At(frame, x, y);
            // A shade between black and grey counts in neither sum, so smeared edges would lower
            // both.
            black += c.r < 0.02f;
            grey += std::abs(c.r - 0.5f) < 0.02f;
        }
    EXPECT_GT(black, 100);
    EXPECT_GT(grey, black);
}

TEST(WidgetFrame, DrawsTheDemonstrationScreenAtTwoSizes) {
    for (const Vector2 size : {Vector2(1280, 720), Vector2(2400, 1080)}) {
        OffscreenUi t(static_cast<int>(size.x), static_cast<int>(size.y));
        // The skip leaves the whole test, so the second size is not tried either.
        if (!t.window) GTEST_SKIP() << "no OpenGL ES context: " << t.reason;
        demos::BuildWidgetDemo(t.world, t.scene);
        t.Step();
        const engine::Image frame = t.Frame("widgets-demo-" + std::to_string(static_cast<int>(size.x)) + "x" +
                                            std::to_string(static_cast<int>(size.y)) + ".png");
        ASSERT_EQ(frame.width, static_cast<int>(size.x));
        // The fire button, bottom right, is orange.
        const engine::Color fire =
            At(frame, frame.width - 60 * frame.height / 1080 - 20, 60 * frame.height / 1080 + 10);
        // The sampled point moves with the frame's height: (1220, 50) at 1280x720 and (2320, 70)
        // at 2400x1080.
        EXPECT_GT(fire.r, 0.8f);
        EXPECT_LT(fire.b, 0.3f);
        EXPECT_GT(t.overlay->TextureCount(), 10u);
    }
}

}  // namespace
