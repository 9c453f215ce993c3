#include "engine/widgets/Button.h"

namespace engine::ui {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) OnClick.Raise();
}

void Button::OnUiPointerClick(const UiPointer&) { Press(); }

}  // namespace engine::ui
