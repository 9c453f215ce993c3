/*
 * Enters the contracts, spawn components, providers, manager and installers of the asset system in
 * the class registry, each with its base class where one is given. AssetsService depends on these
 * entries at run time: it looks up the contract class of each provider when it is built, and the
 * class of each contract when a request or a revocation arrives. The two Describe functions here
 * expose the default container that the contract templates inherit.
 */
#include "engine/content/Fields.h"
#include "game/Registration.h"
#include "game/core/assets/AddressableInstantiateProvider.h"
#include "game/core/assets/AddressableLoadProvider.h"
#include "game/core/assets/AssetsContracts.h"
#include "game/core/assets/AssetsInstallers.h"
#include "game/core/assets/AssetsManager.h"
#include "game/core/assets/ObjectInstantiateProvider.h"
#include "game/core/assets/SpawnObject.h"

namespace game {

// Only the container is described at this level; AddressableInstantiateContractOf describes its
// own _assetReference. The reference count is not a field, since it is run-time state that starts
// at 0.
void AddressableInstantiateContract::Describe(engine::Fields<AddressableInstantiateContract>& fields) {
    fields.Field("_assetContainer", &AddressableInstantiateContract::_assetContainer);
}

void ObjectInstantiateContract::Describe(engine::Fields<ObjectInstantiateContract>& fields) {
    fields.Field("_assetContainer", &ObjectInstantiateContract::_assetContainer);
}

void RegisterAssetClasses(engine::ClassRegistry& registry) {
    // Contracts: the bases that providers serve, then the kinds of the system (a contract for another class is
    // registered beside that class).
    engine::Register<IAssetsContract>(registry, "Implementations.Assets.IAssetsContract");
    // Common base of the spawning and loading contracts; no provider registered below serves it
    // directly.
    engine::Register<AddressableContract, IAssetsContract>(registry, "Implementations.Assets.AddressableContract");
    // The contract class that AddressableInstantiateProvider reports as served. Without this entry
    // the AssetsService constructor would throw for a list that holds that provider.
    engine::Register<AddressableInstantiateContract, AddressableContract>(
        registry, "Implementations.Assets.AddressableInstantiateContract");
    engine::Register<AddressableLoadContract, AddressableContract>(registry,
                                                                   "Implementations.Assets.AddressableLoadContract");
    engine::Register<ObjectInstantiateContract, IAssetsContract>(registry,
                                                                 "Implementations.Assets.ObjectInstantiateContract");

    engine::Register<SpawnObjectsParent, engine::Component>(registry, "Implementations.Assets.SpawnObjectsParent");
    engine::Register<SpawnObject, SpawnObjectsParent>(registry, "Implementations.Assets.SpawnObject");
    engine::Register<SpawnParticles, SpawnObjectsParent>(registry, "Implementations.Assets.SpawnParticles");
    // No provider serves this class itself, so its base decides: a request with it goes from
    // AddressableInstantiateContractOf<SpawnObject> up to AddressableInstantiateContract, and so
    // reaches AddressableInstantiateProvider when that is in the list.
    engine::Register<AddressableInstantiateContractOf<SpawnObject>, AddressableInstantiateContract>(
        registry, "Implementations.Assets.AddressableInstantiateContract<SpawnObject>");
    engine::Register<ObjectInstantiateContractOf<SpawnObject>, ObjectInstantiateContract>(
        registry, "Implementations.Assets.ObjectInstantiateContract<SpawnObject>");

    engine::Register<IAssetsProvider>(registry, "Implementations.Assets.IAssetsProvider");
    // The AssetsProvider instantiations are registered as well, so that the base of each concrete
    // provider has an entry and the chain up to IAssetsProvider, the element type of the
    // installer's list, is unbroken.
    engine::Register<AssetsProvider<AddressableInstantiateContract>, IAssetsProvider>(
        registry, "Implementations.Assets.AssetsProvider<AddressableInstantiateContract>");
    engine::Register<AssetsProvider<AddressableLoadContract>, IAssetsProvider>(
        registry, "Implementations.Assets.AssetsProvider<AddressableLoadContract>");
    engine::Register<AssetsProvider<ObjectInstantiateContract>, IAssetsProvider>(
        registry, "Implementations.Assets.AssetsProvider<ObjectInstantiateContract>");
    engine::Register<AddressableInstantiateProvider, AssetsProvider<AddressableInstantiateContract>>(
        registry, "Implementations.Assets.AddressableInstantiateProvider");
    engine::Register<AddressableLoadProvider, AssetsProvider<AddressableLoadContract>>(
        registry, "Implementations.Assets.AddressableLoadProvider");
    engine::Register<ObjectInstantiateProvider, AssetsProvider<ObjectInstantiateContract>>(
        registry, "Implementations.Assets.ObjectInstantiateProvider");

    // Registered without a base, because the manager is a plain class that implements no
    // interface.
    engine::Register<AssetsManager>(registry, "Implementations.Assets.AssetsManager");
    engine::Register<AssetsManagerInstaller, engine::IInstaller>(registry,
                                                                 "Implementations.Assets.AssetsManagerInstaller");
    engine::Register<AssetsServiceInstaller, engine::IInstaller>(registry,
                                                                 "Implementations.Assets.AssetsServiceInstaller");
}

}  // namespace game
