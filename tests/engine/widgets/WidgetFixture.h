/*
 * Gives interface tests a world, a UiSystem over it and a 1280x720 screen, with helpers that
 * resize the screen and add canvases and rectangles. The helpers make their objects in the
 * fixture's world and return references to the new components, which a test then adjusts.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UiSystem.h"
#include "support/TestWorld.h"

namespace widgets_test {

// The fallback is a relative path, so without the variable the tests depend on the working
// directory.
inline std::filesystem::path ContentFolder() {
    const char* folder = std::getenv("IRONSTRIDE_CONTENT");
    return folder ? folder : "content";
}

// A real world with the interface system, and helpers that build rectangles and canvases the way content does.
class WidgetTest : public ::testing::Test {
public:
    WidgetTest() : ui(t.world, engine::ui::UiSettings{.contentFolder = ContentFolder()}) { SetScreen(1280, 720); }

    void SetScreen(int width, int height) {
        t.world.GetScreen().width = width;
        t.world.GetScreen().height = height;
    }

    // An overlay canvas scaled from a reference resolution.
    engine::ui::Canvas& MakeCanvas(engine::Vector2 reference = {1920, 1080}, float match = 0, int order = 0,
                                   const std::string& name = "canvas") {
        engine::SceneObject& object = t.Make(name);
        engine::ui::RectTransform::Of(object);
        auto& canvas = object.AddComponent<engine::ui::Canvas>();
        canvas.SetSortingOrder(order);
        auto& scaler = object.AddComponent<engine::ui::CanvasScaler>();
        scaler.SetReferenceResolution(reference);
        // At 1 the height alone decides: a 1080 high reference on a 1000 high screen scales by
        // 0.926.
        scaler.SetMatchWidthOrHeight(match);
        return canvas;
    }

    engine::ui::RectTransform& MakeRect(engine::SceneObject& parent, engine::Vector2 anchorMin,
                                        engine::Vector2 anchorMax, engine::Vector2 pivot, engine::Vector2 position,
                                        engine::Vector2 size, const std::string& name = "rect") {
        engine::SceneObject& object = t.Make(name, &parent.GetTransform());
        auto& rect = engine::ui::RectTransform::Of(object);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        // With both anchors at one point this is the size itself; with anchors apart it is added
        // to the span between them.
        rect.SetSizeDelta(size);
        return rect;
    }

    // Must stay declared before ui, which is built from this world and has to be destroyed before
    // it.
    testing_support::TestWorld t;
    engine::ui::UiSystem ui;
};

}  // namespace widgets_test
