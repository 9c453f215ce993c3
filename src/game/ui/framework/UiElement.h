#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "game/core/assets/IAssetInstance.h"
#include "game/core/input/Interactable.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class UiContainer;

// The base of everything the UI manager shows: a template's root component that a layer container holds. Being
// shown means being held by one container, parented under it and active; being hidden means being in none,
// unparented and inactive. Every deactivation reports release (unless _autoRelease is off), so the assets service
// takes the element into its pool, even when the element switches itself off while a container still lists it.
class UiElement : public Interactable, public IAssetInstance {
public:
    using ContainerChanged = engine::Event<UiElement&>;

    static void Describe(engine::Fields<UiElement>& fields);

    // Moves the element into `container` (activating it) or, with none or a destroyed one, out of any (deactivating
    // it), then raises OnContainerChanged; the container that held it before drops it then.
    void SetContainer(engine::Ref<UiContainer> container);
    const engine::Ref<UiContainer>& Container() const { return _container; }

    // Reports release whatever _autoRelease says.
    void Release() { _onReleased.Raise(*this); }

    bool AutoRelease() const { return _autoRelease; }
    void SetAutoRelease(bool autoRelease) { _autoRelease = autoRelease; }

    const std::string& AssetGUID() const override { return _assetGUID; }
    void SetAssetGUID(std::string guid) override { _assetGUID = std::move(guid); }
    engine::SceneObject& AssetObject() const override { return Object(); }
    Released& OnReleased() override { return _onReleased; }

    ContainerChanged OnContainerChanged;

protected:
    void OnWake() override {}
    void OnDisable() override;

private:
    bool _autoRelease = true;
    engine::Ref<UiContainer> _container;
    std::string _assetGUID;
    Released _onReleased;
};

}  // namespace game
