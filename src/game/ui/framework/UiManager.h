#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/content/DataAsset.h"
#include "engine/content/OrderedMap.h"
#include "engine/injection/Container.h"
#include "engine/scene/Flow.h"
#include "game/core/assets/AssetsContracts.h"
#include "game/ui/framework/UiContainer.h"
#include "game/ui/framework/UiElement.h"

namespace engine {
class ClassRegistry;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class AssetsManager;

// The template to show for each element class, keyed by the class's name, in authored order.
class UiConfig : public engine::DataAsset {
public:
    using Contract = AddressableInstantiateContractOf<UiElement>;

    static void Describe(engine::Fields<UiConfig>& fields);

    // The contract of the first entry whose key names exactly that class, or null.
    std::shared_ptr<Contract> GetUiElementContract(const engine::ClassRegistry& registry,
                                                   std::type_index elementType) const;

    // For configurations made in code.
    engine::OrderedMap<std::shared_ptr<Contract>>& ElementsContracts() { return _elementsContracts; }

private:
    engine::OrderedMap<std::shared_ptr<Contract>> _elementsContracts;
};

// Shows UI elements by class on numbered layers, finds them again and hides them. An element is made from its
// class's template by the assets service (or taken from its pool) and put into the layer's container; hiding
// takes it out of its container, which deactivates it and hands it back to the pool.
//
// Classes match exactly: a shown LoseScreen is not found by asking for a WinScreen. The element class is T, unless
// a run-time class is given. Layers: 1 joystick; 5 workshop, in-game screen, blood overlay, tutorial; 10 loading,
// win and lose screens.
class UiManager : public engine::IInitializable {
public:
    using ElementType = std::optional<std::type_index>;

    static void Describe(engine::Fields<UiManager>& fields);

    void Initialize() override {}

    // Ignored for a container that is registered already; the containers call these when enabled and disabled.
    void RegisterUiContainer(UiContainer& container);
    void UnregisterUiContainer(UiContainer& container);

    // The first registered container of that layer, else the first registered one; throws when none is registered.
    UiContainer& GetUiContainer(int layerOrder) const;

    // Shows an element on layer 1.
    template <class T>
    engine::Task<engine::Ref<T>> ShowUiElement(ElementType elementType = {}) {
        return ShowUiElement<T>(1, elementType);
    }
    // Shows an element on a layer; the container is chosen once the element exists.
    template <class T>
    engine::Task<engine::Ref<T>> ShowUiElement(int layerOrder, ElementType elementType = {}) {
        engine::Ref<UiElement> element = co_await ShowOnLayer(layerOrder, elementType.value_or(typeid(T)));
        co_return element.template As<T>();
    }
    // Shows an element in that container (also a disabled one that still exists); yields none, loading nothing,
    // for a container that is gone and not registered.
    template <class T>
    engine::Task<engine::Ref<T>> ShowUiElement(engine::Ref<UiContainer> container, ElementType elementType = {}) {
        engine::Ref<UiElement> element = co_await ShowIn(std::move(container), elementType.value_or(typeid(T)));
        co_return element.template As<T>();
    }

    // The first live element of the class in the registered containers, or none.
    template <class T>
    engine::Ref<T> GetUiElement(ElementType elementType = {}) const {
        return Find(elementType.value_or(typeid(T))).template As<T>();
    }
    // The element of the class that this container holds (even a destroyed one, which reads as none).
    template <class T>
    engine::Ref<T> GetUiElement(const UiContainer& container, ElementType elementType = {}) const {
        return container.GetElement(elementType.value_or(typeid(T))).template As<T>();
    }
    template <class T>
    bool ContainsUiElement(ElementType elementType = {}) const {
        return Contains(elementType.value_or(typeid(T)));
    }
    template <class T>
    bool ContainsUiElement(const UiContainer& container, ElementType elementType = {}) const {
        return container.ContainsElement(elementType.value_or(typeid(T)));
    }

    // Takes a live element out of its container; none or a destroyed one is ignored.
    void HideUiElement(engine::Ref<UiElement> element);
    void HideAllUiElements();
    void HideAllUiElements(engine::Ref<UiContainer> container);
    template <class T>
    void HideAllUiElements(ElementType elementType = {}) {
        HideAll(elementType.value_or(typeid(T)));
    }
    template <class T>
    void HideAllUiElements(engine::Ref<UiContainer> container, ElementType elementType = {}) {
        if (IsRegistered(container)) container->HideAllElements(elementType.value_or(typeid(T)));
    }

    const std::vector<engine::Ref<UiContainer>>& Containers() const { return _uiContainers; }

private:
    void Construct(std::shared_ptr<UiConfig> uiConfig, AssetsManager& assetsManager);

    engine::Task<engine::Ref<UiElement>> ShowOnLayer(int layerOrder, std::type_index elementType);
    engine::Task<engine::Ref<UiElement>> ShowIn(engine::Ref<UiContainer> container, std::type_index elementType);
    engine::Task<engine::Ref<UiElement>> Make(std::type_index elementType);
    engine::Ref<UiElement> Find(std::type_index elementType) const;
    bool Contains(std::type_index elementType) const;
    void HideAll(std::type_index elementType);
    bool IsRegistered(const engine::Ref<UiContainer>& container) const;

    std::shared_ptr<UiConfig> _uiConfig;
    AssetsManager* _assetsManager = nullptr;
    const engine::ClassRegistry* _registry = nullptr;
    std::vector<engine::Ref<UiContainer>> _uiContainers;
};

// Registers UiManager as an entry point with its configuration as "uiConfig".
class UiManagerInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<UiManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::shared_ptr<UiConfig> _uiConfig;
};

}  // namespace game
