/*
 * Writes a screen template as JSON into a temporary folder, instantiates it through an asset
 * catalogue and checks the resulting widgets. The fixture registers the classes, writes the file
 * and opens the catalogue on that folder; its destructor undoes this. The test then reads fields
 * back through the component getters, follows a path reference from the slider to its fill, and
 * clicks the button to run a call that exists only in the template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WidgetFixture.h"
#include "engine/cameras/CameraClasses.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/ContentClasses.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroups.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/WidgetClasses.h"

namespace {
using engine::Vector2;
using namespace engine::ui;

// A screen authored as a template: the widgets' fields under their own names, paths between them, a wired click.
class AuthoredWidgets : public widgets_test::WidgetTest {
public:
    // The "$type" names in the template are looked up among registered classes, so registration
    // comes before anything is instantiated. References are written as an object path, a colon and
    // a component type: "Reload/Fill:RectTransform" is the RectTransform on the Fill child of
    // Reload.
    AuthoredWidgets() {
        engine::RegisterContentClasses(t.registry);
        engine::RegisterCameraClasses(t.registry);
        engine::RegisterWidgetClasses(t.registry);
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("ironstride-widget-content-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "Templates");
        // The stream is a temporary that is closed at the end of this statement, so the whole
        // template is on disk before the catalogue is created.
        std::ofstream(folder / "Templates/Hud.template.json") << R"({
            "components": [
                {"$type": "RectTransform"},
                {"$type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 3},
                {"$type": "CanvasScaler", "referenceResolution": [1920, 1080], "matchWidthOrHeight": 1}
            ],
            "children": [
                {"name": "Reload", "components": [
                    {"$type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                     "anchoredPosition": [-40, 40], "sizeDelta": [300, 40]},
                    {"$type": "Image", "color": "#202020"},
                    {"$type": "Slider", "maxValue": 3, "value": 1.5, "fillRect": "Reload/Fill:RectTransform",
                     "transition": "None"}
                ], "children": [
                    {"name": "Fill", "components": [
                        {"$type": "RectTransform"},
                        {"$type": "Image", "sprite": {"source": "Sprites/UI/Panel.svg", "border": [16, 16, 16, 16]},
                         "type": "Sliced", "raycastTarget": false}
                    ]}
                ]},
                {"name": "Fire", "components": [
                    {"$type": "RectTransform", "sizeDelta": [200, 100]},
                    {"$type": "Image", "type": "Filled", "fillMethod": "Radial360", "fillOrigin": "Top",
                     "fillAmount": 0.5},
                    {"$type": "Button", "onClick": [
                        {"target": "Reload:Slider", "operation": "SetValue", "argument": 3}
                    ]}
                ], "children": [
                    {"name": "Label", "components": [
                        {"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                        {"$type": "Text", "text": "FIRE", "fontSize": 40, "alignment": "MiddleCenter",
                         "bestFit": true, "minSize": 10, "maxSize": 60}
                    ]}
                ]},
                {"name": "Items", "components": [
                    {"$type": "RectTransform"},
                    {"$type": "GridLayoutGroup", "cellSize": [90, 90], "spacing": [10, 10],
                     "constraint": "FixedColumnCount", "constraintCount": 4,
                     "padding": {"left": 5, "right": 5, "top": 5, "bottom": 5}}
                ]}
            ]
        })";
        catalogue = std::make_unique<engine::AssetCatalogue>(t.world, folder);
    }
    // Drops the catalogue first, so nothing holds on to the folder's content while it is removed,
    // and while the fixture's world, a base class member, still exists.
    ~AuthoredWidgets() override {
        catalogue.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::unique_ptr<engine::AssetCatalogue> catalogue;
};

TEST_F(AuthoredWidgets, ReadsTheirFieldsAndWiresTheirEvents) {
    // The name is relative to the catalogue's folder and leaves off the ".template.json" ending.
    engine::SceneObject& hud = catalogue->InstantiateNow("Templates/Hud");
    ASSERT_TRUE(hud.GetComponent<Canvas>());
    EXPECT_EQ(hud.GetComponent<Canvas>()->SortingOrder(), 3);
    // A match of 1 follows the height: a 720 pixel high screen over the 1080 reference gives two
    // thirds.
    EXPECT_FLOAT_EQ(hud.GetComponent<Canvas>()->ScaleFactor(), 720 / 1080.0f);

    Slider& slider = *hud.FindChild("Reload")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider.Value(), 1.5f);
    // Shows that the path was resolved to a live component, and guards the dereference that
    // follows.
    ASSERT_TRUE(slider.FillRect());
    // The value 1.5 out of 3 is half the range, so the fill's right anchor is at 0.5 although the
    // template gives Fill no anchors.
    EXPECT_FLOAT_EQ(slider.FillRect()->AnchorMax().x, 0.5f);  // placed as the slider wakes
    const Image& fill = *hud.FindChild("Reload")->FindChild("Fill")->GetComponent<Image>();
    EXPECT_EQ(fill.GetSprite().source, "Sprites/UI/Panel.svg");
    // The single-value constructor sets all four borders to 16.
    EXPECT_EQ(fill.GetSprite().border, engine::Vector4(16));
    EXPECT_EQ(fill.Type(), ImageType::Sliced);

    const Image& ring = *hud.FindChild("Fire")->GetComponent<Image>();
    EXPECT_EQ(ring.GetFillMethod(), FillMethod::Radial360);
    // Enum fields are written as names in the template and must come back as the matching
    // enumerators.
    EXPECT_EQ(ring.GetFillOrigin(), FillOrigin::Top);
    const Text& label = *hud.FindChild("Fire")->FindChild("Label")->GetComponent<Text>();
    EXPECT_EQ(label.Alignment(), TextAnchor::MiddleCenter);
    EXPECT_TRUE(label.BestFit());
    const auto& grid = *hud.FindChild("Items")->GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid.Constraint(), GridConstraint::FixedColumnCount);
    EXPECT_FLOAT_EQ(grid.GetPadding().top, 5);

    // The fire button sits in the middle of the screen; clicking it runs the authored call on the slider.
    ui.SendPointer(0, {640, 360}, true);
    // The release at the same point completes the click. The authored argument 3 then takes the
    // slider from 1.5 to its maximum. The label stretches over the whole button, yet the click
    // still reaches the button.
    ui.SendPointer(0, {640, 360}, false);
    EXPECT_FLOAT_EQ(slider.Value(), 3);
}

}  // namespace
