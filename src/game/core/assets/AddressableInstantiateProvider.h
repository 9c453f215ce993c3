/*
 * Supplies the catalogue's side of instantiation as overrides of the InstantiateProvider template:
 * identifying, counting, making, inspecting and giving back.
 */
#pragma once

#include "game/core/assets/InstantiateProvider.h"

namespace engine {
class AssetCatalogue;
template <class T>
class Fields;
}  // namespace engine

namespace game {

// Spawns the catalogue templates of AddressableInstantiateContracts over frames, pooled by asset identifier (the
// Guid of the contract's reference). Reaches the catalogue through the container.
class AddressableInstantiateProvider final : public InstantiateProvider<AddressableInstantiateContract> {
public:
    static void Describe(engine::Fields<AddressableInstantiateProvider>& fields);

protected:
    std::string KeyOf(const AddressableInstantiateContract& contract) const override;
    // The count is kept in the contract, not in this provider.
    int CountOf(const AddressableInstantiateContract& contract) const override { return contract.ReferencesCount(); }
    void SetCountOf(AddressableInstantiateContract& contract, int count) const override {
        contract.SetReferencesCount(count);
    }
    // The contract is taken by value, so the coroutine keeps it alive while it waits between
    // frames.
    engine::Task<engine::Ref<engine::Object>> Make(std::shared_ptr<AddressableInstantiateContract> contract,
                                                   engine::Ref<engine::Transform> parent,
                                                   AssetProgress progress) override;
    // A matching component becomes both instance and result; a match on the object itself sets
    // only the result.
    Made Inspect(engine::Object& made, const AssetType& type) const override;
    void DestroyInstance(AddressableInstantiateContract& contract, engine::SceneObject& object) override;
    // With a count of 3 and 2 objects, 1 remains: the asset is kept and the answer is false.
    bool ReleaseObjects(AddressableInstantiateContract& contract,
                        std::vector<engine::Ref<engine::Object>>& objects) override;

private:
    // Throws std::logic_error before injection.
    engine::AssetCatalogue& Catalogue() const;
};

}  // namespace game
