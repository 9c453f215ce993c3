/*
 * Builds the item, upgrade and quest data that the progression tests feed into their configs, and
 * the exact text in which an item is saved. The builders hang attributes on fresh objects under
 * the statics tag, so the tests get data shaped like authored content without loading any.
 * ItemText and InventoryType are joined by the tests into a whole expected record, so both must
 * follow the saved format character by character.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/progression/economy/Prices.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/Item.h"
#include "game/progression/items/ItemAttributes.h"
#include "game/progression/quests/Conditions.h"
#include "game/progression/quests/Quest.h"
#include "game/progression/quests/QuestAttributes.h"

namespace progression_testing {

// An item record of the catalogue with its id.
inline std::shared_ptr<game::ItemData> ItemRecord(const std::string& id) {
    auto record = std::make_shared<game::ItemData>();
    // The id goes under the statics tag, the group that ItemText writes first.
    record->AddAttribute<game::StaticsTag, game::IdAttribute>(nullptr, std::make_shared<game::IdAttribute>(id));
    return record;
}

// An initial item of the inventory's configuration, as content authors one.
inline std::shared_ptr<game::Item> InitialItem(const std::string& id, std::int32_t amount) {
    auto item = std::make_shared<game::Item>();
    item->AddAttribute<game::StaticsTag, game::IdAttribute>(nullptr, std::make_shared<game::IdAttribute>(id));
    // A default-made item already has its amount attribute, so only the value is set here. The id
    // is not checked against a catalogue, so a test can pass one that the catalogue lacks.
    item->Amount()->SetValue(amount);
    return item;
}

// An upgrade step priced in money; a price of -1 leaves the step without a price.
inline std::shared_ptr<game::UpgradeData> UpgradeStep(const std::string& id, std::int32_t money) {
    auto step = std::make_shared<game::UpgradeData>();
    step->AddAttribute<game::StaticsTag, game::IdAttribute>(nullptr, std::make_shared<game::IdAttribute>(id));
    // Any negative amount leaves the price out, while 0 still adds a price, of zero money.
    if (money >= 0)
        step->AddAttribute<game::StaticsTag, game::PriceAttribute>(
            nullptr, std::make_shared<game::PriceAttribute>(std::make_shared<game::ItemPrice>("Money", money)));
    return step;
}

// A token counter as content authors one; active, it counts on its own at the top of a quest.
inline std::shared_ptr<game::QuestCompletedCondition> Counting(const std::string& token, int satisfying = 1,
                                                               bool active = true) {
    // The second argument is how many tokens the condition waits for: Counting("Won", 2) needs two
    // wins.
    auto condition = std::make_shared<game::QuestCompletedCondition>(token, satisfying);
    // Counters placed inside an AndCondition are passed false by the tests.
    condition->SetActive(active);
    return condition;
}

// A quest's data: its id, its conditions (a null one is left out) and its reward.
inline std::shared_ptr<game::QuestData> QuestRecord(const std::string& id, std::shared_ptr<game::Condition> activate,
                                                    std::shared_ptr<game::Condition> complete,
                                                    std::vector<std::string> tokens = {},
                                                    std::vector<std::pair<std::string, int>> items = {}) {
    // Attributes are added in the order id, activation, completion, reward. The saved quest lists
    // them in that order, so changing it here would break the expected text in the quest tests.
    auto data = std::make_shared<game::QuestData>();
    data->AddAttribute<game::StaticsTag, game::IdAttribute>(nullptr, std::make_shared<game::IdAttribute>(id));
    // A null condition adds no attribute at all, which is how the tests get a quest that can never
    // start or never end.
    if (activate)
        data->AddAttribute<game::StaticsTag, game::ActivateConditionAttribute>(
            nullptr, std::make_shared<game::ActivateConditionAttribute>(std::move(activate)));
    if (complete)
        data->AddAttribute<game::StaticsTag, game::CompleteConditionAttribute>(
            nullptr, std::make_shared<game::CompleteConditionAttribute>(std::move(complete)));
    auto reward = std::make_shared<game::RewardAttribute>();
    // The list is taken as it is, repeats included, so a token named twice stays twice in the
    // reward.
    reward->TokensRewards() = std::move(tokens);
    for (auto& [item, amount] : items)
        reward->ItemsRewards().push_back(std::make_shared<game::ItemParameters>(item, amount));
    // The reward is added even when both lists are empty; the saved quest then shows empty lists
    // instead of no reward.
    data->AddAttribute<game::StaticsTag, game::RewardAttribute>(nullptr, reward);
    return data;
}

// The saved form of an item, as the inventory writes it.
inline std::string ItemText(const std::string& id, std::int32_t amount, const std::string& uniqueId) {
    // An empty id drops the whole statics block together with its trailing comma, so the list
    // begins directly with the dynamics block and stays valid JSON. The id is inserted without
    // escaping and must not contain quotes or backslashes.
    const std::string statics =
        id.empty() ? ""
                   : R"({"Key":{"$type":"Implementations.Fundamentals.StaticsTag, GameLogic"},"Value":{"$type":)"
                     R"("List[Implementations.Fundamentals.IAttribute]","$values":[{"$type":)"
                     R"("Implementations.Fundamentals.IdAttribute, GameLogic","_value":")" +
                         id + R"("}]}},)";
    // The amount is written as a bare number followed by the full 32-bit range as its limits, and
    // the unique id as quoted text after it.
    return R"({"$type":"Implementations.Items.Item, GameLogic","_attributes":{"$type":)"
           R"("List[Pair[Implementations.Fundamentals.ITag,List[Implementations.Fundamentals.IAttribute]]]",)"
           R"("$values":[)" +
           statics +
           R"({"Key":{"$type":"Implementations.Fundamentals.DynamicsTag, GameLogic"},"Value":{"$type":)"
           R"("List[Implementations.Fundamentals.IAttribute]","$values":[{"$type":)"
           R"("Implementations.Items.AmountAttribute, GameLogic","_value":)" +
           std::to_string(amount) +
           R"(,"_minValue":-2147483648,"_maxValue":2147483647},{"$type":)"
           R"("Implementations.Items.UniqueIdAttribute, GameLogic","_value":")" +
           uniqueId + R"("}]}}]}})";
}

// A fragment without braces: the tests put "{" before it and add entries, each led by a comma.
// With only "}" after it, it is the record of an empty inventory.
inline constexpr const char* InventoryType = R"("$type":"Map[Implementations.Items.Item]")";

}  // namespace progression_testing
