/*
 * Holds a line of UTF-8 text, edits it at its end and mirrors it in a text, a placeholder and a
 * caret. Insert goes through SetText, which filters, limits, compares, shows and raises the event;
 * DeleteBackward shortens the text itself. UiSystem holds the focus, so IsFocused asks it afresh.
 * Show runs on edits and in each late frame, which keeps the caret blinking.
 */
#include "engine/widgets/TextField.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Text.h"

namespace engine::ui {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The text without control characters.
std::string Printable(std::string_view s) {
    std::string out;
    // Unsigned, since UTF-8 bytes from 0x80 up would be negative in a signed char and get dropped.
    for (unsigned char c : s)
        if (c >= 0x20 && c != 0x7F) out.push_back(static_cast<char>(c));
    return out;
}

// At most `limit` characters of s (all of it when limit <= 0).
std::string Limited(std::string s, int limit) {
    if (limit <= 0) return s;
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(s[i]))) continue;
        // Cuts at the first byte of the character past the limit, so none is split: "aéb" with
        // limit 2 keeps 3 bytes, as é takes two.
        if (n == static_cast<std::size_t>(limit)) {
            s.resize(i);
            break;
        }
        ++n;
    }
    return s;
}

}  // namespace

void TextField::SetText(std::string text) {
    text = Limited(Printable(text), _characterLimit);
    // Compared after filtering and limiting, so typing into a full field raises no event.
    if (text == _text) return;
    _text = std::move(text);
    Show();
    OnValueChanged.Raise(_text);
}

void TextField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    SetText(_text);
}

bool TextField::IsFocused() const {
    const UiSystem* system = GetWorld().FindService<UiSystem>();
    return system && system->Focused() == this;
}

void TextField::Insert(std::string_view utf8) {
    if (IsInteractable()) SetText(_text + std::string(utf8));
}

void TextField::DeleteBackward() {
    if (_text.empty() || !IsInteractable()) return;
    // Steps back over continuation bytes to the character's first byte, so that é goes as a whole.
    std::size_t end = _text.size() - 1;
    while (end > 0 && IsContinuation(static_cast<unsigned char>(_text[end]))) --end;
    std::string shorter = _text.substr(0, end);
    _text.swap(shorter);
    Show();
    OnValueChanged.Raise(_text);
}

void TextField::EndEdit() {
    Show();
    OnEndEdit.Raise(_text);
}

void TextField::OnUiPointerClick(const UiPointer&) {
    if (!IsInteractable()) return;
    if (UiSystem* system = GetWorld().FindService<UiSystem>()) {
        system->Focus(this);
        _focusTime = GetWorld().GetTime().unscaledTime;
    }
}

void TextField::OnDisable() {
    Selectable::OnDisable();
    // Gives up the focus, as typed text would otherwise still go to this field.
    if (IsFocused()) UiSystem::Of(GetWorld()).Focus(nullptr);
}

void TextField::OnLateFrame() {
    Selectable::OnLateFrame();
    Show();
}

void TextField::Show() {
    if (Text* text = _textComponent.Get()) text->SetText(_text);
    const bool focused = IsFocused();
    if (Graphic* placeholder = _placeholder.Get()) placeholder->SetEnabled(_text.empty() && !focused);
    Graphic* caret = _caret.Get();
    if (!caret) return;
    // Shown for half a second, hidden for half a second, from the moment of focus.
    const double since = GetWorld().GetTime().unscaledTime - _focusTime;
    caret->SetEnabled(focused && std::fmod(since, 1.0) < 0.5);
    if (Text* text = _textComponent.Get()) {
        const Matrix4 m = text->GetRectTransform().LocalToCanvasWorld();
        RectTransform& caretRect = caret->GetRectTransform();
        // This is the end of the text's last drawing, so after an edit the caret catches up once
        // the text has been drawn again.
        const Vector2 end = text->DrawnEnd();
        // Set before SetWorldPivot, which places the pivot: this way the caret's lower left corner
        // lands on the text's end.
        caretRect.SetPivot({0, 0});
        caretRect.SetWorldPivot(Vector3(m * Vector4(end, 0, 1)));
    }
}

}  // namespace engine::ui
