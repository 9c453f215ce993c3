#pragma once

#include <array>
#include <utility>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/UiSystem.h"

namespace engine {
template <class T>
class Fields;
}

namespace engine::ui {

// How a selectable shows its state on its target graphic.
enum class Transition { None, ColorTint, SpriteSwap };
constexpr auto EnumNames(Transition) {
    return std::array{std::pair{Transition::None, "None"}, std::pair{Transition::ColorTint, "ColorTint"},
                      std::pair{Transition::SpriteSwap, "SpriteSwap"}};
}
enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// The tints of the four states; the target's own colour is multiplied by them.
struct ColorBlock {
    Color normal{1, 1, 1, 1};
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float multiplier = 1;
    static void Describe(Fields<ColorBlock>& fields);
};

// The sprites a sprite swap shows instead of the image's own; an empty one keeps the image's sprite.
struct SpriteState {
    Sprite highlighted;
    Sprite pressed;
    Sprite disabled;
    static void Describe(Fields<SpriteState>& fields);
};

// Base of the widgets that the pointer works: it is interactable when its own flag is set and every canvas group
// above it lets it be, shows normal, highlighted (pointer over it), pressed and disabled looks on its target
// graphic (the graphic on its own object when none is set), and hears the pointers through the interface.
class Selectable : public Component, public IPointerReceiver {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;
    SelectionState State() const;

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    const SpriteState& Sprites() const { return _spriteState; }
    void SetSprites(SpriteState sprites) { _spriteState = std::move(sprites); }
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = Ref<Graphic>(graphic); }

    void OnUiPointerEnter(const UiPointer& pointer) override;
    void OnUiPointerExit(const UiPointer& pointer) override;
    void OnUiPointerDown(const UiPointer& pointer) override;
    void OnUiPointerUp(const UiPointer& pointer) override;

    static void Describe(Fields<Selectable>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Follows canvas groups that change without telling it.
    void OnLateFrame() override;
    // Shows the current state on the target graphic.
    void ApplyState();

private:
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    Ref<Graphic> _targetGraphic;
    bool _hovered = false;
    bool _pressed = false;
    SelectionState _shown = SelectionState::Normal;
    bool _applied = false;
};

}  // namespace engine::ui
