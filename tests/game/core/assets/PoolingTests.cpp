/*
 * Follows assets through request, release, reuse and revocation, using the providers' pool sizes
 * and queue lengths and the contracts' counts as evidence. An instance with a SpawnObject returns
 * to a pool when released, and a revoked contract waits in a queue until its instances in use have
 * come back. Plain components are not pooled and go when their contract is revoked, and data
 * assets are shared loads with no count. A reference turns false once its object is destroyed, so
 * the tests check destruction through the references they kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AssetsFixture.h"
#include "engine/scene/World.h"

namespace assets_tests {
namespace {

using Pooling = AssetsTest;

TEST_F(Pooling, HandsAReleasedInstanceOutAgainReparentedAndActiveWithoutMakingOrInjectingAnother) {
    SceneObject& first = t.Make("First");
    SceneObject& second = t.Make("Second");
    // First is the contract's own container; the later request passes Second, which overrides it
    // for that call.
    auto contract = Contract<SpawnContract>("Effects/Spark", &first.GetTransform());

    const Ref<SpawnObject> spark = Await(assets->GetAsset(contract));
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->GetTransform().Parent(), &first.GetTransform());
    EXPECT_EQ(spark->AssetGUID(), "Effects/Spark");
    EXPECT_EQ(contract->ReferencesCount(), 1);
    // The whole made object was injected, children included.
    EXPECT_EQ(spark->GetComponent<Injected>()->injections, 1);
    EXPECT_EQ(spark->Object().FindChild("Glow")->GetComponent<Injected>()->injections, 1);

    spark->Release();
    EXPECT_FALSE(spark->Object().ActiveSelf());
    // A release deactivates the instance but leaves it where it was; the move happens on the next
    // request.
    EXPECT_EQ(spark->GetTransform().Parent(), &first.GetTransform());
    EXPECT_EQ(addressables->PoolSize("Effects/Spark"), 1u);

    // Reused at once, under the container given this time.
    const engine::Task<Ref<SpawnObject>> again = assets->GetAsset(contract, &second.GetTransform());
    // Done without a step, since a pooled instance needs no loading.
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), spark);
    EXPECT_TRUE(spark->Object().ActiveSelf());
    EXPECT_EQ(spark->GetTransform().Parent(), &second.GetTransform());
    // The count covers instances that exist, idle or in use, so neither the release nor the reuse
    // changes it.
    EXPECT_EQ(contract->ReferencesCount(), 1);
    EXPECT_EQ(spark->GetComponent<Injected>()->injections, 1);
    EXPECT_EQ(addressables->PoolSize("Effects/Spark"), 0u);
}

TEST_F(Pooling, ReportsTheDownloadFractionFromTheFrameOfTheRequest) {
    std::vector<float> reports;
    // Holds a pointer, so a copy of this callable still writes into the test's vector.
    struct Listener {
        std::vector<float>* reports;
        void operator()(float fraction) const { reports->push_back(fraction); }
    };
    game::IAssetsService& service = container->Resolve<game::IAssetsService>();
    const auto task =
        service.GetAsset<SpawnObject>(Contract<SpawnContract>("Effects/Spark"), nullptr, Listener{&reports});
    // Checked before any step: the first report is made during the request itself.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], 0.0f);
    EXPECT_TRUE(Await(task));
    EXPECT_GE(reports.size(), 2u);
    // Completion is told by the task, and the fraction stays below 1 even in the last report.
    for (float fraction : reports) EXPECT_LT(fraction, 1.0f);
}

TEST_F(Pooling, RevokingWithThreeInUseAndOneIdleDestroysTheIdleOneThenEachAsItComesBack) {
    auto contract = Contract<SpawnContract>("Effects/Spark");
    std::vector<Ref<SpawnObject>> sparks;
    sparks.reserve(4);
    // Nothing is released in between, so the pool stays empty and the four requests make four
    // instances.
    for (int i = 0; i < 4; ++i) sparks.push_back(Await(assets->GetAsset(contract)));
    ASSERT_EQ(contract->ReferencesCount(), 4);
    sparks[3]->Release();

    assets->RevokeAsset(contract);
    EXPECT_FALSE(sparks[3]);
    EXPECT_EQ(contract->ReferencesCount(), 3);
    // The contract is queued once, not once for each of its three instances still out.
    EXPECT_EQ(addressables->QueueLength("Effects/Spark"), 1u);

    for (int i = 0; i < 3; ++i) {
        // Plain deactivation counts as coming back, just as Release does. With the contract
        // queued, the instance is destroyed at once instead of pooled, and the count goes 2, 1, 0.
        sparks[i]->Object().SetActive(false);
        EXPECT_FALSE(sparks[i]) << i;
        EXPECT_EQ(contract->ReferencesCount(), 2 - i);
    }
    // The last return takes the contract out of the queue.
    EXPECT_EQ(addressables->QueueLength("Effects/Spark"), 0u);
    EXPECT_EQ(addressables->PoolSize("Effects/Spark"), 0u);

    // The contract has left the queue: its next instance goes back to the pool again.
    const Ref<SpawnObject> next = Await(assets->GetAsset(contract));
    next->Release();
    EXPECT_TRUE(next);
    EXPECT_EQ(addressables->PoolSize("Effects/Spark"), 1u);
    EXPECT_EQ(contract->ReferencesCount(), 1);
}

TEST_F(Pooling, AReleaseReportedWhileTheInstanceIsStillPooledLeavesThePoolAsItIs) {
    auto contract = Contract<SpawnContract>("Effects/Spark");
    const Ref<SpawnObject> spark = Await(assets->GetAsset(contract));
    spark->Release();
    // Its activation on reuse reports release at once, while it is still in the pool.
    spark->GetComponent<Flicker>()->armed = true;
    // Flicker calls Release from within this request. Treating that as a normal return would
    // deactivate the instance being handed out, or put it in the pool a second time.
    const engine::Task<Ref<SpawnObject>> again = assets->GetAsset(contract);
    ASSERT_TRUE(again.IsDone());
    EXPECT_EQ(again.Result(), spark);
    EXPECT_TRUE(spark->Object().ActiveSelf());
    EXPECT_EQ(addressables->PoolSize("Effects/Spark"), 0u);
    EXPECT_EQ(contract->ReferencesCount(), 1);
}

TEST_F(Pooling, DropsAPooledInstanceThatDiedWithItsParentAndMakesANewOne) {
    engine::Scene& level = t.world.CreateScene("Level");
    SceneObject& holder = t.world.CreateObject("Holder", nullptr, &level);
    // Holder belongs to the level, so the released instance, which stays under it, dies when the
    // level is unloaded.
    auto contract = Contract<SpawnContract>("Effects/Spark", &holder.GetTransform());
    const Ref<SpawnObject> old = Await(assets->GetAsset(contract));
    old->Release();
    t.world.UnloadScene(level);
    ASSERT_FALSE(old);

    // Another container is passed because the contract's own, Holder, is gone with the level.
    const Ref<SpawnObject> fresh = Await(assets->GetAsset(contract, &t.Make("Here").GetTransform()));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->Object().ActiveInHierarchy());
    EXPECT_EQ(fresh->GetComponent<Injected>()->injections, 1);
    // The dead one no longer counts; the new one does.
    EXPECT_EQ(contract->ReferencesCount(), 1);
    EXPECT_EQ(addressables->PoolSize("Effects/Spark"), 0u);
}

TEST_F(Pooling, GivesBackWhatCannotBePooledWhenItsContractIsRevoked) {
    testing_support::LogCapture log;
    auto contract = Contract<MarkerContract>("Effects/Plain");
    const Ref<Marker> a = Await(assets->GetAsset(contract));
    const Ref<Marker> b = Await(assets->GetAsset(contract));
    ASSERT_TRUE(a && b);
    // Without pooling, a second request makes a second object.
    EXPECT_NE(a, b);
    EXPECT_EQ(contract->ReferencesCount(), 2);
    assets->RevokeAsset(contract);
    // Destroyed while still in use: no release will come to wait for, so the revocation ends them
    // directly.
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(contract->ReferencesCount(), 0);
    EXPECT_TRUE(log.Errors().empty());

    // One destroyed by someone else meanwhile.
    const Ref<Marker> c = Await(assets->GetAsset(contract));
    const Ref<Marker> d = Await(assets->GetAsset(contract));
    // The provider is not told of this, so it finds a dead entry on revoking: it logs that once,
    // still destroys d, and the count drops from 2 to 0.
    c->Object().Destroy();
    assets->RevokeAsset(contract);
    EXPECT_FALSE(d);
    EXPECT_EQ(log.CountErrors("Asset is Null. Memory leak."), 1);
    EXPECT_EQ(contract->ReferencesCount(), 0);

    // More counted than tracked: the list and the asset stay.
    const Ref<Marker> e = Await(assets->GetAsset(contract));
    // One instance is tracked but three are counted. The revocation takes off the one, 3 - 1 = 2,
    // and reports failure because the count has not reached zero.
    contract->SetReferencesCount(3);
    assets->RevokeAsset(contract);
    EXPECT_EQ(log.CountErrors("Release asset failed."), 1);
    EXPECT_EQ(contract->ReferencesCount(), 2);
    // One error from each of the last two cases, and none from the first.
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(Pooling, CopiesATemplateObjectAtOnceAndPoolsTheCopies) {
    SceneObject& prototype = t.Make("Prototype");
    auto& spawn = static_cast<SpawnObject&>(prototype.AddComponent(t.registry.Get<SpawnObject>()));
    prototype.AddComponent(t.registry.Get<Injected>());
    SceneObject& parent = t.Make("Parent");
    auto contract = std::make_shared<CopyContract>();
    contract->SetAssetObject(Ref(spawn));
    contract->SetAssetContainer(Ref(parent.GetTransform()));
    // A scene object has no asset name, so its instance id, written as text, serves as the pool
    // key.
    const std::string key = std::to_string(spawn.InstanceId());

    const engine::Task<Ref<SpawnObject>> made = assets->GetAsset(contract);
    // Copying needs no load, so the result is there without a step.
    ASSERT_TRUE(made.IsDone());
    const Ref<SpawnObject>& copy = made.Result();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), &spawn);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(copy->GetComponent<Injected>()->injections, 1);
    // Only the copy is injected; the prototype is left as it was.
    EXPECT_EQ(prototype.GetComponent<Injected>()->injections, 0);
    EXPECT_EQ(copy->AssetGUID(), key);
    EXPECT_EQ(contract->ObjectsCount(), 1);

    copy->Release();
    EXPECT_EQ(copies->PoolSize(key), 1u);
    EXPECT_EQ(assets->GetAsset(contract).Result(), copy);
    EXPECT_TRUE(copy->Object().ActiveSelf());

    // Revoked while in use: destroyed when it comes back.
    assets->RevokeAsset(contract);
    // The copy is in use, so the contract waits in the queue, as it does for addressable
    // instances.
    EXPECT_EQ(copies->QueueLength(key), 1u);
    copy->Release();
    EXPECT_FALSE(copy);
    // Revoking removes the copies and not the object they were made from.
    EXPECT_TRUE(prototype.IsAlive());
    EXPECT_EQ(contract->ObjectsCount(), 0);
}

TEST_F(Pooling, TwoRequestsForOneAssetInOneFrameShareOneLoad) {
    // Two separate contracts for one asset, so any sharing has to come from the provider and not
    // from the contract.
    auto first = Contract<ClipContract>("Sounds/Shot");
    auto second = Contract<ClipContract>("Sounds/Shot");
    const auto a = assets->GetAsset(first);
    const auto b = assets->GetAsset(second);
    // Read before either request is awaited, so the second has joined the first instead of
    // starting a load of its own.
    EXPECT_EQ(loads->Loads(), 1u);
    const Ref<Clip> clipA = Await(a);
    const Ref<Clip> clipB = Await(b);
    ASSERT_TRUE(clipA);
    EXPECT_EQ(clipA, clipB);
    EXPECT_FLOAT_EQ(clipA->_length, 0.25f);
    EXPECT_EQ(first->AssetObject(), second->AssetObject());
    // One parse in total shows that the file was not read again for the second contract.
    EXPECT_EQ(catalogue->FilesParsed(), 1u);
    // Nothing is counted for loads.
    EXPECT_EQ(first->ReferencesCount(), 0);

    assets->RevokeAsset(first);
    EXPECT_EQ(first->AssetObject(), nullptr);
    // A single revocation ends the shared load and unloads the asset from the catalogue, even
    // though another contract asked for it too.
    EXPECT_EQ(loads->Loads(), 0u);
    EXPECT_FALSE(catalogue->IsLoaded("Sounds/Shot"));
    // The other contract still holds what it was given.
    EXPECT_EQ(second->AssetObject().get(), clipB.Get());
}

}  // namespace
}  // namespace assets_tests
