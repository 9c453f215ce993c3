#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/content/AssetReference.h"
#include "engine/content/DataAsset.h"
#include "engine/scene/Transform.h"
#include "game/core/assets/AssetType.h"
#include "game/core/assets/ComponentReference.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// An authored description of something to spawn or load, handed to AssetsManager. Each contract object is its own
// run-time state: its counters start at 0 in every run and change only through the providers. Contracts are shared
// plain data, held by std::shared_ptr.
class IAssetsContract {
public:
    virtual ~IAssetsContract() = default;
};

// Names the class of what a contract yields, so that AssetsManager::GetAsset can be called with the contract alone.
template <class T>
class IAssetsContractOf {
public:
    using Asset = T;
};

// A contract over an entry of the asset catalogue.
class AddressableContract : public IAssetsContract {
public:
    // The objects made through this contract and not destroyed yet, pooled ones included; never below 0.
    int ReferencesCount() const { return _referencesCount; }
    void SetReferencesCount(int count) { _referencesCount = count < 0 ? 0 : count; }
    // The catalogue entry; its Guid() is the asset identifier that pools and shared loads are keyed by.
    virtual const engine::AssetReference& Reference() const = 0;

private:
    int _referencesCount = 0;
};

// A template of the catalogue to spawn.
class AddressableInstantiateContract : public AddressableContract {
public:
    static void Describe(engine::Fields<AddressableInstantiateContract>& fields);

    // The default parent of what is spawned (null when none is authored or it has been destroyed).
    engine::Transform* AssetContainer() const { return _assetContainer.Get(); }
    void SetAssetContainer(engine::Ref<engine::Transform> container) { _assetContainer = std::move(container); }
    // Whether what the contract yields can go back to a pool.
    virtual bool IsPoolable() const { return false; }

private:
    engine::Ref<engine::Transform> _assetContainer;
};

// Spawns a template whose root carries a T; poolable when T is an IAssetInstance.
template <class T>
class AddressableInstantiateContractOf : public AddressableInstantiateContract, public IAssetsContractOf<T> {
public:
    static void Describe(engine::Fields<AddressableInstantiateContractOf>& fields) {
        fields.Field("_assetReference", &AddressableInstantiateContractOf::_assetReference);
    }

    const engine::AssetReference& Reference() const override { return _assetReference; }
    void SetReference(std::string name) { _assetReference.name = std::move(name); }
    bool IsPoolable() const override { return IsAssetInstance<T>; }

private:
    ComponentReference<T> _assetReference;
};

// An asset of the catalogue to load, shared by every contract of the same entry.
class AddressableLoadContract : public AddressableContract {
public:
    // The loaded asset; empty until it is loaded and after the contract is revoked.
    const std::shared_ptr<engine::DataAsset>& AssetObject() const { return _assetObject; }
    void SetAssetObject(std::shared_ptr<engine::DataAsset> asset) { _assetObject = std::move(asset); }

private:
    std::shared_ptr<engine::DataAsset> _assetObject;
};

// Loads an asset of class T (a data asset class, such as an audio clip).
template <class T>
class AddressableLoadContractOf : public AddressableLoadContract, public IAssetsContractOf<T> {
public:
    static void Describe(engine::Fields<AddressableLoadContractOf>& fields) {
        fields.Field("_assetReference", &AddressableLoadContractOf::_assetReference);
    }

    const engine::AssetReference& Reference() const override { return _assetReference; }
    void SetReference(std::string name) { _assetReference.name = std::move(name); }

private:
    engine::AssetReference _assetReference;
};

// A template referenced directly, without the catalogue: an object that is already built, which is copied.
class ObjectInstantiateContract : public IAssetsContract {
public:
    static void Describe(engine::Fields<ObjectInstantiateContract>& fields);

    engine::Transform* AssetContainer() const { return _assetContainer.Get(); }
    void SetAssetContainer(engine::Ref<engine::Transform> container) { _assetContainer = std::move(container); }
    // The objects made through this contract and not destroyed yet, pooled ones included; never below 0.
    int ObjectsCount() const { return _objectsCount; }
    void SetObjectsCount(int count) { _objectsCount = count < 0 ? 0 : count; }
    // The template: a scene object or one of its components (null when destroyed).
    virtual engine::Object* AssetObject() const = 0;
    virtual bool IsPoolable() const { return false; }

private:
    engine::Ref<engine::Transform> _assetContainer;
    int _objectsCount = 0;
};

template <class T>
class ObjectInstantiateContractOf : public ObjectInstantiateContract, public IAssetsContractOf<T> {
public:
    static void Describe(engine::Fields<ObjectInstantiateContractOf>& fields) {
        fields.Field("_assetObject", &ObjectInstantiateContractOf::_assetObject);
    }

    engine::Object* AssetObject() const override { return dynamic_cast<engine::Object*>(_assetObject.Get()); }
    void SetAssetObject(engine::Ref<T> object) { _assetObject = std::move(object); }
    bool IsPoolable() const override { return IsAssetInstance<T>; }

private:
    engine::Ref<T> _assetObject;
};

}  // namespace game
