/*
 * Finds the template for an element class, has the assets service make the element, and places it
 * in a registered container. Both ways of showing share Make, and they resume after it to choose
 * or recheck the container. Lookups and hiding walk the containers in the order they registered,
 * and hiding ends in UiElement::SetContainer with no container. Construct has to run before
 * anything is shown, as it supplies the configuration, the assets service and the class registry.
 */
#include "game/ui/framework/UiManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/Type.h"
#include "engine/content/Fields.h"
#include "engine/scene/World.h"
#include "game/core/assets/AssetsManager.h"

namespace game {

void UiConfig::Describe(engine::Fields<UiConfig>& fields) {
    fields.Field("_elementsContracts", &UiConfig::_elementsContracts);
}

std::shared_ptr<UiConfig::Contract> UiConfig::GetUiElementContract(const engine::ClassRegistry& registry,
                                                                   std::type_index elementType) const {
    const engine::TypeInfo* wanted = registry.Find(elementType);
    // An unregistered class ends here, so that a null result is never compared with the keys'
    // lookups below.
    if (!wanted) return nullptr;
    // Keys are resolved through the registry and compared as type entries, so a base class's key
    // does not serve a derived class.
    for (const auto& [name, contract] : _elementsContracts)
        if (registry.FindByName(name) == wanted) return contract;
    return nullptr;
}

void UiManager::Describe(engine::Fields<UiManager>& fields) { fields.Inject(&UiManager::Construct, {"uiConfig"}); }

void UiManager::Construct(std::shared_ptr<UiConfig> uiConfig, AssetsManager& assetsManager) {
    _uiConfig = std::move(uiConfig);
    _assetsManager = &assetsManager;
    _registry = &engine::World::Current().Registry();
}

void UiManager::RegisterUiContainer(UiContainer& container) {
    const engine::Ref<UiContainer> added(container);
    // A second entry for the same container would survive its single unregistration.
    if (!added || IsRegistered(added)) return;
    _uiContainers.push_back(added);
}

void UiManager::UnregisterUiContainer(UiContainer& container) {
    const engine::Ref<UiContainer> removed(container);
    const auto at = std::find(_uiContainers.begin(), _uiContainers.end(), removed);
    if (removed && at != _uiContainers.end()) _uiContainers.erase(at);
}

bool UiManager::IsRegistered(const engine::Ref<UiContainer>& container) const {
    return container && std::find(_uiContainers.begin(), _uiContainers.end(), container) != _uiContainers.end();
}

// Falls back by registration order, not by nearest layer: with layers 10 and 5 registered in that
// order, asking for 5 gives the second container, and asking for 1 gives the one on layer 10.
UiContainer& UiManager::GetUiContainer(int layerOrder) const {
    UiContainer* first = nullptr;
    for (const engine::Ref<UiContainer>& container : _uiContainers) {
        // Destroyed containers may still be listed; they are passed over, also as the fallback.
        if (!container) continue;
        if (container->LayerOrder() == layerOrder) return *container;
        if (!first) first = container.Get();
    }
    if (!first) throw std::logic_error("no UI container is registered for layer " + std::to_string(layerOrder));
    return *first;
}

engine::Task<engine::Ref<UiElement>> UiManager::Make(std::type_index elementType) {
    std::shared_ptr<UiConfig::Contract> contract =
        _uiConfig && _registry ? _uiConfig->GetUiElementContract(*_registry, elementType) : nullptr;
    // As this is a coroutine, the exception reaches whoever awaits the task. The message uses the
    // registered name when there is one, else the compiler's type name.
    if (!contract) {
        const engine::TypeInfo* type = _registry ? _registry->Find(elementType) : nullptr;
        throw std::invalid_argument("the UI configuration has no template for " +
                                    (type ? type->Name() : std::string(elementType.name())));
    }
    co_return co_await _assetsManager->GetAsset<UiElement>(contract);
}

engine::Task<engine::Ref<UiElement>> UiManager::ShowOnLayer(int layerOrder, std::type_index elementType) {
    engine::Ref<UiElement> element = co_await Make(elementType);
    // Looked up only after the wait, so containers registered or removed while the element was
    // being made are taken into account.
    if (element) GetUiContainer(layerOrder).AddElement(*element);
    co_return element;
}

engine::Task<engine::Ref<UiElement>> UiManager::ShowIn(engine::Ref<UiContainer> container,
                                                       std::type_index elementType) {
    if (!container) co_return nullptr;
    engine::Ref<UiElement> element = co_await Make(elementType);
    // The container is tested a second time because it may have been destroyed during the wait.
    if (element && container) container->AddElement(*element);
    co_return element;
}

engine::Ref<UiElement> UiManager::Find(std::type_index elementType) const {
    for (const engine::Ref<UiContainer>& container : _uiContainers) {
        if (!container) continue;
        // A container whose match has been destroyed yields an empty reference, and the search
        // goes on to the next one.
        if (engine::Ref<UiElement> element = container->GetElement(elementType)) return element;
    }
    return {};
}

bool UiManager::Contains(std::type_index elementType) const {
    return std::any_of(_uiContainers.begin(), _uiContainers.end(), [&](const engine::Ref<UiContainer>& container) {
        return container && container->ContainsElement(elementType);
    });
}

void UiManager::HideUiElement(engine::Ref<UiElement> element) {
    if (element) element->SetContainer({});
}

void UiManager::HideAllUiElements() {
    // A copy, because hiding deactivates elements and raises events, and code run by these may
    // register or unregister containers.
    const std::vector<engine::Ref<UiContainer>> containers = _uiContainers;
    for (const engine::Ref<UiContainer>& container : containers)
        if (container) container->HideAllElements();
}

void UiManager::HideAllUiElements(engine::Ref<UiContainer> container) {
    // A container that is not registered, such as a disabled one, keeps its elements.
    if (IsRegistered(container)) container->HideAllElements();
}

void UiManager::HideAll(std::type_index elementType) {
    const std::vector<engine::Ref<UiContainer>> containers = _uiContainers;
    for (const engine::Ref<UiContainer>& container : containers)
        if (container) container->HideAllElements(elementType);
}

void UiManagerInstaller::Describe(engine::Fields<UiManagerInstaller>& fields) {
    fields.Field("_uiConfig", &UiManagerInstaller::_uiConfig);
}

void UiManagerInstaller::Install(engine::ContainerBuilder& builder) {
    // The parameter name must equal the one given to Inject in UiManager::Describe.
    builder.RegisterEntryPoint<UiManager>().WithParameter("uiConfig", _uiConfig);
}

}  // namespace game
