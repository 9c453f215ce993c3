#pragma once

#include "engine/base/Event.h"
#include "engine/widgets/Selectable.h"

namespace engine::ui {

// A selectable that is clicked: a press and a release over it while it is interactable.
class Button : public Selectable {
public:
    Event<> OnClick;

    // Clicks it from code, as the pointer would; does nothing while it is not interactable.
    void Press();
    void OnUiPointerClick(const UiPointer& pointer) override;
};

}  // namespace engine::ui
