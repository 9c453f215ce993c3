#include "game/core/assets/AddressableInstantiateProvider.h"

#include <exception>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/content/Fields.h"

namespace game {

namespace {

// A catalogue instantiation that its requester may give up: when the flow that waits for it ends first (its
// provider has gone), the instantiation is cancelled, or what it made is released, so nothing is left behind.
class PendingInstance {
public:
    PendingInstance(engine::AssetCatalogue& catalogue, engine::Pending<engine::Ref<engine::SceneObject>> pending)
        : _catalogue(catalogue), _pending(std::move(pending)) {}
    PendingInstance(const PendingInstance&) = delete;
    PendingInstance& operator=(const PendingInstance&) = delete;
    ~PendingInstance() {
        if (_taken) return;
        try {
            if (!_pending.IsDone()) {
                _pending.Cancel();
            } else if (!_pending.IsFaulted()) {
                const engine::Ref<engine::SceneObject>& made = _pending.Result();
                if (made && _catalogue) _catalogue->ReleaseInstance(*made);
            }
        } catch (const std::exception& e) {
            // Giving up happens while a flow ends: nobody is left to tell but the log.
            engine::Log::Error("error giving up an instantiation: {}", e.what());
        }
    }

    const engine::Pending<engine::Ref<engine::SceneObject>>& Operation() const { return _pending; }
    // The made object; rethrows the instantiation's error, or FlowCancelled when its parent went meanwhile.
    engine::Ref<engine::SceneObject> Take() {
        _taken = true;
        return _pending.Result();
    }

private:
    engine::Ref<engine::AssetCatalogue> _catalogue;  // may go first at the world's end
    engine::Pending<engine::Ref<engine::SceneObject>> _pending;
    bool _taken = false;
};

}  // namespace

void AddressableInstantiateProvider::Describe(engine::Fields<AddressableInstantiateProvider>& fields) {
    fields.Inject(&AddressableInstantiateProvider::Construct);
}

engine::AssetCatalogue& AddressableInstantiateProvider::Catalogue() const {
    if (!ObjectResolver()) throw std::logic_error("the addressable instantiate provider has not been injected");
    return ObjectResolver()->Resolve<engine::AssetCatalogue>();
}

std::string AddressableInstantiateProvider::KeyOf(const AddressableInstantiateContract& contract) const {
    return contract.Reference().Guid();
}

engine::Task<engine::Ref<engine::Object>> AddressableInstantiateProvider::Make(
    std::shared_ptr<AddressableInstantiateContract> contract, engine::Ref<engine::Transform> parent,
    AssetProgress progress) {
    engine::AssetCatalogue& catalogue = Catalogue();
    PendingInstance pending(catalogue, catalogue.Instantiate(contract->Reference().name, parent.Get()));
    // The first report falls in the frame of the request.
    while (!pending.Operation().IsDone()) {
        if (progress) progress(pending.Operation().Progress());
        co_await engine::NextFrame();
    }
    co_return engine::Ref<engine::Object>(pending.Take());
}

AddressableInstantiateProvider::Made AddressableInstantiateProvider::Inspect(engine::Object& made,
                                                                             const AssetType& type) const {
    auto& object = dynamic_cast<engine::SceneObject&>(made);
    Made shape;
    shape.object = engine::Ref(object);
    shape.tracked = engine::Ref<engine::Object>(&object);
    // Looked for on the made object itself, not on its children.
    if (engine::Component* component = type.componentOf(object)) {
        shape.instance = engine::Ref<engine::Object>(component);
        shape.result = engine::Ref<engine::Object>(component);
    } else if (type.isA(object)) {
        shape.result = engine::Ref<engine::Object>(&object);
    }
    return shape;
}

void AddressableInstantiateProvider::DestroyInstance(AddressableInstantiateContract&, engine::SceneObject& object) {
    Catalogue().ReleaseInstance(object);
}

bool AddressableInstantiateProvider::ReleaseObjects(AddressableInstantiateContract& contract,
                                                    std::vector<engine::Ref<engine::Object>>& objects) {
    for (const engine::Ref<engine::Object>& object : objects) {
        contract.SetReferencesCount(contract.ReferencesCount() - 1);
        if (auto* sceneObject = dynamic_cast<engine::SceneObject*>(object.Get()))
            Catalogue().ReleaseInstance(*sceneObject);
        else
            engine::Log::Error("Asset is Null. Memory leak.");
    }
    // Objects made for it that were not tracked here: its asset stays, and so does the list.
    if (contract.ReferencesCount() > 0) {
        engine::Log::Error("Release asset failed.");
        return false;
    }
    Catalogue().ReleaseAsset(contract.Reference().name);
    objects.clear();
    return true;
}

}  // namespace game
