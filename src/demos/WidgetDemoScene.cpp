/*
 * Builds a sample interface out of scene objects: a head-up display and a workshop panel on one
 * screen canvas, and health bars that stand in the world on canvases of their own. The small
 * helper struct makes a rectangle under a parent and then hangs a picture, a label or a button on
 * it, and the build functions are long sequences of such calls. Parents are made before their
 * children, since each rectangle needs its parent's object. Texts and amounts are constants set
 * once; nothing here updates them later.
 */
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

// Slicing borders, used wherever a sprite is stretched to a size other than its own. The normal
// and the pressed button sprite share one border, so that the corners keep their size when the
// sprites are swapped.
constexpr engine::Vector4 ButtonBorder{22, 24, 22, 20};
constexpr engine::Vector4 PanelBorder{16, 16, 16, 16};
constexpr engine::Vector4 CardBorder{14, 14, 14, 14};
constexpr Color Gold{1, 0.79f, 0.2f, 1};

// Holds the target world and scene for the helpers and owns neither. The scene pointer may be
// null, the default of BuildWidgetDemo, and is handed on as it is to CreateObject.
struct Builder {
    engine::World& world;
    engine::Scene* scene;

    // Makes a child with both anchors at one point of the parent, so the size delta is simply its
    // size. The position runs from that anchor to the pivot with y upwards: anchor and pivot {0,
    // 1} with position {40, -36} put the top left corner 40 units right of and 36 below the
    // parent's.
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
    // Makes a child that follows its parent's size, less the inset on every side. The size delta
    // is then a difference from the parent, hence twice the inset, negative: {12, 8} in a 260 by
    // 130 button gives {-24, -16}, a child of 236 by 114. A negative inset makes the child larger
    // than its parent.
    RectTransform& Stretch(SceneObject& parent, const std::string& name, Vector2 inset = {0, 0}) {
        RectTransform& rect = Rect(parent, name, {0, 0}, {0.5f, 0.5f}, {0, 0}, -2.0f * inset);
        // Rect has set both anchors to one corner; spreading them over the whole parent is what
        // turns the negative size delta into a margin.
        rect.SetAnchors({0, 0}, {1, 1});
        return rect;
    }
    // Adds an image whose border decides how it scales. An empty source sets no sprite and leaves
    // a plain coloured rectangle, as for the caret and the world bars.
    Image& Picture(RectTransform& rect, const std::string& source, Color color = {1, 1, 1, 1},
                   engine::Vector4 border = {0, 0, 0, 0}) {
        Image& image = rect.Object().AddComponent<Image>();
        if (!source.empty()) image.SetSprite({"Sprites/UI/" + source, border});
        if (border != engine::Vector4(0)) image.SetType(ImageType::Sliced);
        image.SetColor(color);
        // A sliced sprite has to fill its whole rectangle, so only pictures without a border keep
        // their proportions.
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
        // Labels lie over buttons and fields; taking no raycasts, they let the pointer reach the
        // widget underneath.
        label.SetRaycastTarget(false);
        return label;
    }
    // The anchor serves as the pivot too, so the position is the distance between matching
    // corners: {1, 0} with {-60, 60} leaves 60 units to the right edge and to the bottom.
    Button& MakeButton(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                       const std::string& caption, float captionSize) {
        RectTransform& rect = Rect(parent, name, anchor, anchor, position, size);
        Picture(rect, "ButtonPrimary.svg", {1, 1, 1, 1}, ButtonBorder);
        Button& button = rect.Object().AddComponent<Button>();
        button.SetTransition(Transition::SpriteSwap);
        button.SetSprites(
            {.highlighted = {}, .pressed = {"Sprites/UI/ButtonPrimaryPressed.svg", ButtonBorder}, .disabled = {}});
        // The caption is a child stretched over the button, so it stays centred at whatever size
        // the button is given.
        Label(Stretch(rect.Object(), "Caption", {12, 8}), caption, captionSize, TextAnchor::MiddleCenter,
              {0.17f, 0.07f, 0.01f, 1});
        return button;
    }
    // A round button under the right thumb: its ring and an icon in the middle.
    RectTransform& ActionButton(SceneObject& parent, const std::string& name, Vector2 position, float size,
                                const std::string& icon) {
        RectTransform& rect = Rect(parent, name, {1, 0}, {1, 0}, position, {size, size});
        Picture(rect, "ActionButton.svg");
        Button& button = rect.Object().AddComponent<Button>();
        button.SetTransition(Transition::SpriteSwap);
        button.SetSprites({.highlighted = {}, .pressed = {"Sprites/UI/ActionButtonPressed.svg"}, .disabled = {}});
        // The icon is half as wide as the button, 75 units on one of 150, and takes no raycasts,
        // so that a press on it counts for the button.
        Picture(Rect(rect.Object(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, Vector2(size * 0.5f)), icon)
            .SetRaycastTarget(false);
        return rect;
    }
};

// Each group hangs on the screen edge or corner it belongs to, so it keeps its distance from there
// when the canvas has another aspect ratio than the reference.
void BuildHud(Builder& b, SceneObject& root) {
    // Health: a heart and a bar filled to the health left.
    RectTransform& health = b.Rect(root, "Health", {0, 1}, {0, 1}, {40, -36}, {520, 72});
    b.Picture(b.Rect(health.Object(), "Heart", {0, 0.5f}, {0, 0.5f}, {0, 0}, {72, 72}), "Heart.svg");
    // The bar starts at 90, which leaves 18 units after the heart of 72, and ends at 510 inside
    // the group's 520.
    RectTransform& bar = b.Rect(health.Object(), "Bar", {0, 0.5f}, {0, 0.5f}, {90, 0}, {420, 40});
    b.Picture(bar, "ProgressFrame.svg", {1, 1, 1, 1}, {14, 14, 14, 14});
    // The area keeps the fill 4 units inside the frame: 420 by 40 becomes 412 by 32. The slider
    // sizes the fill within this area, so at 72 of 100, counted from 0, about 297 of the 412 units
    // are covered.
    RectTransform& area = b.Stretch(bar.Object(), "Fill Area", {4, 4});
    RectTransform& fill = b.Stretch(area.Object(), "Fill");
    b.Picture(fill, "ProgressFill.svg", {0.3f, 0.78f, 0.42f, 1}, {10, 10, 10, 10});
    Slider& slider = bar.Object().AddComponent<Slider>();
    slider.SetTransition(Transition::None);
    slider.SetFillRect(&fill);
    // The maximum comes before the value, so that 72 is already inside the range when it is set.
    slider.SetMaxValue(100);
    slider.SetValue(72);
    b.Label(b.Stretch(bar.Object(), "Value"), "72 / 100", 26, TextAnchor::MiddleCenter);

    // The mission banner: a nine-sliced title bar with a flag and a text fitted to it.
    RectTransform& banner = b.Rect(root, "Mission", {0.5f, 1}, {0.5f, 1}, {0, -30}, {600, 80});
    b.Picture(banner, "TitleBar.svg", {1, 1, 1, 1}, {24, 12, 24, 12});
    b.Picture(b.Rect(banner.Object(), "Flag", {0, 0.5f}, {0, 0.5f}, {30, 2}, {52, 52}), "Flag.svg");
    Text& mission = b.Label(b.Stretch(banner.Object(), "Text", {60, 12}), "MISSION 3 - CLEAR THE DOCKS", 60,
                            TextAnchor::MiddleCenter, {1, 0.85f, 0.4f, 1});
    // The insets alone would leave 60 units on either side. Moving the text right by 30 makes that
    // 90 on the left and 30 on the right, clear of the flag, which covers 30 to 82.
    mission.GetRectTransform().SetAnchoredPosition({30, 0});
    // Fitting picks a size from 12 to 44, so the 60 passed to Label does not decide the result.
    // Wrapping is off to keep the title on one line: a long one shrinks and does not break.
    mission.SetBestFit(true, 12, 44);
    mission.SetWrap(false);

    // Ammunition, bottom right.
    RectTransform& ammo = b.Rect(root, "Ammo", {1, 0}, {1, 0}, {-60, 330}, {260, 80});
    b.Picture(b.Rect(ammo.Object(), "Bullet", {0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 80}), "Bullet.svg");
    b.Label(b.Rect(ammo.Object(), "Count", {1, 0.5f}, {1, 0.5f}, {0, 0}, {200, 80}), "7/30", 64,
            TextAnchor::MiddleRight);

    b.MakeButton(root, "Fire", {1, 0}, {-60, 60}, {260, 130}, "FIRE", 54);
    // Reload: a ring filled around as the reload runs, over the round button.
    RectTransform& reload = b.ActionButton(root, "Reload", {-360, 60}, 150, "Reload.svg");
    // The ring is a child inset by 8, so it measures 134 units on the button of 150. Picture
    // leaves the type alone when there is no border, and the fill settings follow here: 0.65 of a
    // full turn is 234 degrees, starting at the top.
    Image& progress = b.Picture(b.Stretch(reload.Object(), "Progress", {8, 8}), "Ring.svg", {1, 0.6f, 0.15f, 1});
    progress.SetType(ImageType::Filled);
    progress.SetFillMethod(FillMethod::Radial360);
    progress.SetFillOrigin(FillOrigin::Top);
    progress.SetFillAmount(0.65f);
    // The ring covers the button and would otherwise catch the presses meant for it.
    progress.SetRaycastTarget(false);
    // Positions count from the right edge to each button's right side. Fire covers 60 to 320,
    // Reload 360 to 510 and Aim 540 to 690, so a change of one size means moving its neighbours.
    b.ActionButton(root, "Aim", {-540, 60}, 150, "Aim.svg");
    b.ActionButton(root, "Switch", {-360, 240}, 130, "Switch.svg");

    // Crosshair and joystick.
    b.Picture(b.Rect(root, "Crosshair", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96}), "Crosshair.svg");
    // Here the pivot is the centre while the anchor is the corner, so {200, 150} is the middle of
    // the base: its left side lies at 85 and its bottom at 35. The knob sits off centre by {40,
    // 25}, as if pushed.
    RectTransform& joystick = b.Rect(root, "Joystick", {0, 0}, {0.5f, 0.5f}, {200, 150}, {230, 230});
    b.Picture(joystick, "JoystickBase.svg");
    b.Picture(b.Rect(joystick.Object(), "Stick", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 25}, {100, 100}), "JoystickKnob.svg");
}

// The rows of the panel are placed by hand in its 600 units of height. From the top, the title
// covers 10 to 70 and the grid 84 to 334; from the bottom, the text field covers 25 to 89 and the
// list and the text beside it 110 to 240. That leaves 26 units between grid and list.
void BuildWorkshop(Builder& b, SceneObject& root) {
    RectTransform& panel = b.Rect(root, "Workshop", {0, 0.5f}, {0, 0.5f}, {40, 60}, {620, 600});
    b.Picture(panel, "Panel.svg", {1, 1, 1, 1}, PanelBorder);
    RectTransform& title = b.Rect(panel.Object(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -10}, {600, 60});
    b.Picture(title, "TitleBar.svg", {1, 1, 1, 1}, {24, 12, 24, 12});
    b.Label(b.Stretch(title.Object(), "Text", {30, 6}), "WORKSHOP", 36, TextAnchor::MiddleLeft,
            {0.95f, 0.96f, 0.97f, 1});
    // The money counter and the close button in the title bar.
    RectTransform& money = b.Rect(title.Object(), "Money", {1, 0.5f}, {1, 0.5f}, {-84, 0}, {170, 44});
    b.Picture(b.Rect(money.Object(), "Coin", {0, 0.5f}, {0, 0.5f}, {0, 0}, {40, 40}), "Coin.svg");
    b.Label(b.Rect(money.Object(), "Amount", {1, 0.5f}, {1, 0.5f}, {0, 0}, {120, 44}), "1 250", 30,
            TextAnchor::MiddleRight, Gold);
    // Picture returns the image, and the button is added to that same object, so the cross is
    // itself the clickable area.
    b.Picture(b.Rect(title.Object(), "Close", {1, 0.5f}, {1, 0.5f}, {-26, 0}, {44, 44}), "Close.svg")
        .Object()
        .AddComponent<Button>();

    // A grid of item cells, three to a row: the first is chosen, the last is locked.
    RectTransform& grid = b.Rect(panel.Object(), "Items", {0, 1}, {0, 1}, {20, -84}, {580, 250});
    auto& layout = grid.Object().AddComponent<GridLayoutGroup>();
    // Three columns take 3 x 180 + 2 x 10 = 560 of the 580 units, and two rows 2 x 115 + 10 = 240
    // of the 250. Larger cells or a seventh item need a larger grid.
    layout.SetCellSize({180, 115});
    layout.SetSpacing({10, 10});
    layout.SetConstraint(GridConstraint::FixedColumnCount, 3);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    const char* names[] = {"CANNON", "MACHINE GUN", "ROCKETS", "RAIL GUN", "MEDIUM", "HEAVY"};
    const char* icons[] = {"Cannon", "MachineGun", "RocketLauncher", "RailGun", "BodyMedium", "BodyHeavy"};
    // The names and icons are matched by index, and the bound must equal the length of both
    // arrays.
    for (int i = 0; i < 6; ++i) {
        // The size of 1 by 1 and the zero position are only placeholders, since the grid lays its
        // cells out itself.
        RectTransform& cell = b.Rect(grid.Object(), names[i], {0, 0}, {0.5f, 0.5f}, {0, 0}, {1, 1});
        b.Picture(cell, "Card.svg", {1, 1, 1, 1}, CardBorder);
        cell.Object().AddComponent<Button>();
        RectTransform& icon = b.Rect(cell.Object(), "Icon", {0.5f, 1}, {0.5f, 1}, {0, -6}, {72, 72});
        b.Picture(icon, std::string("Items/") + icons[i] + ".svg");
        b.Label(b.Rect(cell.Object(), "Name", {0.5f, 0}, {0.5f, 0}, {0, 6}, {170, 32}), names[i], 22,
                TextAnchor::LowerCenter, {0.85f, 0.9f, 1, 1});
        // The negative inset draws the frame 4 units outside the cell: 188 by 123 around 180 by
        // 115.
        if (i == 0)
            b.Picture(b.Stretch(cell.Object(), "Chosen", {-4, -4}), "Selection.svg", {1, 1, 1, 1}, {20, 20, 20, 20});
        if (i == 5) {
            // The group is put on the icon alone, so the card, the name and the lock stay at full
            // strength.
            icon.Object().AddComponent<CanvasGroup>().SetAlpha(0.35f);
            b.Picture(b.Rect(cell.Object(), "Lock", {1, 1}, {1, 1}, {-8, -8}, {40, 40}), "Lock.svg");
        }
    }

    // A list stacked by a vertical group.
    RectTransform& list = b.Rect(panel.Object(), "Stats", {0, 0}, {0, 0}, {20, 110}, {280, 130});
    // Three lines of 36 and two gaps of 6 come to 120 of the list's 130 units. The group places
    // the lines, so they are all created at position zero.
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
    b.Picture(field, "ProgressFrame.svg", {1, 1, 1, 1}, {14, 14, 14, 14});
    auto& input = field.Object().AddComponent<TextField>();
    // The text and the caret are made first and then handed to the field, which needs both. The
    // label starts empty because the field supplies its content.
    Text& typed = b.Label(b.Stretch(field.Object(), "Text", {20, 8}), "", 32, TextAnchor::MiddleLeft);
    Image& caret = b.Picture(b.Rect(field.Object(), "Caret", {0, 0}, {0, 0}, {0, 0}, {3, 36}), "");
    input.SetTextComponent(&typed);
    input.SetCaret(&caret);
    // Set last, once the field has a text component to show it in.
    input.SetText("Pilot Kestrel");
}

// Each bar is an object without a parent and with its own canvas, so it has a place in the scene
// and no share in the screen canvas or its scaling.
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
        // Sizes are world units here, so the margin is tiny as well: the fill is 1.34 by 0.12
        // inside a back of 1.4 by 0.18.
        RectTransform& fill = b.Stretch(object, "Fill", {0.03f, 0.03f});
        Image& image = b.Picture(fill, "", {0.9f, 0.25f, 0.2f, 1});
        image.SetType(ImageType::Filled);
        image.SetFillMethod(FillMethod::Horizontal);
        image.SetFillOrigin(FillOrigin::Left);
        // The rectangle keeps its full width and only the drawn part shrinks from the right: 0.8
        // shows about 1.07 of the 1.34 units.
        image.SetFillAmount(bar.value);
    }
}

}  // namespace

// Makes the screen canvas first, because the display and the panel are built under its root; the
// world bars need only the builder.
void BuildWidgetDemo(engine::World& world, engine::Scene* scene) {
    Builder b{world, scene};
    SceneObject& root = world.CreateObject("Screen", nullptr, scene);
    RectTransform::Of(root);
    root.AddComponent<Canvas>();
    auto& scaler = root.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1920, 1080});
    // A match of 1 scales by height alone. In a window 720 high the factor is 720 / 1080, or two
    // thirds, so the Fire button of 260 by 130 covers about 173 by 87 pixels; a wider window adds
    // room and does not enlarge the widgets.
    scaler.SetMatchWidthOrHeight(1);
    BuildHud(b, root);
    BuildWorkshop(b, root);
    BuildWorldBars(b);
}

}  // namespace demos
