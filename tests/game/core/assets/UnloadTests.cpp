#include <gtest/gtest.h>

#include <memory>

#include "AssetsFixture.h"
#include "engine/scene/World.h"

namespace assets_tests {
namespace {

// Asks for a spark under its own object and notes in `got` whether its flow went on after the request.
struct Requester : engine::Component {
    engine::Task<> Spawn(game::AssetsManager* assets, std::shared_ptr<SpawnContract> contract,
                         std::shared_ptr<int> got) {
        const Ref<SpawnObject> spark = co_await assets->GetAsset(contract, &GetTransform());
        ++*got;
    }
};

using Unloading = AssetsTest;

TEST_F(Unloading, ASceneUnloadedWhileItsInstantiationIsPendingGetsNothingMadeAndNoCallBack) {
    engine::Scene& level = t.world.CreateScene("Level");
    SceneObject& holder = t.world.CreateObject("Holder", nullptr, &level);
    auto& requester = holder.AddComponent<Requester>();
    // An ember already made in the level, its switch-off pending.
    auto embers = Contract<SpawnContract>("Effects/Ember", &holder.GetTransform());
    const Ref<SpawnObject> ember = Await(assets->GetAsset(embers));
    ASSERT_TRUE(ember);
    const std::size_t outside = t.world.LiveObjects() - 2;  // the holder and the ember

    auto contract = Contract<SpawnContract>("Effects/Spark");
    Await(assets->GetAsset(contract, &t.Make("Warm-up").GetTransform()));  // parsed: made in the next frame
    auto got = std::make_shared<int>(0);
    requester.Spawn(assets, contract, got);
    const engine::Task<Ref<SpawnObject>> direct = assets->GetAsset(contract, &holder.GetTransform());
    t.world.UnloadScene(level);
    t.Run(1000);

    EXPECT_EQ(*got, 0);
    EXPECT_TRUE(direct.IsFaulted());
    EXPECT_THROW(direct.Result(), engine::FlowCancelled);
    EXPECT_EQ(t.world.LiveObjects(), outside + 3);  // and the warm-up spark with its glow
    EXPECT_EQ(contract->ReferencesCount(), 1);
    // The ember died with the level in its pool; the pool drops it when it meets it.
    EXPECT_EQ(embers->ReferencesCount(), 1);
    const Ref<SpawnObject> next = Await(assets->GetAsset(embers, &t.Make("Elsewhere").GetTransform()));
    EXPECT_TRUE(next);
    EXPECT_EQ(embers->ReferencesCount(), 1);
}

TEST_F(Unloading, ARootContainerEndedWhileAnInstantiationIsPendingLeavesNoStrayObject) {
    const std::size_t before = t.world.LiveObjects();
    auto contract = Contract<SpawnContract>("Effects/Spark");
    const engine::Task<Ref<SpawnObject>> pending = assets->GetAsset(contract);
    t.Step();
    container.reset();
    addressables.reset();
    installer.Providers().clear();
    t.Step(5);
    EXPECT_TRUE(pending.IsFaulted());
    EXPECT_EQ(t.world.LiveObjects(), before);
    EXPECT_EQ(contract->ReferencesCount(), 0);
}

}  // namespace
}  // namespace assets_tests
