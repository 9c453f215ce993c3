/*
 * Runs quests together with the tokens, the inventory and the application events they depend on,
 * and checks activation, completion, rewards and saving. Registered tokens drive everything: they
 * feed the conditions, a completed quest pays items and further tokens, and those tokens can
 * activate the next quest. Raising quit makes the manager save the state of its quests, so a
 * restart test raises quit, stops and starts again over the same configs and records. The managers
 * are looked up anew after each start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/app/ApplicationEvents.h"
#include "game/progression/ProgressionData.h"
#include "game/progression/StoreFixture.h"
#include "game/progression/economy/TokensManager.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/items/ItemsManager.h"
#include "game/progression/quests/QuestsManager.h"

namespace {

using game::AndCondition;
using game::Condition;
using game::QuestsManager;
using game::TokensManager;
using progression_testing::Counting;
using progression_testing::InitialItem;
using progression_testing::ItemRecord;
using progression_testing::QuestRecord;

// The application's quit and pause, heard by a provider on a scene object of the test.
class EventsInstaller : public engine::IInstaller {
public:
    // The fixture makes the provider once and passes the same one to each start, so quit events
    // reach whichever events manager is current.
    explicit EventsInstaller(game::ApplicationEventsProvider& provider) : _provider(&provider) {}
    void Install(engine::ContainerBuilder& builder) override {
        builder.RegisterEntryPoint<game::ApplicationEventsManager>().WithParameter("applicationEventsProvider",
                                                                                   _provider);
    }

private:
    engine::Ref<game::ApplicationEventsProvider> _provider;
};

// A fragment without braces, to which the tests add the opening brace, the quests and the closing
// brace.
constexpr const char* QuestsType = R"("$type":"Map[Implementations.Quests.Quest]")";

class QuestsTest : public progression_testing::StoreTest {
protected:
    QuestsTest() {
        items->ItemsDatas() = {ItemRecord("Money"), ItemRecord("RailGun")};
        inventory->SetInventoryDatabaseKey("Inventory");
        // The starting 10 money is the base of the later sums: a reward of 100 makes 110.
        inventory->InitialItems() = {InitialItem("Money", 10)};
        tokens->SetTokensDatabaseKey("Tokens");
        // These are the tokens the quests below wait for or pay out.
        for (const char* id : {"Start", "Won", "FirstDone", "SecondDone"})
            tokens->AddToken(std::make_shared<game::Token>(id));
        quests->SetQuestsDatabaseKey("Quests");
        // The provider lives on a scene object created here, outside any start, so it outlasts
        // Stop and the next StartQuests. AddComponent returns a more general type, hence the cast.
        provider = &static_cast<game::ApplicationEventsProvider&>(
            t.Make("Events").AddComponent(t.registry.Get<game::ApplicationEventsProvider>()));
    }
    // All five installers go into one start, because a quest reward reaches both the inventory and
    // the tokens. The configs are shared, so quests edited between two starts take effect in the
    // second.
    QuestsManager& StartQuests() {
        auto itemsInstaller = std::make_shared<game::ItemsManagerInstaller>();
        itemsInstaller->_itemsConfig = items;
        auto inventoryInstaller = std::make_shared<game::InventoryManagerInstaller>();
        inventoryInstaller->_inventoryConfig = inventory;
        auto tokensInstaller = std::make_shared<game::TokensManagerInstaller>();
        tokensInstaller->_tokensConfig = tokens;
        auto questsInstaller = std::make_shared<game::QuestsManagerInstaller>();
        questsInstaller->_questsConfig = quests;
        Start({std::make_shared<EventsInstaller>(*provider), itemsInstaller, inventoryInstaller, tokensInstaller,
               questsInstaller});
        return Get<QuestsManager>();
    }
    // Looks the manager up on each call, so after a restart it reaches the new one; a reference
    // kept from before would not.
    TokensManager& Tokens() { return Get<TokensManager>(); }
    // Relies on the inventory owning "Money", which the initial items ensure on a first start.
    std::int32_t Money() { return Get<game::InventoryManager>().GetItem("Money")->AmountValue(); }
    // The two-quest chain: the first starts on "Start" and ends on a win, paying "FirstDone" and 100 money; the
    // second starts on "FirstDone" and ends after two more wins, paying "SecondDone" and a rail gun.
    void Chain() {
        // The order matters to the test that removes the last quest: "Second" must stay at the
        // end. Its counter is inactive and sits inside an AndCondition, unlike the counter of
        // "First", which is active at the top.
        quests->QuestDatas() = {
            QuestRecord("First", Counting("Start"), Counting("Won"), {"FirstDone"}, {{"Money", 100}}),
            QuestRecord(
                "Second", Counting("FirstDone"),
                std::make_shared<AndCondition>(std::vector<std::shared_ptr<Condition>>{Counting("Won", 2, false)}),
                {"SecondDone"}, {{"RailGun", 1}})};
    }

public:
    std::shared_ptr<game::ItemsConfig> items = std::make_shared<game::ItemsConfig>();
    std::shared_ptr<game::InventoryConfig> inventory = std::make_shared<game::InventoryConfig>();
    std::shared_ptr<game::TokensConfig> tokens = std::make_shared<game::TokensConfig>();
    std::shared_ptr<game::QuestsConfig> quests = std::make_shared<game::QuestsConfig>();
    game::ApplicationEventsProvider* provider = nullptr;
};

TEST_F(QuestsTest, TheFirstStartSavesAnEmptyRecordAndQuittingSavesEveryQuestInItsForm) {
    quests->QuestDatas() = {
        QuestRecord("First", Counting("Start"),
                    std::make_shared<AndCondition>(std::vector<std::shared_ptr<Condition>>{Counting("Won", 1, false)}),
                    {}, {{"Money", 100}})};
    StartQuests();
    // One quest is configured, yet the first record names none; its state is only written at the
    // quit below.
    EXPECT_EQ(Record("Quests"), "{" + std::string(QuestsType) + "}");

    t.world.RaiseQuit();
    // The template has two gaps: the first takes a bare true or false, the second a token id
    // inside quotes.
    const std::string counter =
        R"({"$type":"Implementations.Quests.QuestCompletedCondition, GameLogic","_isRepeatable":false,)"
        R"("_wasSatisfied":false,"_isActive":%s,"_satisfyingValue":1,"_currentValue":0,"_questTokenId":"%s"})";
    // Each search finds the first gap still open, so the active flag must be filled in before the
    // token.
    auto Counter = [&](const char* active, const char* token) {
        std::string text = counter;
        text.replace(text.find("%s"), 2, active);
        text.replace(text.find("%s"), 2, token);
        return text;
    };
    // No token was registered, so the flags and counts are those of the configured data. The
    // activation counter is active because that is the default of Counting, while the group and
    // its inner counter are not. All four attributes stand under the statics tag.
    EXPECT_EQ(
        Record("Quests"),
        "{" + std::string(QuestsType) +
            R"(,"First":{"$type":"Implementations.Quests.Quest, GameLogic","_isActivated":false,"_isCompleted":false,)"
            R"("_attributes":{"$type":"List[Pair[Implementations.Fundamentals.ITag,)"
            R"(List[Implementations.Fundamentals.IAttribute]]]","$values":[{"Key":{"$type":)"
            R"("Implementations.Fundamentals.StaticsTag, GameLogic"},"Value":{"$type":)"
            R"("List[Implementations.Fundamentals.IAttribute]","$values":[)"
            R"({"$type":"Implementations.Fundamentals.IdAttribute, GameLogic","_value":"First"},)"
            R"({"$type":"Implementations.Quests.ActivateConditionAttribute, GameLogic","_value":)" +
            Counter("true", "Start") +
            R"(},{"$type":"Implementations.Quests.CompleteConditionAttribute, GameLogic","_value":)"
            R"({"$type":"Implementations.Quests.AndCondition, GameLogic","_isRepeatable":false,"_wasSatisfied":false,)"
            R"("_isActive":false,"_conditions":{"$type":"List[Implementations.Quests.Condition]","$values":[)" +
            Counter("false", "Won") +
            R"(]},"_initialized":false}},{"$type":"Implementations.Fundamentals.RewardAttribute, GameLogic",)"
            R"("_tokensRewards":{"$type":"List[string]","$values":[]},"_itemsRewards":{"$type":)"
            R"("List[Implementations.Items.ItemParameters]","$values":[{"$type":)"
            R"("Implementations.Items.ItemParameters, GameLogic","_id":"Money","_amount":100}]}}]}}]}}})");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(QuestsTest, AChainOfQuestsActivatesCompletesAndPaysEachRewardOnceAcrossRestarts) {
    Chain();
    QuestsManager& manager = StartQuests();
    std::vector<std::string> heard;
    struct Listener {
        std::vector<std::string>* heard;
        void Activated(const std::string& id) { heard->push_back("activated " + id); }
        void Completed(const std::string& id) { heard->push_back("completed " + id); }
    } listener{&heard};
    // Only this first manager is listened to, so the list holds nothing from the later starts.
    manager.OnQuestActivated().Subscribe(&listener, &Listener::Activated);
    manager.OnQuestCompleted().Subscribe(&listener, &Listener::Completed);

    Tokens().RegisterToken("Won", 1);  // the first quest is not active yet: this win does not count
    EXPECT_FALSE(manager.GetQuest("First")->IsActivated());
    Tokens().RegisterToken("Start", 1);
    EXPECT_TRUE(manager.GetQuest("First")->IsActivated());
    // This single call sets off the whole chain: "First" completes, pays 100 money and
    // "FirstDone", and that token activates "Second" before the call returns.
    Tokens().RegisterToken("Won", 1);
    // The first completes, pays, and its token activates the second inside the same step.
    EXPECT_TRUE(manager.GetQuest("First")->IsCompleted());
    EXPECT_TRUE(manager.GetQuest("Second")->IsActivated());
    // 10 from the start plus the reward of 100.
    EXPECT_EQ(Money(), 110);
    EXPECT_EQ(Tokens().GetTokenAmount("FirstDone"), 1);
    // The win that completed "First" does not count for "Second", which was activated only
    // afterwards. This one brings its counter to 1 of 2, so no completion is heard.
    Tokens().RegisterToken("Won", 1);  // one of the two wins the second quest waits for
    EXPECT_EQ(heard, (std::vector<std::string>{"activated First", "completed First", "activated Second"}));

    // Quit and start again: each quest resumes where it was, and nothing is paid again.
    t.world.RaiseQuit();
    // Quit comes before Stop so that the counter standing at 1 is in the record when the next
    // start reads it.
    Stop();
    QuestsManager& again = StartQuests();
    EXPECT_TRUE(again.GetQuest("First")->IsCompleted());
    EXPECT_TRUE(again.GetQuest("Second")->IsActivated());
    EXPECT_FALSE(again.GetQuest("Second")->IsCompleted());
    // The money comes from the saved inventory; seeding again would show 10, and paying again 210.
    EXPECT_EQ(Money(), 110);
    // One win is enough, because the restored count of 1 becomes 2. Had the count been lost, the
    // quest would still be open.
    Tokens().RegisterToken("Won", 1);
    EXPECT_TRUE(again.GetQuest("Second")->IsCompleted());
    EXPECT_EQ(Get<game::InventoryManager>().GetItem("RailGun")->AmountValue(), 1);
    EXPECT_EQ(Tokens().GetTokenAmount("SecondDone"), 1);

    t.world.RaiseQuit();
    Stop();
    QuestsManager& third = StartQuests();
    // The tokens that once moved both quests are registered again, with wins to spare. Completed
    // quests ignore them, so money, rail gun and "FirstDone" keep their amounts.
    Tokens().RegisterToken("Start", 1);
    Tokens().RegisterToken("Won", 3);
    EXPECT_EQ(Money(), 110);
    EXPECT_EQ(Get<game::InventoryManager>().GetItem("RailGun")->AmountValue(), 1);
    EXPECT_EQ(Tokens().GetTokenAmount("FirstDone"), 1);
    EXPECT_TRUE(third.GetQuest("Second")->IsCompleted());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(QuestsTest, AQuestWaitsForItsLastActivationConditionAndNeverMovesOnWithoutOne) {
    auto twice = QuestRecord("Twice", Counting("Start"), Counting("Won"));
    // QuestRecord already added a condition on "Start", and this adds a second attribute of the
    // same type. Both have to be met, so "Start" alone leaves the quest inactive.
    twice->AddAttribute<game::StaticsTag, game::ActivateConditionAttribute>(
        nullptr, std::make_shared<game::ActivateConditionAttribute>(Counting("FirstDone")));
    // Its condition is met by "Start" like the others, so only the lack of an id keeps it out.
    auto withoutId = std::make_shared<game::QuestData>();
    withoutId->AddAttribute<game::StaticsTag, game::ActivateConditionAttribute>(
        nullptr, std::make_shared<game::ActivateConditionAttribute>(Counting("Start")));
    quests->QuestDatas() = {twice, QuestRecord("Idle", nullptr, Counting("Won")),
                            QuestRecord("Open", Counting("Start"), nullptr), withoutId};
    QuestsManager& manager = StartQuests();
    EXPECT_EQ(manager.Quests().size(), 3u);  // one without an id is never built

    Tokens().RegisterToken("Start", 1);
    // "Start" meets one of the two conditions here, but the only one of "Open".
    EXPECT_FALSE(manager.GetQuest("Twice")->IsActivated());
    EXPECT_TRUE(manager.GetQuest("Open")->IsActivated());
    Tokens().RegisterToken("FirstDone", 1);
    EXPECT_TRUE(manager.GetQuest("Twice")->IsActivated());
    // No quit has been raised, so the activation itself must have saved this. Key and flag are
    // searched as one text, so the flag of another quest cannot satisfy the check.
    EXPECT_NE(
        Record("Quests").find(R"("Twice":{"$type":"Implementations.Quests.Quest, GameLogic","_isActivated":true)"),
        std::string::npos);

    // "Won" is also what "Idle" waits for to complete, yet without an activation condition it does
    // not move at all.
    Tokens().RegisterToken("Won", 1);
    EXPECT_TRUE(manager.GetQuest("Twice")->IsCompleted());
    EXPECT_FALSE(manager.GetQuest("Idle")->IsActivated());  // no activation condition: it never starts
    EXPECT_FALSE(manager.GetQuest("Open")->IsCompleted());  // no completion condition: it never ends
}

TEST_F(QuestsTest, ATokenListedTwiceInARewardIsRegisteredTwice) {
    quests->QuestDatas() = {QuestRecord("Double", Counting("Start"), Counting("Won"), {"FirstDone", "FirstDone"})};
    StartQuests();
    Tokens().RegisterToken("Start", 1);
    Tokens().RegisterToken("Won", 1);
    // Each listing counts: two entries of the same token give an amount of 2, not 1.
    EXPECT_EQ(Tokens().GetTokenAmount("FirstDone"), 2);
}

TEST_F(QuestsTest, AQuestThatLeavesTheConfigurationIsDroppedFromTheNextRecord) {
    Chain();
    StartQuests();
    t.world.RaiseQuit();
    // The search includes the colon, so it matches the quest's key in the map and not its id value
    // or the token "SecondDone".
    EXPECT_NE(Record("Quests").find(R"("Second":)"), std::string::npos);

    // "Second" is the last quest in the chain, so this removes it and keeps "First".
    quests->QuestDatas().pop_back();
    QuestsManager& again = StartQuests();
    // A quest is built from the configuration, so a saved entry alone does not bring it back, and
    // looking it up gives null.
    EXPECT_EQ(again.GetQuest("Second"), nullptr);
    // The quit writes the record from the quests that exist now, and this is what drops the old
    // entry.
    t.world.RaiseQuit();
    EXPECT_EQ(Record("Quests").find(R"("Second":)"), std::string::npos);
    EXPECT_NE(Record("Quests").find(R"("First":)"), std::string::npos);
}

}  // namespace
