#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"

namespace engine::ui {

// A line of text that the player types into. A click focuses it (one field at a time); typed text and keys reach
// the focused field through the interface (UiSystem::SendText, SendKey); a press elsewhere, Return or Escape ends
// the editing. It shows its text in its text component, its placeholder while it is empty, and a blinking caret
// at the text's end while focused. Control characters are dropped; a character limit above 0 counts characters,
// not bytes.
class TextField : public Selectable {
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    bool IsFocused() const;

    void SetTextComponent(Text* text) { _textComponent = Ref<Text>(text); }
    void SetPlaceholder(Graphic* placeholder) { _placeholder = Ref<Graphic>(placeholder); }
    void SetCaret(Graphic* caret) { _caret = Ref<Graphic>(caret); }

    // Editing, as the interface delivers it to the focused field.
    void Insert(std::string_view utf8);
    void DeleteBackward();
    void EndEdit();

    void OnUiPointerClick(const UiPointer& pointer) override;

    static void Describe(Fields<TextField>& fields);

protected:
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void Show();

    std::string _text;
    int _characterLimit = 0;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    Ref<Graphic> _caret;
    double _focusTime = 0;
};

}  // namespace engine::ui
