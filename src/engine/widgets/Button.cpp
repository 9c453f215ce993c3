/*
 * Passes pointer clicks and clicks from code through one gate, so both obey it.
 */
#include "engine/widgets/Button.h"

namespace engine::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    OnClick.Raise();
    _onClick.Invoke();
}

void Button::OnUiPointerClick(const UiPointer&) { Press(); }

}  // namespace engine::ui
