/*
 * Exercises the condition tree behind quests: counters that follow registered tokens, And and Or
 * nodes above them, and the announcement each makes when satisfied. The fixture starts a real
 * tokens manager with two tokens, and tests drive the tree through RegisterToken or by setting
 * values by hand. Watch must come before Initialize or any value change, because an announcement
 * is only recorded from the moment of subscribing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/progression/StoreFixture.h"
#include "game/progression/economy/TokensManager.h"
#include "game/progression/quests/Conditions.h"

namespace {

using game::AndCondition;
using game::Condition;
using game::OrCondition;
using game::QuestCompletedCondition;
using game::TokensManager;

// A value condition set by hand.
class AtLeast : public game::BiggerOrEqualCondition<int> {
public:
    explicit AtLeast(int satisfying) { _satisfyingValue = satisfying; }
    // Only the satisfying value goes into the copy; its current value and activity start afresh.
    std::shared_ptr<Condition> CopyInstance() const override { return std::make_shared<AtLeast>(_satisfyingValue); }
};

class ConditionsTest : public progression_testing::StoreTest {
protected:
    ConditionsTest() {
        config->SetTokensDatabaseKey("Tokens");
        for (const char* id : {"First", "Second"}) config->AddToken(std::make_shared<game::Token>(id));
        auto installer = std::make_shared<game::TokensManagerInstaller>();
        installer->_tokensConfig = config;
        Start({installer});
    }
    TokensManager& Tokens() { return Get<TokensManager>(); }
    // Notes each announcement with the name given.
    void Watch(Condition& condition, std::string name) {
        // Announced finds the name by address, so a watched condition has to stay in place for as
        // long as it can announce.
        names.emplace_back(&condition, std::move(name));
        condition.OnSatisfied().Subscribe(this, &ConditionsTest::Announced);
    }
    void Announced(Condition& condition) {
        for (const auto& [watched, name] : names)
            if (watched == &condition) announced.push_back(name);
    }
    std::shared_ptr<QuestCompletedCondition> Counter(const std::string& token, int satisfying = 1) {
        auto condition = std::make_shared<QuestCompletedCondition>(token, satisfying);
        // The counter is made by hand and not by the container, so its dependencies are injected
        // here, before a test initializes it.
        container->Inject(*condition);
        return condition;
    }

public:
    std::shared_ptr<game::TokensConfig> config = std::make_shared<game::TokensConfig>();
    std::vector<std::pair<Condition*, std::string>> names;
    std::vector<std::string> announced;
};

TEST_F(ConditionsTest, AnAndOverTwoTokenCountersIsSatisfiedOnceBothAreAndThenStopsListening) {
    auto first = Counter("First");
    auto second = Counter("Second");
    AndCondition both({first, second});
    Watch(both, "and");
    Watch(*first, "first");
    // Initializing the root also activates the counters below it, which a counter initialized on
    // its own does not get.
    both.Initialize();
    EXPECT_TRUE(first->IsActive());
    EXPECT_TRUE(both.Initialized());

    Tokens().RegisterToken("First", 1);
    EXPECT_EQ(announced, (std::vector<std::string>{"first"}));
    EXPECT_FALSE(first->IsActive());     // satisfied, it keeps its value while inactive
    Tokens().RegisterToken("First", 1);  // lost: it no longer listens
    EXPECT_EQ(first->GetCurrentValue(), 1);

    Tokens().RegisterToken("Second", 1);
    EXPECT_EQ(announced, (std::vector<std::string>{"first", "and"}));
    EXPECT_TRUE(both.WasSatisfied());
    EXPECT_FALSE(both.IsActive());
    EXPECT_FALSE(second->IsActive());
    Tokens().RegisterToken("Second", 1);
    // Once satisfied, neither another token nor an explicit check brings a second announcement, so
    // the list stays at two.
    both.CheckSatisfying();
    EXPECT_EQ(announced.size(), 2u);
}

TEST_F(ConditionsTest, NodesWithoutChildrenAreNeverSatisfiedAndDeactivatingANodeReachesEveryDescendant) {
    AndCondition noneAnd;
    OrCondition noneOr;
    Watch(noneAnd, "and");
    Watch(noneOr, "or");
    // A plain "all children hold" would be true for an empty And; here a node needs at least one
    // child to be satisfied.
    noneAnd.Initialize();
    noneOr.Initialize();
    noneOr.CheckSatisfying();
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(noneOr.IsSatisfying());

    auto leaf = std::make_shared<AtLeast>(1);
    auto inner = std::make_shared<OrCondition>(std::vector<std::shared_ptr<Condition>>{leaf});
    AndCondition outer({inner});
    outer.Initialize();
    EXPECT_TRUE(leaf->IsActive());
    // The order passes through the inner Or down to the leaf, two levels below.
    outer.SetActive(false);
    EXPECT_FALSE(inner->IsActive());
    EXPECT_FALSE(leaf->IsActive());
    leaf->SetCurrentValue(5);  // inactive: the value is lost, not deferred
    EXPECT_EQ(leaf->GetCurrentValue(), 0);
}

TEST_F(ConditionsTest, ARepeatableConditionAnnouncesEachTimeAndAnotherOnlyOnce) {
    AtLeast repeatable(2);
    repeatable.SetRepeatable(true);
    AtLeast once(2);
    Watch(repeatable, "repeatable");
    Watch(once, "once");
    repeatable.Initialize();
    once.Initialize();
    // With a satisfying value of 2, the value 1 announces nothing, 2 announces both in the order
    // they are set, and 3 announces only the repeatable one, which has stayed active.
    for (int value : {1, 2, 3}) {
        repeatable.SetCurrentValue(value);
        once.SetCurrentValue(value);
    }
    EXPECT_EQ(announced, (std::vector<std::string>{"repeatable", "once", "repeatable"}));
    EXPECT_TRUE(repeatable.IsActive());
    EXPECT_FALSE(once.IsActive());

    // Reloaded as satisfied, a one-time condition stays inactive.
    once.Initialize();
    EXPECT_FALSE(once.IsActive());
}

TEST_F(ConditionsTest, ATokenCounterAddsTheAmountOfItsOwnTokenOnlyWhileActive) {
    auto counter = Counter("First");
    Watch(*counter, "first");
    counter->Initialize();  // it only listens: at the top of a quest its stored activity stands
    Tokens().RegisterToken("First", 3);
    EXPECT_EQ(counter->GetCurrentValue(), 0);

    // The three tokens registered while inactive are not made up for: counting begins at 0, skips
    // the four of the other token and goes straight to 3, which meets the satisfying value of 1
    // with a single announcement.
    counter->SetActive(true);
    Tokens().RegisterToken("Second", 4);
    EXPECT_EQ(counter->GetCurrentValue(), 0);
    Tokens().RegisterToken("First", 3);
    EXPECT_EQ(counter->GetCurrentValue(), 3);
    EXPECT_EQ(announced, (std::vector<std::string>{"first"}));
}

TEST_F(ConditionsTest, ACopyIsIndependentAndKeepsItsSatisfyingValue) {
    auto authored = std::make_shared<QuestCompletedCondition>("First", 3);
    AndCondition tree({authored});
    const std::shared_ptr<Condition> copy = tree.CopyInstance();
    // Injecting the root of the copy is enough for the counter inside it to hear tokens; the
    // authored tree is never injected or initialized.
    container->Inject(*copy);
    auto& copied = static_cast<AndCondition&>(*copy);
    // The static casts depend on the copy keeping the class of each node and the order of its
    // children.
    auto& counter = static_cast<QuestCompletedCondition&>(*copied.Conditions().at(0));
    EXPECT_NE(&counter, authored.get());
    EXPECT_EQ(counter.SatisfyingValue(), 3);

    Watch(copied, "copy");
    copied.Initialize();
    Tokens().RegisterToken("First", 1);
    Tokens().RegisterToken("First", 1);
    EXPECT_TRUE(announced.empty());  // a quest for three tokens does not finish at one
    Tokens().RegisterToken("First", 1);
    EXPECT_EQ(announced, (std::vector<std::string>{"copy"}));
    EXPECT_FALSE(authored->WasSatisfied());
    EXPECT_EQ(authored->GetCurrentValue(), 0);
    EXPECT_FALSE(tree.Initialized());
}

}  // namespace
