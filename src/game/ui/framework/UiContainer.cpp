/*
 * Keeps the ordered list of elements on one layer in step with the elements' own idea of where
 * they are. Adding an element sets its container and subscribes to its change event. When the
 * element later moves or is hidden, that event makes this container drop its entry, so hiding
 * needs only to clear the element's container.
 */
#include "game/ui/framework/UiContainer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "game/ui/framework/UiManager.h"

namespace game {

void UiContainer::Describe(engine::Fields<UiContainer>& fields) {
    fields.Field("_layerOrder", &UiContainer::_layerOrder);
    fields.Inject(&UiContainer::Construct);
}

void UiContainer::OnEnable() {
    if (_uiManager) _uiManager->RegisterUiContainer(*this);
}

void UiContainer::OnDisable() {
    if (_uiManager) _uiManager->UnregisterUiContainer(*this);
}

bool UiContainer::Holds(const UiElement& element) const {
    // Compares stored addresses, so entries of destroyed elements are never dereferenced.
    return std::any_of(_elements.begin(), _elements.end(), [&](const Held& held) { return held.address == &element; });
}

void UiContainer::AddElement(UiElement& element) {
    if (Holds(element)) return;
    // Must come before the subscription and the new entry: it raises OnContainerChanged, at which
    // the previous container drops the element, and this one would drop it as well if it already
    // listed it.
    element.SetContainer(engine::Ref<UiContainer>(*this));
    element.OnContainerChanged.Subscribe(this, &UiContainer::OnContainerChangedHandler);
    _elements.push_back(Held{engine::Ref<UiElement>(element), &element, typeid(element)});
}

void UiContainer::RemoveElement(UiElement& element) {
    const auto at =
        std::find_if(_elements.begin(), _elements.end(), [&](const Held& held) { return held.address == &element; });
    if (at == _elements.end()) return;
    element.OnContainerChanged.Unsubscribe(this, &UiContainer::OnContainerChangedHandler);
    _elements.erase(at);
}

void UiContainer::OnContainerChangedHandler(UiElement& element) { RemoveElement(element); }

engine::Ref<UiElement> UiContainer::GetElement(std::type_index type) const {
    for (const Held& held : _elements)
        if (held.type == type) return held.element;
    return {};
}

bool UiContainer::ContainsElement(std::type_index type) const {
    return std::any_of(_elements.begin(), _elements.end(), [&](const Held& held) { return held.type == type; });
}

std::vector<engine::Ref<UiElement>> UiContainer::Elements() const {
    std::vector<engine::Ref<UiElement>> elements;
    elements.reserve(_elements.size());
    for (const Held& held : _elements) elements.push_back(held.element);
    return elements;
}

void UiContainer::HideAllElements() {
    // Iterates over a copy, since each SetContainer call comes back through the change event and
    // erases from _elements.
    const std::vector<Held> held = _elements;
    for (const Held& entry : held)
        if (entry.element) entry.element->SetContainer({});
    // Drops the entries of destroyed elements, which raised no event above.
    _elements.clear();
}

void UiContainer::HideAllElements(std::type_index type) {
    // Copied for the same reason; entries of destroyed elements stay listed here.
    const std::vector<Held> held = _elements;
    for (const Held& entry : held)
        if (entry.type == type && entry.element) entry.element->SetContainer({});
}

}  // namespace game
