#pragma once

#include <typeindex>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/ui/framework/UiElement.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class UiManager;

// The elements of one numbered layer, as children of its object, in the order they were added. Registered with the
// UI manager while it is enabled; what it holds is left alone when it is disabled.
class UiContainer : public engine::Component {
public:
    static void Describe(engine::Fields<UiContainer>& fields);

    int LayerOrder() const { return _layerOrder; }
    void SetLayerOrder(int layerOrder) { _layerOrder = layerOrder; }

    // Takes the element from whichever container held it; an element it holds already is left as it is.
    void AddElement(UiElement& element);
    // Forgets the element without touching it.
    void RemoveElement(UiElement& element);

    // The first held element whose exact class is `type`; empty when there is none, or when that one has been
    // destroyed meanwhile (it still counts for ContainsElement until it is removed).
    engine::Ref<UiElement> GetElement(std::type_index type) const;
    bool ContainsElement(std::type_index type) const;
    // Hides every element held now (or every one of exactly that class).
    void HideAllElements();
    void HideAllElements(std::type_index type);

    // The held elements in the order added (destroyed ones read as empty).
    std::vector<engine::Ref<UiElement>> Elements() const;

    // For containers put together in code.
    void Construct(UiManager& uiManager) { _uiManager = &uiManager; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnContainerChangedHandler(UiElement& element);
    // An element as held: its class is kept so that a destroyed element still counts as held.
    struct Held {
        engine::Ref<UiElement> element;
        const UiElement* address;
        std::type_index type;
    };

    bool Holds(const UiElement& element) const;

    int _layerOrder = 0;
    UiManager* _uiManager = nullptr;
    std::vector<Held> _elements;
};

}  // namespace game
