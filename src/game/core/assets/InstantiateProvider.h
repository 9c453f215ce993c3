#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/injection/Resolver.h"
#include "engine/scene/SceneObject.h"
#include "game/core/assets/IAssetsProvider.h"

namespace game {

// What the two instantiating providers share: they make scene objects for the contracts of class TContract, pool
// the instances that report release and hand them out again, and destroy instances when their contract is revoked,
// deferring the destruction of instances still in use. A subclass gives the key of a contract, its count, how an
// object is made and destroyed, and how objects that cannot be pooled are given back.
//
// A pool and a release queue belong to a key (every contract of one template shares them), a count to one contract
// object: it rises by 1 per object made and falls by 1 per object destroyed through the contract.
//
// An idle instance keeps the parent it had when released and dies with it (an unloaded scene takes its pooled
// effects along). The pool drops such instances when it meets them, lowering the count of the contract at hand,
// and never hands one out.
template <class TContract>
class InstantiateProvider : public AssetsProvider<TContract> {
public:
    // Injected: the resolver that injects what is spawned.
    void Construct(engine::Resolver& resolver) { _objectResolver = &resolver; }

    AssetResult ProvideAsset(std::shared_ptr<IAssetsContract> contract, const AssetType& type,
                             engine::Ref<engine::Transform> container, AssetProgress progress) override {
        auto typed = std::dynamic_pointer_cast<TContract>(std::move(contract));
        if (!typed) return AssetResult::FromResult({});
        if (typed->IsPoolable()) return GetAsset(std::move(typed), type, std::move(container), std::move(progress));
        return InstantiateAsset(std::move(typed), &type, std::move(container), std::move(progress));
    }

    void ReleaseAsset(const std::shared_ptr<IAssetsContract>& contract) override {
        auto typed = std::dynamic_pointer_cast<TContract>(contract);
        if (!typed) return;
        if (!typed->IsPoolable()) {
            const auto tracked = _assetsObjects.find(typed.get());
            if (tracked != _assetsObjects.end() && ReleaseObjects(*typed, tracked->second.objects))
                _assetsObjects.erase(tracked);
            return;
        }
        const std::string key = KeyOf(*typed);
        const int count = CountOf(*typed);
        const auto pool = _assetsInstances.find(key);
        if (pool == _assetsInstances.end()) return;
        for (int i = 0; i < count && !pool->second.empty(); ++i) {
            const engine::Ref<IAssetInstance> instance = pool->second.front();
            pool->second.erase(pool->second.begin());
            SetCountOf(*typed, CountOf(*typed) - 1);
            if (instance) DestroyInstance(*typed, instance->AssetObject());
        }
        // The instances still in use are destroyed as they report release, until the count reaches 0.
        if (CountOf(*typed) > 0) _assetsContractsReleaseQueue[key].push_back(std::move(typed));
    }

    // The idle instances of a key, destroyed ones not yet met included.
    std::size_t PoolSize(const std::string& key) const {
        const auto pool = _assetsInstances.find(key);
        return pool == _assetsInstances.end() ? 0 : pool->second.size();
    }
    // The contracts of a key waiting for their instances in use.
    std::size_t QueueLength(const std::string& key) const {
        const auto queue = _assetsContractsReleaseQueue.find(key);
        return queue == _assetsContractsReleaseQueue.end() ? 0 : queue->second.size();
    }

protected:
    // What was made, as the common steps need it.
    struct Made {
        engine::Ref<engine::SceneObject> object;  // injected
        engine::Ref<engine::Object> instance;     // pooled when it is an IAssetInstance
        engine::Ref<engine::Object> tracked;      // listed under the contract otherwise
        engine::Ref<engine::Object> result;       // handed to the caller
    };

    virtual std::string KeyOf(const TContract& contract) const = 0;
    virtual int CountOf(const TContract& contract) const = 0;
    virtual void SetCountOf(TContract& contract, int count) const = 0;
    // Makes one object for the contract under `parent` (at the root of the active scene when null).
    virtual engine::Task<engine::Ref<engine::Object>> Make(std::shared_ptr<TContract> contract,
                                                           engine::Ref<engine::Transform> parent,
                                                           AssetProgress progress) = 0;
    virtual Made Inspect(engine::Object& made, const AssetType& type) const = 0;
    // Destroys an instance of the contract.
    virtual void DestroyInstance(TContract& contract, engine::SceneObject& object) = 0;
    // Gives back the objects of a contract that cannot be pooled; returns whether the list is done with.
    virtual bool ReleaseObjects(TContract& contract, std::vector<engine::Ref<engine::Object>>& objects) = 0;

    engine::Resolver* ObjectResolver() const { return _objectResolver; }

private:
    struct Tracked {
        std::shared_ptr<TContract> contract;
        std::vector<engine::Ref<engine::Object>> objects;
    };

    // The reuse path: the instance released earliest, reparented and active again; a new one when none is idle.
    AssetResult GetAsset(std::shared_ptr<TContract> contract, const AssetType& type,
                         engine::Ref<engine::Transform> container, AssetProgress progress) {
        std::vector<engine::Ref<IAssetInstance>>& pool = _assetsInstances[KeyOf(*contract)];
        while (!pool.empty() && !pool.front()) {
            pool.erase(pool.begin());
            SetCountOf(*contract, CountOf(*contract) - 1);
        }
        if (pool.empty())
            return InstantiateAsset(std::move(contract), &type, std::move(container), std::move(progress));
        const engine::Ref<IAssetInstance> instance = pool.front();
        instance->OnReleased().Subscribe(this, &InstantiateProvider::OnReleasedAssetInstanceHandler);
        engine::SceneObject& object = instance->AssetObject();
        object.GetTransform().SetParent(container ? container.Get() : contract->AssetContainer(), false);
        // Its own activation logic runs here; it is not injected again.
        object.SetActive(true);
        if (const auto at = std::find(pool.begin(), pool.end(), instance); at != pool.end()) pool.erase(at);
        return AssetResult::FromResult(AsObject(instance));
    }

    // The making path.
    AssetResult InstantiateAsset(std::shared_ptr<TContract> contract, const AssetType* type,
                                 engine::Ref<engine::Transform> container, AssetProgress progress) {
        const engine::Ref<engine::Transform> parent =
            container ? container : engine::Ref<engine::Transform>(contract->AssetContainer());
        const engine::Ref<engine::Object> made = co_await Make(contract, parent, std::move(progress));
        if (!made) co_return nullptr;
        const Made shape = Inspect(*made, *type);
        SetCountOf(*contract, CountOf(*contract) + 1);
        std::exception_ptr injectionError;
        try {
            if (shape.object && _objectResolver) _objectResolver->InjectSceneObject(*shape.object);
        } catch (...) {
            // The request fails, but what was made stays accounted for, so that revoking the contract finds it.
            injectionError = std::current_exception();
        }
        if (auto* instance = dynamic_cast<IAssetInstance*>(shape.instance.Get())) {
            instance->SetAssetGUID(KeyOf(*contract));
            instance->OnReleased().Subscribe(this, &InstantiateProvider::OnReleasedAssetInstanceHandler);
        } else if (shape.tracked) {
            Tracked& tracked = _assetsObjects[contract.get()];
            tracked.contract = contract;
            tracked.objects.push_back(shape.tracked);
        }
        if (injectionError) std::rethrow_exception(injectionError);
        co_return shape.result;
    }

    void OnReleasedAssetInstanceHandler(IAssetInstance& instance) {
        const std::string key = instance.AssetGUID();
        const auto pool = _assetsInstances.find(key);
        if (pool == _assetsInstances.end()) return;
        const engine::Ref<IAssetInstance> released(instance);
        if (const auto queue = _assetsContractsReleaseQueue.find(key); queue != _assetsContractsReleaseQueue.end()) {
            const std::shared_ptr<TContract> contract = queue->second.front();
            SetCountOf(*contract, CountOf(*contract) - 1);
            if (released) DestroyInstance(*contract, instance.AssetObject());
            if (CountOf(*contract) > 0) return;
            queue->second.pop_front();
            if (queue->second.empty()) _assetsContractsReleaseQueue.erase(queue);
            return;
        }
        if (std::find(pool->second.begin(), pool->second.end(), released) != pool->second.end()) return;
        instance.OnReleased().Unsubscribe(this, &InstantiateProvider::OnReleasedAssetInstanceHandler);
        if (!released) return;
        instance.AssetObject().SetActive(false);
        pool->second.push_back(released);
    }

    static engine::Ref<engine::Object> AsObject(const engine::Ref<IAssetInstance>& instance) {
        return engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(instance.Get()));
    }

    engine::Resolver* _objectResolver = nullptr;
    std::unordered_map<std::string, std::vector<engine::Ref<IAssetInstance>>> _assetsInstances;
    std::unordered_map<const TContract*, Tracked> _assetsObjects;
    std::unordered_map<std::string, std::deque<std::shared_ptr<TContract>>> _assetsContractsReleaseQueue;
};

}  // namespace game
