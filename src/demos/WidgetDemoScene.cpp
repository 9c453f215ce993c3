#include "demos/WidgetDemoScene.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroups.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

namespace demos {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using namespace engine::ui;

struct Builder {
    engine::World& world;
    engine::Scene* scene;

    RectTransform& Rect(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 pivot, Vector2 position,
                        Vector2 size) {
        SceneObject& object = world.CreateObject(name, &parent.GetTransform(), scene);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors(anchor, anchor);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    RectTransform& Stretch(SceneObject& parent, const std::string& name, Vector2 inset = {0, 0}) {
        RectTransform& rect = Rect(parent, name, {0, 0}, {0.5f, 0.5f}, {0, 0}, -2.0f * inset);
        rect.SetAnchors({0, 0}, {1, 1});
        return rect;
    }
    Image& Picture(RectTransform& rect, const std::string& source, Color color = {1, 1, 1, 1},
                   engine::Vector4 border = {0, 0, 0, 0}) {
        Image& image = rect.Object().AddComponent<Image>();
        if (!source.empty()) image.SetSprite({"Sprites/UI/" + source, border});
        if (border != engine::Vector4(0)) image.SetType(ImageType::Sliced);
        image.SetColor(color);
        image.SetPreserveAspect(border == engine::Vector4(0));
        return image;
    }
    Text& Label(RectTransform& rect, const std::string& text, float size, TextAnchor alignment,
                Color color = {1, 1, 1, 1}) {
        Text& label = rect.Object().AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(size);
        label.SetAlignment(alignment);
        label.SetColor(color);
        label.SetRaycastTarget(false);
        return label;
    }
    Button& MakeButton(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                       const std::string& caption, float captionSize) {
        RectTransform& rect = Rect(parent, name, anchor, anchor, position, size);
        Picture(rect, "Button.svg", {1, 1, 1, 1}, {18, 18, 18, 18});
        Button& button = rect.Object().AddComponent<Button>();
        Label(Stretch(rect.Object(), "Caption", {12, 8}), caption, captionSize, TextAnchor::MiddleCenter,
              {0.2f, 0.08f, 0, 1});
        return button;
    }
};

void BuildHud(Builder& b, SceneObject& root) {
    // Health: a heart and a bar filled to the health left.
    RectTransform& health = b.Rect(root, "Health", {0, 1}, {0, 1}, {40, -36}, {520, 72});
    b.Picture(b.Rect(health.Object(), "Heart", {0, 0.5f}, {0, 0.5f}, {0, 0}, {72, 72}), "Heart.svg");
    RectTransform& bar = b.Rect(health.Object(), "Bar", {0, 0.5f}, {0, 0.5f}, {90, 0}, {420, 40});
    b.Picture(bar, "", {0.05f, 0.08f, 0.1f, 0.75f});
    RectTransform& area = b.Stretch(bar.Object(), "Fill Area", {4, 4});
    RectTransform& fill = b.Stretch(area.Object(), "Fill");
    b.Picture(fill, "", {0.35f, 0.85f, 0.35f, 1});
    Slider& slider = bar.Object().AddComponent<Slider>();
    slider.SetTransition(Transition::None);
    slider.SetFillRect(&fill);
    slider.SetMaxValue(100);
    slider.SetValue(72);
    b.Label(b.Stretch(bar.Object(), "Value"), "72 / 100", 26, TextAnchor::MiddleCenter);

    // The mission banner: a nine-sliced panel with a text fitted to it.
    RectTransform& banner = b.Rect(root, "Mission", {0.5f, 1}, {0.5f, 1}, {0, -30}, {560, 90});
    b.Picture(banner, "Panel.svg", {1, 1, 1, 1}, {16, 16, 16, 16});
    Text& mission = b.Label(b.Stretch(banner.Object(), "Text", {20, 10}), "MISSION 3 - CLEAR THE DOCKS", 60,
                            TextAnchor::MiddleCenter, {1, 0.85f, 0.4f, 1});
    mission.SetBestFit(true, 12, 60);
    mission.SetWrap(false);

    // Ammunition, bottom right.
    RectTransform& ammo = b.Rect(root, "Ammo", {1, 0}, {1, 0}, {-60, 330}, {260, 80});
    b.Picture(b.Rect(ammo.Object(), "Bullet", {0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 80}), "Bullet.svg");
    b.Label(b.Rect(ammo.Object(), "Count", {1, 0.5f}, {1, 0.5f}, {0, 0}, {200, 80}), "7/30", 64,
            TextAnchor::MiddleRight);

    b.MakeButton(root, "Fire", {1, 0}, {-60, 60}, {260, 130}, "FIRE", 54);
    // Reload: a ring filled around as the reload runs.
    RectTransform& reload = b.Rect(root, "Reload", {1, 0}, {1, 0}, {-360, 60}, {150, 150});
    b.Picture(reload, "Ring.svg", {1, 1, 1, 0.25f});
    Image& progress = b.Picture(b.Stretch(reload.Object(), "Progress"), "Ring.svg", {1, 0.75f, 0.2f, 1});
    progress.SetType(ImageType::Filled);
    progress.SetFillMethod(FillMethod::Radial360);
    progress.SetFillOrigin(FillOrigin::Top);
    progress.SetFillAmount(0.65f);
    b.Label(b.Stretch(reload.Object(), "Label"), "RELOAD", 26, TextAnchor::MiddleCenter);

    // Crosshair and joystick.
    b.Picture(b.Rect(root, "Crosshair", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96}), "Crosshair.svg");
    RectTransform& joystick = b.Rect(root, "Joystick", {0, 0}, {0.5f, 0.5f}, {200, 150}, {230, 230});
    b.Picture(joystick, "Ring.svg", {1, 1, 1, 0.45f});
    b.Picture(b.Rect(joystick.Object(), "Stick", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 25}, {100, 100}), "Ring.svg",
              {1, 1, 1, 0.9f});
}

void BuildWorkshop(Builder& b, SceneObject& root) {
    RectTransform& panel = b.Rect(root, "Workshop", {0, 0.5f}, {0, 0.5f}, {40, 60}, {620, 600});
    b.Picture(panel, "Panel.svg", {1, 1, 1, 1}, {16, 16, 16, 16});
    b.Label(b.Rect(panel.Object(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -18}, {560, 50}), "WORKSHOP", 40,
            TextAnchor::UpperCenter, {0.5f, 0.8f, 1, 1});

    // A grid of item cells, three to a row; the last cell is locked and faded by its canvas group.
    RectTransform& grid = b.Rect(panel.Object(), "Items", {0, 1}, {0, 1}, {20, -80}, {580, 250});
    auto& layout = grid.Object().AddComponent<GridLayoutGroup>();
    layout.SetCellSize({180, 115});
    layout.SetSpacing({10, 10});
    layout.SetConstraint(GridConstraint::FixedColumnCount, 3);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    const char* names[] = {"PISTOL", "RIFLE", "ARMOUR", "SHOTGUN", "HELMET", "LOCKED"};
    const char* icons[] = {"Bullet.svg", "Bullet.svg", "Shield.svg", "Bullet.svg", "Shield.svg", "Shield.svg"};
    for (int i = 0; i < 6; ++i) {
        RectTransform& cell = b.Rect(grid.Object(), names[i], {0, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1});
        b.Picture(cell, "Panel.svg", {0.7f, 0.85f, 1, 1}, {16, 16, 16, 16});
        cell.Object().AddComponent<Button>();
        b.Picture(b.Rect(cell.Object(), "Icon", {0.5f, 1}, {0.5f, 1}, {0, -10}, {60, 60}), icons[i]);
        b.Label(b.Rect(cell.Object(), "Name", {0.5f, 0}, {0.5f, 0}, {0, 8}, {170, 36}), names[i], 24,
                TextAnchor::LowerCenter);
        if (i == 5) cell.Object().AddComponent<CanvasGroup>().SetAlpha(0.35f);
    }

    // A list stacked by a vertical group.
    RectTransform& list = b.Rect(panel.Object(), "Stats", {0, 0}, {0, 0}, {20, 110}, {280, 130});
    auto& stack = list.Object().AddComponent<VerticalLayoutGroup>();
    stack.SetSpacing(6);
    for (const char* line : {"DAMAGE   24", "RATE      6/s", "RANGE    40 m"})
        b.Label(b.Rect(list.Object(), line, {0, 0}, {0.5f, 0.5f}, {0, 0}, {280, 36}), line, 28, TextAnchor::MiddleLeft,
                {0.85f, 0.9f, 1, 1});

    // Wrapped text beside the list.
    b.Label(b.Rect(panel.Object(), "About", {1, 0}, {1, 0}, {-20, 110}, {280, 130}),
            "Upgrades are paid from the money won in missions. Locked items unlock as you play.", 22,
            TextAnchor::UpperLeft, {0.75f, 0.8f, 0.85f, 1});

    // A text field with its caret.
    RectTransform& field = b.Rect(panel.Object(), "Name", {0.5f, 0}, {0.5f, 0}, {0, 25}, {580, 64});
    b.Picture(field, "Panel.svg", {1, 1, 1, 1}, {16, 16, 16, 16});
    auto& input = field.Object().AddComponent<TextField>();
    Text& typed = b.Label(b.Stretch(field.Object(), "Text", {20, 8}), "", 32, TextAnchor::MiddleLeft);
    Image& caret = b.Picture(b.Rect(field.Object(), "Caret", {0, 0}, {0, 0}, {0, 0}, {3, 36}), "");
    input.SetTextComponent(&typed);
    input.SetCaret(&caret);
    input.SetText("Pilot Kestrel");
}

void BuildWorldBars(Builder& b) {
    // A health bar floating over the figure, and a smaller one further off, in world units.
    struct Bar {
        engine::Vector3 position;
        float value;
    };
    for (const Bar bar : {Bar{{0, 2.9f, 4}, 0.8f}, Bar{{-3.2f, 1.6f, 7}, 0.35f}}) {
        SceneObject& object = b.world.CreateObject("Health Bar", nullptr, b.scene);
        object.GetTransform().SetPosition(bar.position);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetSizeDelta({1.4f, 0.18f});
        object.AddComponent<Canvas>().SetMode(RenderMode::WorldSpace);
        b.Picture(rect, "", {0.05f, 0.05f, 0.05f, 0.8f});
        RectTransform& fill = b.Stretch(object, "Fill", {0.03f, 0.03f});
        Image& image = b.Picture(fill, "", {0.9f, 0.25f, 0.2f, 1});
        image.SetType(ImageType::Filled);
        image.SetFillMethod(FillMethod::Horizontal);
        image.SetFillOrigin(FillOrigin::Left);
        image.SetFillAmount(bar.value);
    }
}

}  // namespace

void BuildWidgetDemo(engine::World& world, engine::Scene* scene) {
    Builder b{world, scene};
    SceneObject& root = world.CreateObject("Screen", nullptr, scene);
    RectTransform::Of(root);
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1920, 1080});
    scaler.SetMatchWidthOrHeight(1);
    BuildHud(b, root);
    BuildWorkshop(b, root);
    BuildWorldBars(b);
}

}  // namespace demos
