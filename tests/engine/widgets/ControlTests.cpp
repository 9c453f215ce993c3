/*
 * Exercises sliders, buttons and text fields through the same entry points as real input, and
 * checks the values, events and visuals that follow. Simulated pointer, text and key input goes in
 * through the fixture's ui object. Recorder subscribes to a control's events, so a test can check
 * how often they fired as well as the final state. The last test stands apart from the fixture and
 * looks up animatable properties in a class registry.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/animation/AnimatedProperties.h"
#include "engine/content/ContentClasses.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/WidgetClasses.h"

namespace {
using engine::Vector2;
using namespace engine::ui;
using widgets_test::WidgetTest;

// One list per kind of event, in arrival order. Its methods are passed as member pointers to
// Subscribe, so their parameters have to match the event's.
struct Recorder {
    std::vector<float> values;
    std::vector<std::string> texts;
    std::vector<std::string> ended;
    void Value(float v) { values.push_back(v); }
    void Text(const std::string& s) { texts.push_back(s); }
    void Ended(const std::string& s) { ended.push_back(s); }
};

class Controls : public WidgetTest {
public:
    // A slider 400x40 at (100, 100) with a fill and a handle that span its area.
    Slider& MakeSlider() {
        // The reference size equals the screen size, so one canvas unit is one pixel and pointer
        // positions can be read straight from the layout.
        Canvas& canvas = MakeCanvas({1280, 720});
        RectTransform& bar = MakeRect(canvas.Object(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {400, 40}, "bar");
        bar.Object().AddComponent<Image>();  // the background, which the pointer finds
        // Anchors from 0 to 1 with no extra size make the area cover the whole bar.
        RectTransform& area = MakeRect(bar.Object(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "area");
        // With a zero size of its own, the fill's extent comes entirely from the anchors the
        // slider gives it.
        fill = &MakeRect(area.Object(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}, "fill");
        fill->Object().AddComponent<Image>();
        handle = &MakeRect(area.Object(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {20, 0}, "handle");
        handle->Object().AddComponent<Image>();
        Slider& slider = bar.Object().AddComponent<Slider>();
        slider.SetFillRect(fill);
        slider.SetHandleRect(handle);
        return slider;
    }
    // Both are set by MakeSlider and null before it; the objects belong to the world.
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
};

TEST_F(Controls, SliderFillsFromItsStartToTheValue) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(100);
    struct Case {
        SliderDirection direction;
        Vector2 fillMin, fillMax, handleAt;
    };
    // The value 25 of 100 is a fraction of 0.25. The reversed directions measure from the far end,
    // so their edge sits at 1 - 0.25 = 0.75.
    const Case cases[] = {
        {SliderDirection::LeftToRight, {0, 0}, {0.25f, 1}, {0.25f, 0}},
        {SliderDirection::RightToLeft, {0.75f, 0}, {1, 1}, {0.75f, 0}},
        {SliderDirection::BottomToTop, {0, 0}, {1, 0.25f}, {0, 0.25f}},
        {SliderDirection::TopToBottom, {0, 0.75f}, {1, 1}, {0, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        slider.SetDirection(c.direction);
        // From the second case on the value is already 25, so only the direction differs between
        // cases.
        slider.SetValue(25);
        EXPECT_EQ(fill->AnchorMin(), c.fillMin);
        EXPECT_EQ(fill->AnchorMax(), c.fillMax);
        // 0 is x and 1 is y. The handle is compared along the sliding axis only.
        const int axis =
            c.direction == SliderDirection::LeftToRight || c.direction == SliderDirection::RightToLeft ? 0 : 1;
        EXPECT_FLOAT_EQ(handle->AnchorMin()[axis], c.handleAt[axis]);
        EXPECT_FLOAT_EQ(handle->AnchorMax()[axis], c.handleAt[axis]);
    }
    // On the screen the left-to-right fill covers a quarter of the bar.
    slider.SetDirection(SliderDirection::LeftToRight);
    const auto corners = fill->WorldCorners();
    EXPECT_FLOAT_EQ(corners[0].x, 100);
    // A quarter of the 400 wide bar is 100, added to its left edge at 100.
    EXPECT_FLOAT_EQ(corners[2].x, 200);
}

TEST_F(Controls, SliderKeepsItsValueInsideItsRange) {
    Slider& slider = MakeSlider();
    Recorder recorder;
    slider.OnValueChanged.Subscribe(&recorder, &Recorder::Value);
    // The value is still 0, which the new range also contains, so no event fires here.
    slider.SetMaxValue(10);
    slider.SetValue(7.5f);
    slider.SetValue(20);    // clamped to 10
    slider.SetValue(10);    // no change, no event
    slider.SetMaxValue(4);  // the value follows the range down
    slider.SetWholeNumbers(true);
    slider.SetValue(2.6f);
    // One entry per real change: the repeated 10 adds none, switching to whole numbers adds none
    // because 4 is already whole, and 2.6 is rounded to 3.
    EXPECT_EQ(recorder.values, (std::vector<float>{7.5f, 10, 4, 3}));
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.75f);
    // An empty range shows an empty fill.
    slider.SetMaxValue(0);
    // With the minimum and maximum both 0 a plain division would be 0 / 0; the slider reports 0
    // instead.
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0);
}

TEST_F(Controls, DraggingASliderSetsItsValueFromThePointer) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(100);
    ui.SendPointer(0, {200, 110}, true);
    // The pointer is 100 pixels into a 400 pixel bar, which gives 25 of 100.
    EXPECT_NEAR(slider.Value(), 25, 1e-3f);
    ui.SendPointer(0, {900, 110}, true);  // dragged past the end
    EXPECT_FLOAT_EQ(slider.Value(), 100);
    // Ends the drag, so that the press below starts a new one on a slider that is no longer
    // interactable.
    ui.SendPointer(0, {900, 110}, false);
    slider.SetInteractable(false);
    // This point is the middle of the bar and would give 50 if the press were accepted.
    ui.SendPointer(0, {300, 110}, true);
    EXPECT_FLOAT_EQ(slider.Value(), 100);
}

TEST_F(Controls, ButtonSwapsToItsPressedSpriteWhilePressed) {
    Canvas& canvas = MakeCanvas({1280, 720});
    RectTransform& rect = MakeRect(canvas.Object(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100});
    Image& image = rect.Object().AddComponent<Image>();
    image.SetSprite({"Sprites/UI/ButtonPrimary.svg"});
    Button& button = rect.Object().AddComponent<Button>();
    button.SetTransition(Transition::SpriteSwap);
    // Only the pressed state gets a sprite of its own.
    button.SetSprites({.highlighted = {}, .pressed = {"Sprites/UI/ButtonPrimaryPressed.svg"}, .disabled = {}});
    ui.SendPointer(0, {50, 50}, true);
    EXPECT_EQ(image.ShownSprite().source, "Sprites/UI/ButtonPrimaryPressed.svg");
    ui.SendPointer(0, {50, 50}, false);
    // After the release the image shows the sprite it was given through SetSprite, so the swap has
    // not overwritten it.
    EXPECT_EQ(image.ShownSprite().source, "Sprites/UI/ButtonPrimary.svg");
}

TEST_F(Controls, ATextFieldTakesTypingWhileFocused) {
    Canvas& canvas = MakeCanvas({1280, 720});
    RectTransform& rect = MakeRect(canvas.Object(), {0, 0}, {0, 0}, {0, 0}, {100, 100}, {300, 50});
    rect.Object().AddComponent<Image>();
    TextField& field = rect.Object().AddComponent<TextField>();
    RectTransform& label = MakeRect(rect.Object(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Text& text = label.Object().AddComponent<Text>();
    // The field holds the text and shows it through this separate label.
    field.SetTextComponent(&text);
    field.SetCharacterLimit(5);
    Recorder recorder;
    field.OnValueChanged.Subscribe(&recorder, &Recorder::Text);
    field.OnEndEdit.Subscribe(&recorder, &Recorder::Ended);

    ui.SendText("ignored");  // nothing is focused yet
    ui.SendPointer(0, {150, 120}, true);
    ui.SendPointer(0, {150, 120}, false);
    ASSERT_TRUE(field.IsFocused());
    ui.SendText("h\xC3\xA9\n");  // a two-byte character; the line break is dropped
    ui.SendText("llo!");         // the limit counts characters: only "llo" fits
    // Five characters in six bytes, so the limit of 5 is reached although the string is longer in
    // bytes.
    EXPECT_EQ(field.GetText(), "h\xC3\xA9llo");
    ui.SendKey(UiKey::Backspace);
    ui.SendKey(UiKey::Backspace);
    ui.SendKey(UiKey::Backspace);
    ui.SendKey(UiKey::Backspace);  // takes the whole two-byte character
    EXPECT_EQ(field.GetText(), "h");
    // The label is read after a frame has run, whereas the field's own text is checked straight
    // after each input.
    t.Step();
    EXPECT_EQ(text.GetText(), "h");

    // A press elsewhere ends the editing; typing then goes nowhere.
    ui.SendPointer(0, {900, 600}, true);
    EXPECT_FALSE(field.IsFocused());
    ui.SendText("x");
    // Editing ended once, with the text as it stood at that moment.
    EXPECT_EQ(recorder.ended, (std::vector<std::string>{"h"}));
    // Two accepted inputs and four backspaces make six changes; "ignored" and "x" arrived without
    // focus and add none.
    EXPECT_EQ(recorder.texts.size(), 6u);
    EXPECT_EQ(field.GetText(), "h");
}

TEST(WidgetClasses, RegisterTheirAnimatedProperties) {
    engine::ClassRegistry registry;
    engine::RegisterContentClasses(registry);
    engine::RegisterWidgetClasses(registry);
    // The property table is attached to the registry, so it holds what the two calls above
    // registered there.
    const auto& table = registry.Extension<engine::AnimatedProperties>();
    // The lookups below dereference the classes they find.
    ASSERT_TRUE(registry.FindByName("Image"));
    EXPECT_TRUE(table.Find(*registry.FindByName("CanvasGroup"), "alpha"));
    EXPECT_TRUE(table.Find(*registry.FindByName("Image"), "fillAmount"));
    EXPECT_TRUE(table.Find(*registry.FindByName("RectTransform"), "anchoredPositionY"));
    // A text is a graphic: its colour channels animate too.
    const engine::AnimatedProperty* alpha = table.Find(*registry.FindByName("Text"), "colorA");
    ASSERT_TRUE(alpha);
    testing_support::TestWorld t;
    Text& text = t.Make().AddComponent<Text>();
    // The setter writes through to the live component, so a real Text in a world is needed to see
    // its effect.
    alpha->set(text, 0.25f);
    EXPECT_FLOAT_EQ(text.GetColor().a, 0.25f);
}

}  // namespace
