// The progression stores as the game runs them: built by the root scope from a content folder that the test writes,
// saving into real files, and read back by a second start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineClasses.h"
#include "engine/base/Files.h"
#include "engine/cameras/CameraRig.h"
#include "engine/content/AssetCatalogue.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/ProgramSettings.h"
#include "game/Registration.h"
#include "game/combat/devices/Characters.h"
#include "game/core/app/GameScope.h"
#include "game/progression/ProgressionData.h"
#include "game/progression/economy/PurchasesService.h"
#include "game/progression/economy/RewardPartController.h"
#include "game/progression/economy/Rewards.h"
#include "game/progression/economy/TokensManager.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/InventoryManager.h"
#include "game/progression/levels/LevelsManager.h"
#include "game/progression/quests/QuestsManager.h"
#include "support/LogCapture.h"
#include "support/ShippedContent.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using progression_testing::ItemText;

// The content folder of these tests: three items, a start with money, the cannon and the light armour, two upgrade
// roads, two levels (the second grants the machine gun in the workshop), four tokens and a chain of two quests.
const std::map<std::string, std::string> Content = {
    {"Items/Money.asset.json",
     R"({"$type": "ItemData", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "Money"}]}})"},
    {"Items/Cannon.asset.json",
     R"({"$type": "ItemData", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "Cannon"}]}})"},
    {"Items/MachineGun.asset.json",
     R"({"$type": "ItemData", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "MachineGun"}]}})"},
    {"Items/BodyLight.asset.json",
     R"({"$type": "ItemData", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "BodyLight"}]}})"},
    {"Configs/Items.asset.json",
     R"({"$type": "ItemsConfig", "_itemsDatas": ["Items/Money", "Items/Cannon", "Items/MachineGun", "Items/BodyLight"]})"},
    {"Configs/Inventory.asset.json", R"({"$type": "InventoryConfig", "_inventoryDatabaseKey": "Inventory",
      "_initialItems": [
        {"$type": "Item", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "Money"}],
                                          "DynamicsTag": [{"$type": "AmountAttribute", "_value": 150}]}},
        {"$type": "Item", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "Cannon"}],
                                          "DynamicsTag": [{"$type": "AmountAttribute", "_value": 1}]}},
        {"$type": "Item", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "BodyLight"}],
                                          "DynamicsTag": [{"$type": "AmountAttribute", "_value": 1}]}}]})"},
    {"Configs/Upgrades.asset.json", R"({"$type": "UpgradeConfig", "_upgradeDatabaseKey": "Upgrades",
      "_startingUpgrades": {"Cannon": "Cannon1", "BodyLight": "BodyLight1"},
      "_upgradeDatas": {
        "Cannon": [
          {"$type": "UpgradeData", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "Cannon1"}]}},
          {"$type": "UpgradeData", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "Cannon2"},
            {"$type": "PriceAttribute", "_price": {"$type": "ItemPrice", "_itemDataId": "Money", "_amount": 100}}],
            "ParametersTag": [{"$type": "DamageAttribute", "_value": 30}]}}],
        "BodyLight": [
          {"$type": "UpgradeData", "_attributes": {"StaticsTag": [{"$type": "IdAttribute", "_value": "BodyLight1"}]}}]}})"},
    {"Levels/One.asset.json", R"({"$type": "LevelData", "_name": "One"})"},
    {"Levels/Two.asset.json", R"({"$type": "LevelData", "_name": "Two"})"},
    {"Configs/Levels.asset.json", R"({"$type": "LevelsConfig", "_levelsDatabaseKey": "Levels",
      "_basicsLevelsDatas": {"1": "Levels/One", "2": "Levels/Two"}, "_loopsLevelsDatas": {"1": "Levels/Two"}})"},
    {"Tokens/Start.asset.json", R"({"$type": "Token", "_id": "Start"})"},
    {"Tokens/Won.asset.json", R"({"$type": "Token", "_id": "Won"})"},
    {"Configs/Tokens.asset.json", R"({"$type": "TokensConfig", "_tokensDatabaseKey": "Tokens",
      "_tokens": ["Tokens/Start", "Tokens/Won", {"$type": "Token", "_id": "FirstDone"},
                  {"$type": "Token", "_id": "SecondDone"}]})"},
    {"Quests/First.asset.json", R"({"$type": "QuestData", "_attributes": {"StaticsTag": [
      {"$type": "IdAttribute", "_value": "First"},
      {"$type": "ActivateConditionAttribute", "_value": {"$type": "QuestCompletedCondition", "_isActive": true,
                                                        "_questTokenId": "Start"}},
      {"$type": "CompleteConditionAttribute", "_value": {"$type": "QuestCompletedCondition", "_isActive": true,
                                                        "_questTokenId": "Won"}},
      {"$type": "RewardAttribute", "_tokensRewards": ["FirstDone"], "_itemsRewards": [{"_id": "Money", "_amount": 100}]}
    ]}})"},
    {"Quests/Second.asset.json", R"({"$type": "QuestData", "_attributes": {"StaticsTag": [
      {"$type": "IdAttribute", "_value": "Second"},
      {"$type": "ActivateConditionAttribute", "_value": {"$type": "QuestCompletedCondition", "_isActive": true,
                                                        "_questTokenId": "FirstDone"}},
      {"$type": "CompleteConditionAttribute", "_value": {"$type": "AndCondition", "_conditions": [
        {"$type": "QuestCompletedCondition", "_questTokenId": "Won", "_satisfyingValue": 2}]}},
      {"$type": "RewardAttribute", "_tokensRewards": ["SecondDone"], "_itemsRewards": [{"_id": "Money", "_amount": 250}]}
    ]}})"},
    {"Configs/Quests.asset.json",
     R"({"$type": "QuestsConfig", "_questsDatabaseKey": "Quests", "_questDatas": ["Quests/First", "Quests/Second"]})"},
    {"Prefabs/Events.template.json", R"({"components": [{"$type": "ApplicationEventsProvider"}]})"},
    {"Root.scene.json", R"({"objects": [
      {"name": "GameScope", "components": [{"$type": "GameScope", "_autoInjectObjects": ["GameScope", "Workshop"],
        "_servicesInstallers": [
          {"$type": "PurchasesServiceInstaller", "_priceHandlers": [{"$type": "ItemPriceHandler"}]},
          {"$type": "RewardsServiceInstaller", "_rewardHandlers": [{"$type": "ItemRewardHandler"}]}],
        "_managersInstallers": [
          {"$type": "AnalyticsManagerInstaller"},
          {"$type": "ApplicationEventsManagerInstaller", "_providerTemplate": "Prefabs/Events"},
          {"$type": "DatabaseManagerInstaller"},
          {"$type": "InventoryManagerInstaller", "_inventoryConfig": "Configs/Inventory"},
          {"$type": "ItemsManagerInstaller", "_itemsConfig": "Configs/Items"},
          {"$type": "LevelsManagerInstaller", "_levelsConfig": "Configs/Levels"},
          {"$type": "PurchasesManagerInstaller"},
          {"$type": "QuestsManagerInstaller", "_questsConfig": "Configs/Quests"},
          {"$type": "RewardsManagerInstaller"},
          {"$type": "TokensManagerInstaller", "_tokensConfig": "Configs/Tokens"},
          {"$type": "UpgradeManagerInstaller", "_upgradeConfig": "Configs/Upgrades"}]}]},
      {"name": "Workshop", "components": [{"$type": "RewardPartController", "_rewardParts": {"2": "MachineGun"}}]},
      {"name": "Bootstrap", "components": [{"$type": "BootstrapController", "_gameScope": "GameScope"}]}
    ]})"},
};

// One run of the game: a new engine over the same content and saves folders, the root scene loaded, and the root
// scope built by the bootstrap on the first frame.
class GameRun {
public:
    // Builds a run in a fixed order: saves folder and services first, then both class registries,
    // then the catalogue, the scene and one frame. Content texts name their classes by "$type", so
    // loading before the two registrations would leave those names without a class to build. The
    // saves folder has to be set before the frame in which the stores read their records.
    GameRun(const fs::path& content, const fs::path& saves, const std::string& scene = "Root") {
        settings.savesFolder = saves;
        t.world.SetService(&settings);
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        catalogue = std::make_unique<engine::AssetCatalogue>(t.world, content);
        catalogue->LoadSceneNow(scene);
        // This is the first frame, in which the bootstrap builds the scope. The tests look at
        // Scope() and resolve managers right after construction, so the step belongs here and not
        // in each test.
        t.Step();
    }
    // Ending a run is part of what the tests check: they read the record files after this has
    // finished, because the file store may still be writing until the scope is gone. The loop runs
    // over its own copy of the root list, so destroying objects can't disturb the iteration. One
    // more frame then runs while the catalogue still exists, and only after it is the catalogue
    // released.
    ~GameRun() {
        // The scope's object is kept across loads; destroying it ends its container and the file store's writes.
        const std::vector<engine::SceneObject*> kept = t.world.PersistentScene().Roots();
        for (engine::SceneObject* object : kept) t.world.Destroy(*object);
        t.Step();
        catalogue.reset();
    }

    // Looks through the persistent scene and not the active one, because the scope's object is
    // kept across loads. Returns null when no root object carries a scope, which is why tests
    // assert on Scope() before they ask whether it is built.
    game::GameScope* Scope() {
        for (engine::SceneObject* object : t.world.PersistentScene().Roots())
            if (auto* scope = object->GetComponent<game::GameScope>()) return scope;
        return nullptr;
    }
    template <class T>
    T& Get() {
        // Dereferences Scope() without a check, so the run must have a scope by now. The reference
        // belongs to the container and must not be used after the GameRun is gone.
        return Scope()->GetResolver().Resolve<T>();
    }
    // The workshop is an ordinary object of the loaded scene, so the search goes through the
    // active scene. A missing controller throws, and the test fails with that message, since there
    // is no sensible reference to return.
    game::RewardPartController& Workshop() {
        for (engine::SceneObject* object : t.world.ActiveScene()->Roots())
            if (auto* controller = object->GetComponent<game::RewardPartController>()) return *controller;
        throw std::logic_error("no workshop");
    }
    // Asks the workshop for the part of the current level and runs one frame between starting the
    // task and reading its result. A null pointer means that nothing was granted, as on the second
    // start when the machine gun is already owned.
    std::shared_ptr<game::ItemData> GrantPart() {
        engine::Task<std::shared_ptr<game::ItemData>> part = Workshop().TryReward();
        t.Step();
        return part.Result();
    }
    // An item that isn't in the inventory gives -1, so a failed expectation tells a missing item
    // from one that is held with an amount of 0.
    std::int32_t Amount(const std::string& id) {
        const std::shared_ptr<game::Item> item = Get<game::InventoryManager>().GetItem(id);
        return item ? item->AmountValue() : -1;
    }
    // Unlike Amount, this has no answer for a missing item: the id must be in the inventory, or a
    // null pointer is dereferenced.
    std::string UniqueId(const std::string& id) { return Get<game::InventoryManager>().GetItem(id)->UniqueId(); }

    // The world is given a pointer to these settings, so they are declared before it. Members are
    // destroyed in reverse order, and the settings therefore outlive the world that refers to
    // them.
    engine::ProgramSettings settings;
    testing_support::TestWorld t;
    // The shipped boot scene installs the input manager, which arms its touch actions on the world's input system.
    engine::InputSystem input{t.world};
    // Its loading manager then loads the always-present scene, whose main camera needs the camera rig.
    engine::CameraRig cameraRig{t.world};
    // Held by pointer because it can only be created in the constructor's body, after the
    // registries are filled. It refers to the world, so it stands after it and goes before it.
    std::unique_ptr<engine::AssetCatalogue> catalogue;
};

// GoogleTest makes a new fixture object for each test, so each gets its own temporary folder with
// freshly written content. The content and the saves are sibling folders under root: a test can
// wipe the saves between runs and start again over the same content.
class RootScopeTest : public ::testing::Test {
protected:
    RootScopeTest() {
        // mkdtemp replaces the six X characters in place with a unique suffix, so it needs a
        // writable buffer and not a constant. The root is taken from the buffer only when the
        // folder was really created.
        std::string pattern = (fs::temp_directory_path() / "ironstride-root-XXXXXX").string();
        if (::mkdtemp(pattern.data())) root = pattern;
        for (const auto& [file, text] : Content) {
            const fs::path path = root / "content" / file;
            fs::create_directories(path.parent_path());
            // The stream is a temporary that closes at the end of the statement, so each file is
            // complete on disk before a game reads it. Binary mode keeps the bytes exactly as they
            // stand in the table.
            std::ofstream(path, std::ios::binary) << text;
        }
    }
    ~RootScopeTest() override {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, as an exception
        // leaving a destructor would end the whole test program.
        fs::remove_all(root, ignored);
    }
    // Each call is a further start of the game over the same two folders. Destroy the earlier run
    // first, so that its writes have ended before the next one reads the records.
    std::unique_ptr<GameRun> StartGame() { return std::make_unique<GameRun>(root / "content", Saves()); }
    fs::path Saves() const { return root / "saves"; }
    // Reads the record file of one store as raw text. A file that can't be read gives "(absent)",
    // which lets a comparison fail with a readable message instead of handling an optional in each
    // test.
    std::string Record(const std::string& key) const {
        return engine::Files::ReadAll(Saves() / (key + ".database")).value_or("(absent)");
    }
    // Puts a record in place before a game starts. The folder is created here because no run may
    // have made it yet, or the test may just have removed it.
    void WriteRecord(const std::string& key, const std::string& text) const {
        fs::create_directories(Saves());
        engine::Files::WriteAllAtomic(Saves() / (key + ".database"), text);
    }

public:
    fs::path root;
};

// A token counter in its saved form.
std::string Counter(const std::string& token, int satisfying, bool satisfied, int count) {
    // The result is compared as exact text, so the order of the keys and the lack of spaces
    // matter. A satisfied counter is no longer active, so one argument sets both flags:
    // Counter("Won", 2, true, 2) gives _wasSatisfied true, _isActive false, _satisfyingValue 2 and
    // _currentValue 2.
    return R"({"$type":"Implementations.Quests.QuestCompletedCondition, GameLogic","_isRepeatable":false,)"
           R"("_wasSatisfied":)" +
           std::string(satisfied ? "true" : "false") + R"(,"_isActive":)" + (satisfied ? "false" : "true") +
           R"(,"_satisfyingValue":)" + std::to_string(satisfying) + R"(,"_currentValue":)" + std::to_string(count) +
           R"(,"_questTokenId":")" + token + R"("})";
}

// A completed quest in its saved form.
std::string CompletedQuest(const std::string& id, const std::string& activation, const std::string& completion,
                           const std::string& token, int money) {
    // The two conditions are pasted in as finished JSON, so a caller can pass a plain Counter or a
    // nested condition. The id and the token are only put between quotes, without escaping. Both
    // flags are fixed to true, and the reward has room for exactly one token and one amount of
    // Money.
    return R"({"$type":"Implementations.Quests.Quest, GameLogic","_isActivated":true,"_isCompleted":true,)"
           R"("_attributes":{"$type":"List[Pair[Implementations.Fundamentals.ITag,)"
           R"(List[Implementations.Fundamentals.IAttribute]]]","$values":[{"Key":{"$type":)"
           R"("Implementations.Fundamentals.StaticsTag, GameLogic"},"Value":{"$type":)"
           R"("List[Implementations.Fundamentals.IAttribute]","$values":[)"
           R"({"$type":"Implementations.Fundamentals.IdAttribute, GameLogic","_value":")" +
           id + R"("},{"$type":"Implementations.Quests.ActivateConditionAttribute, GameLogic","_value":)" + activation +
           R"(},{"$type":"Implementations.Quests.CompleteConditionAttribute, GameLogic","_value":)" + completion +
           R"(},{"$type":"Implementations.Fundamentals.RewardAttribute, GameLogic","_tokensRewards":{"$type":)"
           R"("List[string]","$values":[")" +
           token +
           R"("]},"_itemsRewards":{"$type":"List[Implementations.Items.ItemParameters]","$values":[{"$type":)"
           R"("Implementations.Items.ItemParameters, GameLogic","_id":"Money","_amount":)" +
           std::to_string(money) + R"(}]}}]}}]}})";
}

TEST_F(RootScopeTest, EarningBuyingAdvancingAndAQuestChainSurviveAQuitAndAreGrantedOnce) {
    // The unique ids come from the first run and can't be written into the expectations by hand.
    // The map stands outside the block because the ids are needed for the saved text and again in
    // the second run.
    std::map<std::string, std::string> uniqueIds;
    {
        // Declared before the game, so that errors logged while the root scope is being built are
        // captured too.
        testing_support::LogCapture log;
        std::unique_ptr<GameRun> game = StartGame();
        ASSERT_TRUE(game->Scope() && game->Scope()->IsBuilt());
        EXPECT_EQ(game->Amount("Money"), 150);

        // Earn, buy, start the chain, advance and take the workshop's part, then win three times.
        EXPECT_TRUE(
            game->Get<game::RewardsManager>().TryReceive(std::make_shared<game::ItemReward>("Money", 200)).Result());
        // The step from Cannon1 to Cannon2 costs 100. The start amount of 150 and the reward of
        // 200 make 350, which leaves 250.
        EXPECT_TRUE(game->Get<game::UpgradeManager>().TryUpgrade("Cannon"));
        EXPECT_EQ(game->Amount("Money"), 250);
        game::TokensManager& tokens = game->Get<game::TokensManager>();
        // Start is the activation condition of the first quest, so it must be registered before
        // the wins. With the quest still inactive, the first win would not complete it.
        tokens.RegisterToken("Start", 1);
        // The workshop's only part is listed for level 2. Advancing from level 1 has to come
        // first, or there would be no part to grant.
        game->Get<game::LevelsManager>().IncreaseLevel();
        ASSERT_NE(game->GrantPart(), nullptr);
        // The first win completes First, which pays 100 and gives FirstDone, and that token
        // activates Second. Second then needs two wins of its own: the win that completed First
        // doesn't count for it, so wins two and three complete it and pay 250. Two wins in all
        // would leave the chain unfinished.
        for (int win = 0; win < 3; ++win) tokens.RegisterToken("Won", 1);
        game::QuestsManager& quests = game->Get<game::QuestsManager>();
        EXPECT_TRUE(quests.GetQuest("First")->IsCompleted());
        EXPECT_TRUE(quests.GetQuest("Second")->IsCompleted());
        EXPECT_EQ(game->Amount("Money"), 600);  // 150 + 200 - 100 + 100 + 250

        // All four ids must be in the inventory here, which the machine gun is only because the
        // part was granted above. They are collected now because the inventory goes away with the
        // run.
        for (const char* id : {"Money", "Cannon", "BodyLight", "MachineGun"}) uniqueIds[id] = game->UniqueId(id);
        // Quitting is announced while the scope is still alive, as in a real exit. The files are
        // compared only after the block has closed, when the run's destructor has ended the
        // writes.
        game->t.world.RaiseQuit();
        EXPECT_TRUE(log.Errors().empty());
    }

    // Each record as the stores wrote it.
    EXPECT_EQ(Record("Inventory"), R"({"$type":"Map[Implementations.Items.Item]","Money":)" +
                                       ItemText("Money", 600, uniqueIds["Money"]) + R"(,"Cannon":)" +
                                       ItemText("Cannon", 1, uniqueIds["Cannon"]) + R"(,"BodyLight":)" +
                                       ItemText("BodyLight", 1, uniqueIds["BodyLight"]) + R"(,"MachineGun":)" +
                                       ItemText("MachineGun", 1, uniqueIds["MachineGun"]) + "}");
    // The tokens stand in the order in which they were first registered, rewards included. This
    // record carries no type name, unlike the others with content. Won is 3 here, although no
    // quest counter goes beyond its own target.
    EXPECT_EQ(Record("Tokens"), R"({"Start":1,"Won":3,"FirstDone":1,"SecondDone":1})");
    // The bought step replaces the starting one for the cannon, while the body armour keeps the
    // step that the configuration starts it with.
    EXPECT_EQ(Record("Upgrades"), R"({"$type":"Map[string]","Cannon":"Cannon2","BodyLight":"BodyLight1"})");
    // The levels record is a list of two numbers, and a single advance from the start leaves both
    // at 2.
    EXPECT_EQ(Record("Levels"), R"({"$type":"List[int32]","$values":[2,2]})");
    EXPECT_EQ(Record("LeftHand"), "");
    // Three wins were registered, yet First's counter stays at 1 and Second's at 2, since a
    // counter stops once it is satisfied. Second's completion is wrapped in an AndCondition, so
    // the satisfied and active flags appear twice: on the outer condition and on the counter
    // inside it.
    EXPECT_EQ(Record("Quests"),
              R"({"$type":"Map[Implementations.Quests.Quest]","First":)" +
                  CompletedQuest("First", Counter("Start", 1, true, 1), Counter("Won", 1, true, 1), "FirstDone", 100) +
                  R"(,"Second":)" +
                  CompletedQuest("Second", Counter("FirstDone", 1, true, 1),
                                 R"({"$type":"Implementations.Quests.AndCondition, GameLogic","_isRepeatable":false,)"
                                 R"("_wasSatisfied":true,"_isActive":false,"_conditions":{"$type":)"
                                 R"("List[Implementations.Quests.Condition]","$values":[)" +
                                     Counter("Won", 2, true, 2) + R"(]},"_initialized":true})",
                                 "SecondDone", 250) +
                  "}");
    // A record that a store can't read is set aside under a name containing "unreadable". Finding
    // none shows that the run accepted its own files.
    for (const auto& entry : fs::directory_iterator(Saves()))
        EXPECT_EQ(entry.path().string().find("unreadable"), std::string::npos) << entry.path();

    // Start again: everything as it was, and nothing granted a second time.
    const std::string inventory = Record("Inventory");
    {
        testing_support::LogCapture log;
        std::unique_ptr<GameRun> game = StartGame();
        EXPECT_EQ(game->Amount("Money"), 600);
        // The amounts alone would not show where an item came from. Equal unique ids show that the
        // items were read back and not created again from the initial items.
        for (const auto& [id, uniqueId] : uniqueIds) EXPECT_EQ(game->UniqueId(id), uniqueId);
        EXPECT_EQ(game->Get<game::UpgradeManager>().GetUpgradeData("Cannon")->Id(), "Cannon2");
        EXPECT_EQ(game->Get<game::LevelsManager>().CurrentLevel(), 2);
        EXPECT_EQ(game->Get<game::TokensManager>().GetTokenAmount("Won"), 3);
        EXPECT_TRUE(game->Get<game::QuestsManager>().GetQuest("Second")->IsCompleted());

        // The run is at level 2 again, so the workshop does have a part listed. It gives null
        // because the machine gun was already taken, and the amount below stays at 1.
        EXPECT_EQ(game->GrantPart(), nullptr);
        // Repeats the tokens that drove the chain. A quest that ran again would pay its money and
        // register its reward token, so Money would leave 600 and FirstDone would reach 2.
        game->Get<game::TokensManager>().RegisterToken("Start", 1);
        game->Get<game::TokensManager>().RegisterToken("Won", 2);
        EXPECT_EQ(game->Amount("Money"), 600);
        EXPECT_EQ(game->Amount("MachineGun"), 1);
        EXPECT_EQ(game->Get<game::TokensManager>().GetTokenAmount("FirstDone"), 1);
        game->t.world.RaiseQuit();
        EXPECT_TRUE(log.Errors().empty());
    }
    // Compared after the second run has been destroyed, so writes during its shutdown count as
    // well. The text must match to the byte, unique ids included.
    EXPECT_EQ(Record("Inventory"), inventory);
}

TEST_F(RootScopeTest, EachDamagedRecordIsKeptBesideItAndItsStoreStartsFromItsConfiguredDefaults) {
    struct Damage {
        const char* key;
        std::string text;
    };
    // The opening that two cases share. It ends right after the key, so each case supplies the
    // value for Money and the closing braces.
    const std::string item = R"({"$type":"Map[Implementations.Items.Item]","Money":)";
    // The cases go from broken syntax through wrong shapes and types to values out of range. For
    // tokens, 1.5 is not a whole number and 4294967296 is 2 to the power of 32, one more than 32
    // bits can hold. For levels, 0 lies below the first level, and in [2,-7] one bad number spoils
    // the record. A quest record that holds an Item is refused, as is text after a complete
    // object.
    const Damage cases[] = {
        {"Inventory", "{\"$type\":\"Map[Implementations.Items.Item]\",\"Money\":"},  // cut short
        {"Inventory", "[1,2]"},                                                      // another shape
        {"Inventory", item + "null}"},
        {"Inventory", item + R"({"$type":"Implementations.Items.Item, GameLogic","_attributes":5}})"},
        {"Inventory", "\xef\xbb\xbf{}"},  // a byte-order mark
        {"Tokens", R"({"Won":"three"})"},
        {"Tokens", R"({"Won":1.5})"},
        {"Tokens", R"({"Won":4294967296})"},
        {"Tokens", "[1]"},
        {"Upgrades", R"({"$type":"Map[string]","Cannon":2})"},
        {"Levels", R"({"$type":"List[int32]","$values":[3]})"},  // one number alone
        {"Levels", R"({"$type":"List[int32]","$values":[0,0]})"},
        {"Levels", R"({"$type":"List[int32]","$values":[2,-7]})"},
        {"Levels", "2,2"},
        {"Quests", R"({"$type":"Map[Implementations.Quests.Quest]","First":{"$type":)"
                   R"("Implementations.Items.Item, GameLogic"}})"},
        {"Quests", R"({"$type":"Map[Implementations.Quests.Quest]","First":null})"},
        {"Quests", "{\"$type\":\"Map[Implementations.Quests.Quest]\"} trailing"},
    };
    for (const Damage& damage : cases) {
        SCOPED_TRACE(std::string(damage.key) + ": " + damage.text);
        // Each case starts with no other records, so exactly one store has something wrong to
        // read. It also keeps the number of the set-aside copy at 1, which the file names below
        // rely on.
        fs::remove_all(Saves());
        WriteRecord(damage.key, damage.text);
        // Lives longer than either run of this case, so it also catches what is logged while a run
        // is being destroyed.
        testing_support::LogCapture log;
        std::unique_ptr<GameRun> game = StartGame();

        // Exactly one error: the stores whose records are simply missing must start without
        // complaint. An assertion is needed here because the next line reads the first entry.
        ASSERT_EQ(log.Errors().size(), 1u);
        const std::string error = log.Errors()[0];
        EXPECT_NE(error.find("\"" + std::string(damage.key) + "\""), std::string::npos) << error;
        EXPECT_NE(error.find("goes on from its configured defaults"), std::string::npos) << error;
        // ReadAll gives an optional, so this fails both when the copy is missing and when it
        // differs from the damaged text by a single byte.
        EXPECT_EQ(engine::Files::ReadAll(Saves() / (std::string(damage.key) + ".database.unreadable-1")), damage.text);

        // The game runs on from the configuration, as on a first start, and has saved that over the damage.
        ASSERT_TRUE(game->Scope() && game->Scope()->IsBuilt());
        EXPECT_EQ(game->Amount("Money"), 150);
        EXPECT_EQ(game->Amount("Cannon"), 1);
        EXPECT_EQ(game->Amount("BodyLight"), 1);
        EXPECT_EQ(game->Get<game::LevelsManager>().CurrentLevel(), 1);
        EXPECT_EQ(game->Get<game::UpgradeManager>().GetUpgradeData("Cannon")->Id(), "Cannon1");
        EXPECT_EQ(game->Get<game::QuestsManager>().Quests().size(), 2u);
        // Moves the inventory away from its defaults, so that the next start can tell saved data
        // from a fresh configuration: 150 + 5 = 155.
        game->Get<game::InventoryManager>().AddItem("Money", 5);
        // Start also activates the first quest, so this changes the quests as well as the tokens.
        game->Get<game::TokensManager>().RegisterToken("Start", 1);
        game->t.world.RaiseQuit();
        // Ends the run and its file writes before the record, its previous generation and the copy
        // are read.
        game.reset();
        EXPECT_NE(Record(damage.key), damage.text);
        // Nothing pushed the damaged text into the previous generation.
        EXPECT_NE(engine::Files::ReadAll(Saves() / (std::string(damage.key) + ".database.previous")), damage.text);
        // Checked a second time because the store has saved since then, and its own saves must
        // leave the copy alone.
        EXPECT_EQ(engine::Files::ReadAll(Saves() / (std::string(damage.key) + ".database.unreadable-1")), damage.text);

        // The next start reads what was saved: no error, the money added kept.
        log.Clear();
        game = StartGame();
        EXPECT_EQ(game->Amount("Money"), 155);
        game.reset();
        // Checked after the run has ended, so its shutdown is covered too. The message after the
        // macro is evaluated only on failure, when the list has a first entry, so front() is not
        // called on an empty list.
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

TEST_F(RootScopeTest, ThePlainReadersSkipTypeNamesWhateverClassTheyName) {
    struct Accepted {
        const char* key;
        const char* text;
    };
    // Levels, upgrades and tokens hold only numbers and strings, so the type name decides nothing:
    // it may be left out or name some other class. Quests are different, as the damaged cases
    // above show, because there the name selects the class to build.
    for (const Accepted& record : {
             Accepted{"Levels", "[3,3]"},
             Accepted{"Levels", R"({"$type":"List[Something.Else, Other]","$values":[3,3]})"},
             Accepted{"Upgrades", R"({"Cannon":"Cannon2"})"},
             Accepted{"Upgrades", R"({"$type":"Map[Something.Else]","Cannon":"Cannon2"})"},
             Accepted{"Tokens", R"({"$type":"Map[Something.Else]","Won":3})"},
         }) {
        SCOPED_TRACE(record.text);
        fs::remove_all(Saves());
        WriteRecord(record.key, record.text);
        testing_support::LogCapture log;
        std::unique_ptr<GameRun> game = StartGame();
        ASSERT_TRUE(game->Scope() && game->Scope()->IsBuilt());
        // The key is a plain character pointer, so it is wrapped in a view to compare the text and
        // not the address. The level read back is 3, beyond the two basic levels of this content,
        // and is accepted because the levels go on into the loops.
        if (std::string_view(record.key) == "Levels")
            EXPECT_EQ(game->Get<game::LevelsManager>().CurrentLevel(), 3);
        else if (std::string_view(record.key) == "Upgrades")
            EXPECT_EQ(game->Get<game::UpgradeManager>().GetUpgradeData("Cannon")->Id(), "Cannon2");
        else
            EXPECT_EQ(game->Get<game::TokensManager>().GetTokenAmount("Won"), 3);
        // The run ends without a quit and without any change to a store. A store that saved anyway
        // would write its own form, such as Map[string] for the upgrades, and the comparison below
        // would show it.
        game.reset();
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_EQ(Record(record.key), record.text);  // read, so nothing is saved over it
    }
}

TEST_F(RootScopeTest, TheShippedBootSceneInstallsEveryStoreOverTheShippedConfiguration) {
    testing_support::LogCapture log;
    {
        // Reads the shipped content in place but saves into the temporary folder, so the test
        // leaves no records beside the content.
        GameRun game(testing_support::ShippedContent(), Saves(), "boot");
        ASSERT_TRUE(game.Scope() && game.Scope()->IsBuilt());
        EXPECT_EQ(game.Amount("Money"), 150);
        EXPECT_EQ(game.Get<game::LevelsManager>().CurrentLevel(), 1);
        EXPECT_EQ(game.Get<game::UpgradeManager>().GetUpgradeData("Cannon")->Id(), "Cannon1");
        // Besides testing the purchase, this requires the shipped numbers to fit together: the
        // starting money must cover the cannon's first upgrade. A higher price or a smaller start
        // amount breaks the test.
        EXPECT_TRUE(game.Get<game::UpgradeManager>().TryUpgrade("Cannon"));
        // Counts the shipped quests, so adding or removing one means changing this number, and the
        // same number in the test of the shipped configuration.
        EXPECT_EQ(game.Get<game::QuestsManager>().Quests().size(), 3u);
        EXPECT_NE(game.Get<game::CharactersManager>().GetCharacterData("Ranger"), nullptr);
        game.t.world.RaiseQuit();
    }
    // The capture was declared outside the block, so errors from the quit and from tearing down
    // the run are included.
    EXPECT_TRUE(log.Errors().empty());
    for (const char* key : {"Inventory", "Tokens", "Upgrades", "Levels", "Quests"})
        EXPECT_NE(Record(key), "(absent)") << key;
}

}  // namespace
