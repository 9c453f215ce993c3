/*
 * Connects handlers to tagged attributes while they are enabled: enabling looks up and subscribes,
 * disabling unsubscribes from the same cached attribute. The integer handler reacts to changes
 * only; the string handler first shows the current text.
 */
#include "game/core/attributes/ValueHandlers.h"

namespace game {

void IntAttributeHandler::OnEnable() {
    LookUp(_tag, _intAttribute);
    if (!_intAttribute) return;
    _intAttribute->OnValueChanged().Subscribe(this, &IntAttributeHandler::OnValueChangedHandler);
}

void IntAttributeHandler::OnDisable() {
    if (_intAttribute) _intAttribute->OnValueChanged().Unsubscribe(this, &IntAttributeHandler::OnValueChangedHandler);
}

void StringAttributeHandler::OnEnable() {
    LookUp(_tag, _stringAttribute);
    if (!_stringAttribute) return;
    // Calls Show directly, so an override of OnStringAttributeChanged sees later changes but not
    // this first text.
    Show(_stringAttribute->Value());
    _stringAttribute->OnValueChanged().Subscribe(this, &StringAttributeHandler::OnStringAttributeChanged);
}

void StringAttributeHandler::OnDisable() {
    if (_stringAttribute)
        _stringAttribute->OnValueChanged().Unsubscribe(this, &StringAttributeHandler::OnStringAttributeChanged);
}

void StringAttributeHandler::OnStringAttributeChanged(const OptionalText& text) { Show(text); }

void StringAttributeHandler::Show(const OptionalText& text) {
    // An absent text clears the widget instead of leaving the previous text on it.
    if (_text) _text->SetText(text.value_or(std::string()));
}

}  // namespace game
