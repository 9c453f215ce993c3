#pragma once

#include "engine/base/Event.h"
#include "engine/content/AuthoredEvent.h"
#include "engine/widgets/Selectable.h"

namespace engine::ui {

// A selectable that is clicked: a press and a release over it while it is interactable. A click raises OnClick,
// then calls what content wired to it.
class Button : public Selectable {
public:
    Event<> OnClick;
    AuthoredEvent& OnClickAuthored() { return _onClick; }

    // Clicks it from code, as the pointer would; does nothing while it is not interactable.
    void Press();
    void OnUiPointerClick(const UiPointer& pointer) override;

    static void Describe(Fields<Button>& fields);

private:
    AuthoredEvent _onClick;
};

}  // namespace engine::ui
