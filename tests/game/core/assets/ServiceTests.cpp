/*
 * Checks how a contract finds the provider that serves it, and what happens when none does. The
 * service is built from a registry and an ordered list of providers; it picks one by the
 * contract's class or a base of it, then passes requests and revokes on to that provider. The fake
 * providers count those calls, so a test can tell which one was reached. A look-up with the same
 * order rule is tested alone on HandlerLookup with plain numbers, and the last test covers the
 * counts and the pooling flag of contracts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "AssetsFixture.h"
#include "game/core/app/HandlerLookup.h"
#include "game/core/assets/AssetsService.h"

namespace assets_tests {
namespace {

using game::AddressableContract;
using game::AddressableInstantiateContract;
using game::AssetsService;
using game::IAssetsProvider;

// A provider that hands out nothing and notes what it was asked.
template <class C>
class FakeProvider : public game::AssetsProvider<C> {
public:
    game::AssetResult ProvideAsset(std::shared_ptr<game::IAssetsContract>, const game::AssetType&,
                                   engine::Ref<engine::Transform>, game::AssetProgress) override {
        // The result returned below is complete at once and holds null, so a test can check IsDone
        // without stepping the world.
        ++provided;
        return game::AssetResult::FromResult(nullptr);
    }
    void ReleaseAsset(const std::shared_ptr<game::IAssetsContract>&) override { ++released; }
    int provided = 0;
    int released = 0;
};

class Service : public AssetsTest {
protected:
    Service() {
        // Both fakes enter the registry here, before a test body builds a service from that same
        // registry.
        engine::Register<FakeProvider<AddressableContract>, IAssetsProvider>(t.registry, "Tests.AddressableFake");
        engine::Register<FakeProvider<AddressableInstantiateContract>, IAssetsProvider>(t.registry,
                                                                                        "Tests.InstantiateFake");
    }

public:
    std::shared_ptr<FakeProvider<AddressableContract>> addressable =
        std::make_shared<FakeProvider<AddressableContract>>();
    std::shared_ptr<FakeProvider<AddressableInstantiateContract>> instantiate =
        std::make_shared<FakeProvider<AddressableInstantiateContract>>();
};

TEST_F(Service, FindsTheProviderOfAContractThroughItsBaseClassAndRemembersIt) {
    // loads is listed first, yet the spark goes to addressables: a provider whose class does not
    // match is passed over whatever its place.
    AssetsService service(t.registry, {loads, addressables});
    auto spark = Contract<SpawnContract>("Effects/Spark");
    EXPECT_EQ(service.ProviderFor(*spark), addressables.get());
    EXPECT_EQ(service.ProviderFor(*spark), addressables.get());
    EXPECT_EQ(service.ProviderFor(*Contract<ClipContract>("Sounds/Shot")), loads.get());
    // Nothing serves object contracts here: nothing, at once, and a revoke is ignored.
    auto copy = std::make_shared<CopyContract>();
    EXPECT_EQ(service.ProviderFor(*copy), nullptr);
    const auto none = service.GetAsset<SpawnObject>(copy);
    ASSERT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Result());
    service.RevokeAsset(copy);
}

TEST_F(Service, GivesAContractOfTwoServedClassesToTheOneListedFirst) {
    struct Case {
        std::vector<std::shared_ptr<IAssetsProvider>> providers;
        IAssetsProvider* expected;
    };
    // SpawnContract matches both fakes, so swapping their order must swap the winner.
    const std::vector<Case> cases = {{{addressable, instantiate}, addressable.get()},
                                     {{instantiate, addressable}, instantiate.get()}};
    for (const Case& c : cases) {
        AssetsService service(t.registry, c.providers);
        auto spark = Contract<SpawnContract>("Effects/Spark");
        EXPECT_EQ(service.ProviderFor(*spark), c.expected);
        EXPECT_TRUE(service.GetAsset<SpawnObject>(spark).IsDone());
        service.RevokeAsset(spark);
    }
    // The fakes belong to the fixture and keep counting through both rounds, with one request and
    // one revoke per round. The sum gives 2 requests, and a release count of 1 on each shows that
    // each fake served one round.
    EXPECT_EQ(addressable->provided + instantiate->provided, 2);
    EXPECT_EQ(addressable->released, 1);
    EXPECT_EQ(instantiate->released, 1);
}

TEST_F(Service, RefusesTwoProvidersOfOneClassAndARequestWithoutAContract) {
    auto another = std::make_shared<FakeProvider<AddressableInstantiateContract>>();
    // loads stands between the two providers of one class, so the duplicate is found even when it
    // is not a neighbour.
    EXPECT_THROW(AssetsService(t.registry, {instantiate, loads, another}), std::invalid_argument);

    AssetsService service(t.registry, {addressables});
    testing_support::LogCapture log;
    // A null contract does not throw here: the error travels in the returned task. RevokeAsset
    // below throws to its caller instead.
    const auto failed = service.GetAsset<SpawnObject>(nullptr);
    t.Step();
    ASSERT_TRUE(failed.IsDone());
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::invalid_argument);
    EXPECT_THROW(service.RevokeAsset(nullptr), std::invalid_argument);
    // Nobody waited for the request: its error is one log line.
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(HandlerLookup, TakesTheExactClassElseTheFirstAddedBaseAndRemembersOnlyWhatItFound) {
    engine::ClassRegistry registry;
    struct Price {
        virtual ~Price() = default;
    };
    struct TokenPrice : Price {};
    struct ItemPrice : Price {};
    struct RareItemPrice : ItemPrice {};
    struct Reward {
        virtual ~Reward() = default;
    };
    const auto& price = registry.Add<Price>("Tests.Price");
    const auto& token = registry.Add<TokenPrice, Price>("Tests.TokenPrice");
    const auto& item = registry.Add<ItemPrice, Price>("Tests.ItemPrice");
    // The second template argument names the direct base, so RareItemPrice reaches Price through
    // ItemPrice.
    const auto& rare = registry.Add<RareItemPrice, ItemPrice>("Tests.RareItemPrice");
    const auto& reward = registry.Add<Reward>("Tests.Reward");

    game::HandlerLookup<int> lookup;
    EXPECT_TRUE(lookup.Add(token, 1));
    EXPECT_TRUE(lookup.Add(price, 2));
    EXPECT_TRUE(lookup.Add(item, 3));
    // The second handler for item is refused and the first one stays: Find(item) below still gives
    // 3.
    EXPECT_FALSE(lookup.Add(item, 4));
    EXPECT_EQ(*lookup.Find(token), 1);
    // ItemPrice is exact; RareItemPrice derives from Price (added before ItemPrice) and from ItemPrice.
    EXPECT_EQ(*lookup.Find(item), 3);
    EXPECT_EQ(*lookup.Find(rare), 2);
    // Three handlers were added, and the answer found for rare is kept as a fourth entry. Asking
    // again leaves the size at 4.
    EXPECT_EQ(lookup.Size(), 4u);
    EXPECT_EQ(*lookup.Find(rare), 2);
    EXPECT_EQ(lookup.Size(), 4u);
    // A miss gives null and is not kept, so the size does not grow to 5.
    EXPECT_EQ(lookup.Find(reward), nullptr);
    EXPECT_EQ(lookup.Size(), 4u);
}

TEST(AssetContracts, StoreANegativeCountAsZero) {
    SpawnContract spawn;
    spawn.SetReferencesCount(-3);
    EXPECT_EQ(spawn.ReferencesCount(), 0);
    CopyContract copy;
    copy.SetObjectsCount(-1);
    EXPECT_EQ(copy.ObjectsCount(), 0);
    EXPECT_TRUE(spawn.IsPoolable());
    EXPECT_FALSE(MarkerContract().IsPoolable());
}

}  // namespace
}  // namespace assets_tests
