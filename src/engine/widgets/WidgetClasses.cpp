/*
 * Gives the widget classes their registered names, along with the names of their fields, callable
 * operations and animated properties. RegisterWidgetClasses is the way in and runs RegisterAll,
 * which enters each type in the registry, with its base where it has one. A Describe lists what
 * its own class adds: Image, for example, leaves color to Graphic. Being members, the Describe
 * functions can take the addresses of private fields.
 */
#include "engine/widgets/WidgetClasses.h"

#include "engine/animation/AnimatedProperties.h"
#include "engine/base/Type.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroups.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"

#include "engine/content/AuthoredEvent.h"
#include "engine/content/Fields.h"

namespace engine {
namespace ui {

// These are the inputs of the layout. The place in the transform is left out because UpdateLayout
// writes it anew through ApplyToTransform.
void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Field("anchorMin", &RectTransform::_anchorMin);
    fields.Field("anchorMax", &RectTransform::_anchorMax);
    fields.Field("pivot", &RectTransform::_pivot);
    fields.Field("anchoredPosition", &RectTransform::_anchoredPosition);
    fields.Field("sizeDelta", &RectTransform::_sizeDelta);
}

// The join number that also decides the drawing order is not listed, as UiSystem::Add hands it out
// at run time.
void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Field("renderMode", &Canvas::_renderMode);
    fields.Field("worldCamera", &Canvas::_worldCamera);
    fields.Field("sortingOrder", &Canvas::_sortingOrder);
}

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Field("scaleMode", &CanvasScaler::_scaleMode);
    fields.Field("scaleFactor", &CanvasScaler::_scaleFactor);
    fields.Field("referenceResolution", &CanvasScaler::_referenceResolution);
    fields.Field("matchWidthOrHeight", &CanvasScaler::_matchWidthOrHeight);
}

// A group that ignores its parents can block raycasts below one that does not, which is why
// RaycastAll keeps walking under a non-blocking group.
void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Field("alpha", &CanvasGroup::_alpha);
    fields.Field("interactable", &CanvasGroup::_interactable);
    fields.Field("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
    fields.Field("ignoreParentGroups", &CanvasGroup::_ignoreParentGroups);
}

// The color is a single field here, while animation reaches it as four separate channels. With
// raycastTarget off a graphic is still drawn, but RaycastAll passes over it.
void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Field("color", &Graphic::_color);
    fields.Field("raycastTarget", &Graphic::_raycastTarget);
}

// A plain value with public members, registered without a base. The source is a path relative to
// UiSettings::contentFolder.
void Sprite::Describe(Fields<Sprite>& fields) {
    fields.Field("source", &Sprite::source);
    fields.Field("border", &Sprite::border);
}

// The fields are bound straight to the members, so a write through them does not pass through a
// setter. Animating fillAmount does, by way of SetFillAmount.
void Image::Describe(Fields<Image>& fields) {
    fields.Field("sprite", &Image::_sprite);
    fields.Field("type", &Image::_type);
    fields.Field("fillMethod", &Image::_fillMethod);
    fields.Field("fillOrigin", &Image::_fillOrigin);
    fields.Field("fillClockwise", &Image::_fillClockwise);
    fields.Field("fillAmount", &Image::_fillAmount);
    fields.Field("preserveAspect", &Image::_preserveAspect);
}

// An operation names a function to call, not a stored value. The text can thus be reached in two
// ways: as a field, directly, or through SetText.
void Text::Describe(Fields<Text>& fields) {
    fields.Field("text", &Text::_text);
    fields.Field("font", &Text::_font);
    fields.Field("fontSize", &Text::_fontSize);
    fields.Field("alignment", &Text::_alignment);
    fields.Field("wrap", &Text::_wrap);
    fields.Field("bestFit", &Text::_bestFit);
    fields.Field("minSize", &Text::_minSize);
    fields.Field("maxSize", &Text::_maxSize);
    fields.Field("lineSpacing", &Text::_lineSpacing);
    fields.Operation("SetText", &Text::SetText);
}

// Registered as a value type of its own, because Selectable holds one as its colors field.
void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    fields.Field("normal", &ColorBlock::normal);
    fields.Field("highlighted", &ColorBlock::highlighted);
    fields.Field("pressed", &ColorBlock::pressed);
    fields.Field("disabled", &ColorBlock::disabled);
    fields.Field("multiplier", &ColorBlock::multiplier);
}

// There is no normal entry here, unlike in ColorBlock.
void SpriteState::Describe(Fields<SpriteState>& fields) {
    fields.Field("highlighted", &SpriteState::highlighted);
    fields.Field("pressed", &SpriteState::pressed);
    fields.Field("disabled", &SpriteState::disabled);
}

// Button, Slider and TextField are registered with this class as their base, so the settings they
// share are named once. The interactable flag is the widget's own and separate from the
// CanvasGroup field of the same name.
void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Field("interactable", &Selectable::_interactable);
    fields.Field("transition", &Selectable::_transition);
    fields.Field("colors", &Selectable::_colors);
    fields.Field("spriteState", &Selectable::_spriteState);
    fields.Field("targetGraphic", &Selectable::_targetGraphic);
    fields.Operation("SetInteractable", &Selectable::SetInteractable);
}

void Button::Describe(Fields<Button>& fields) {
    fields.Field("onClick", &Button::_onClick);
    fields.Operation("Press", &Button::Press);
}

// The value has three ways in: this field writes the member directly, while the SetValue operation
// and the animated property both use the setter.
void Slider::Describe(Fields<Slider>& fields) {
    fields.Field("minValue", &Slider::_minValue);
    fields.Field("maxValue", &Slider::_maxValue);
    fields.Field("value", &Slider::_value);
    fields.Field("wholeNumbers", &Slider::_wholeNumbers);
    fields.Field("direction", &Slider::_direction);
    fields.Field("fillRect", &Slider::_fillRect);
    fields.Field("handleRect", &Slider::_handleRect);
    fields.Operation("SetValue", &Slider::SetValue);
}

// Whether the field is being edited is not listed, since the focus lives in UiSystem and not in
// the widget.
void TextField::Describe(Fields<TextField>& fields) {
    fields.Field("text", &TextField::_text);
    fields.Field("characterLimit", &TextField::_characterLimit);
    fields.Field("textComponent", &TextField::_textComponent);
    fields.Field("placeholder", &TextField::_placeholder);
    fields.Field("caret", &TextField::_caret);
    fields.Operation("SetText", &TextField::SetText);
}

void Padding::Describe(Fields<Padding>& fields) {
    fields.Field("left", &Padding::left);
    fields.Field("right", &Padding::right);
    fields.Field("top", &Padding::top);
    fields.Field("bottom", &Padding::bottom);
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Field("ignoreLayout", &LayoutElement::_ignoreLayout);
    fields.Field("preferredWidth", &LayoutElement::_preferredWidth);
    fields.Field("preferredHeight", &LayoutElement::_preferredHeight);
}

// Padding and alignment are named here once for the grid and linear groups, which are both
// registered on this base.
void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Field("padding", &LayoutGroup::_padding);
    fields.Field("childAlignment", &LayoutGroup::_childAlignment);
}

// The grid and the linear groups each have a spacing member of their own, so the name appears in
// both lists and not in LayoutGroup's.
void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Field("cellSize", &GridLayoutGroup::_cellSize);
    fields.Field("spacing", &GridLayoutGroup::_spacing);
    fields.Field("constraint", &GridLayoutGroup::_constraint);
    fields.Field("constraintCount", &GridLayoutGroup::_constraintCount);
}

// The vertical and horizontal groups are both registered on this class, so a field added here
// concerns both.
void LinearLayoutGroup::Describe(Fields<LinearLayoutGroup>& fields) {
    fields.Field("spacing", &LinearLayoutGroup::_spacing);
    fields.Field("childControlWidth", &LinearLayoutGroup::_childControlWidth);
    fields.Field("childControlHeight", &LinearLayoutGroup::_childControlHeight);
    fields.Field("childForceExpandWidth", &LinearLayoutGroup::_childForceExpandWidth);
    fields.Field("childForceExpandHeight", &LinearLayoutGroup::_childForceExpandHeight);
}

namespace {

// For types with a registered base. Naming the wrong base still compiles as far as this wrapper
// goes, so the pair must match the real inheritance.
template <class T, class Base>
void Class(ClassRegistry& registry, const char* name) {
    Register<T, Base>(registry, name);
}

// For plain value types, which are registered without a base.
template <class T>
void Value(ClassRegistry& registry, const char* name) {
    Register<T>(registry, name);
}

// The list runs from values to components and puts a base ahead of the classes built on it:
// Graphic comes before Image and Text, and Selectable before Button, Slider and TextField. The
// quoted names are independent of the C++ ones, so renaming a class leaves its registered name as
// it was.
void RegisterAll(ClassRegistry& registry) {
    Value<Sprite>(registry, "Engine.UI.Sprite");
    Value<Padding>(registry, "Engine.UI.Padding");
    Value<ColorBlock>(registry, "Engine.UI.ColorBlock");
    Value<SpriteState>(registry, "Engine.UI.SpriteState");
    Class<RectTransform, Component>(registry, "Engine.UI.RectTransform");
    Class<Canvas, Component>(registry, "Engine.UI.Canvas");
    Class<CanvasScaler, Component>(registry, "Engine.UI.CanvasScaler");
    Class<CanvasGroup, Component>(registry, "Engine.UI.CanvasGroup");
    Class<RectMask, Component>(registry, "Engine.UI.RectMask");
    Class<Graphic, Component>(registry, "Engine.UI.Graphic");
    Class<Image, Graphic>(registry, "Engine.UI.Image");
    Class<Text, Graphic>(registry, "Engine.UI.Text");
    Class<Selectable, Component>(registry, "Engine.UI.Selectable");
    Class<Button, Selectable>(registry, "Engine.UI.Button");
    Class<Slider, Selectable>(registry, "Engine.UI.Slider");
    Class<TextField, Selectable>(registry, "Engine.UI.TextField");
    Class<LayoutElement, Component>(registry, "Engine.UI.LayoutElement");
    Class<LayoutGroup, Component>(registry, "Engine.UI.LayoutGroup");
    Class<GridLayoutGroup, LayoutGroup>(registry, "Engine.UI.GridLayoutGroup");
    Class<LinearLayoutGroup, LayoutGroup>(registry, "Engine.UI.LinearLayoutGroup");
    Class<VerticalLayoutGroup, LinearLayoutGroup>(registry, "Engine.UI.VerticalLayoutGroup");
    Class<HorizontalLayoutGroup, LinearLayoutGroup>(registry, "Engine.UI.HorizontalLayoutGroup");

    // Animated properties are given as a getter and a setter, so an animated write runs the
    // setter, unlike one through a field from Describe.
    AddAnimatedProperty(registry, "alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    AddAnimatedProperty(registry, "fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    // One property for each channel lets an animation change, say, the alpha and leave the other
    // three alone.
    AddAnimatedProperty(registry, "colorR", &Graphic::ColorR, &Graphic::SetColorR);
    AddAnimatedProperty(registry, "colorG", &Graphic::ColorG, &Graphic::SetColorG);
    AddAnimatedProperty(registry, "colorB", &Graphic::ColorB, &Graphic::SetColorB);
    AddAnimatedProperty(registry, "colorA", &Graphic::ColorA, &Graphic::SetColorA);
    // Split into x and y for the same reason, so that a slide along one axis does not fix the
    // other.
    AddAnimatedProperty(registry, "anchoredPositionX", &RectTransform::AnchoredPositionX,
                        &RectTransform::SetAnchoredPositionX);
    AddAnimatedProperty(registry, "anchoredPositionY", &RectTransform::AnchoredPositionY,
                        &RectTransform::SetAnchoredPositionY);
    AddAnimatedProperty(registry, "value", &Slider::Value, &Slider::SetValue);
}
}  // namespace
}  // namespace ui

// RegisterAll sits in an unnamed namespace and cannot be called from other source files, so this
// function exposes it.
void RegisterWidgetClasses(ClassRegistry& registry) { ui::RegisterAll(registry); }

}  // namespace engine
