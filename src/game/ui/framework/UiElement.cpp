/*
 * Moves an element between containers by changing its reference, parent and active state together,
 * and then announcing the change. Deactivation reports release separately, from OnDisable.
 */
#include "game/ui/framework/UiElement.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/framework/UiContainer.h"

namespace game {

void UiElement::Describe(engine::Fields<UiElement>& fields) { fields.Field("_autoRelease", &UiElement::_autoRelease); }

void UiElement::SetContainer(engine::Ref<UiContainer> container) {
    _container = std::move(container);
    engine::SceneObject& object = Object();
    if (_container) {
        // Local placement is kept: an element's rectangle is laid out in its container's.
        object.GetTransform().SetParent(&_container->Object().GetTransform(), false);
        if (!object.ActiveInHierarchy()) SetActive(true);
    } else {
        // Unparenting comes before the active test, so an inactive former parent does not hide
        // that the element itself is still switched on.
        object.GetTransform().SetParent(nullptr, false);
        if (object.ActiveInHierarchy()) SetActive(false);
    }
    // Raised last, so handlers see the new container and parent.
    OnContainerChanged.Raise(*this);
}

void UiElement::OnDisable() {
    Interactable::OnDisable();
    if (_autoRelease) _onReleased.Raise(*this);
}

}  // namespace game
