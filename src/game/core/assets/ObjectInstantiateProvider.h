/*
 * Declares the overrides that fit the shared InstantiateProvider to object contracts. It adds no
 * fields of its own: the live count is read from and written to the contract.
 */
#pragma once

#include "game/core/assets/InstantiateProvider.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Spawns copies of the templates that ObjectInstantiateContracts reference directly (objects already built, not
// catalogue entries), at once, pooled by the template's instance id.
class ObjectInstantiateProvider final : public InstantiateProvider<ObjectInstantiateContract> {
public:
    static void Describe(engine::Fields<ObjectInstantiateProvider>& fields);

protected:
    std::string KeyOf(const ObjectInstantiateContract& contract) const override;
    int CountOf(const ObjectInstantiateContract& contract) const override { return contract.ObjectsCount(); }
    void SetCountOf(ObjectInstantiateContract& contract, int count) const override { contract.SetObjectsCount(count); }
    // Progress is ignored by the definition, as the copy is complete when the call returns.
    engine::Task<engine::Ref<engine::Object>> Make(std::shared_ptr<ObjectInstantiateContract> contract,
                                                   engine::Ref<engine::Transform> parent,
                                                   AssetProgress progress) override;
    Made Inspect(engine::Object& made, const AssetType& type) const override;
    // Leaves the contract's count untouched, unlike ReleaseObjects, which lowers it itself.
    void DestroyInstance(ObjectInstantiateContract& contract, engine::SceneObject& object) override;
    // Handles the whole batch, leaves the vector empty and always returns true.
    bool ReleaseObjects(ObjectInstantiateContract& contract,
                        std::vector<engine::Ref<engine::Object>>& objects) override;
};

}  // namespace game
