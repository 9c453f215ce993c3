#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/content/DataAsset.h"
#include "game/core/attributes/Attributable.h"
#include "game/core/attributes/AttributableAsset.h"
#include "game/core/attributes/Equality.h"
#include "game/progression/quests/QuestAttributes.h"

namespace engine {
class Resolver;
}

namespace game {

// The authored definition of a quest, all under StaticsTag: its id (IdAttribute), what activates it
// (ActivateConditionAttribute), what completes it (CompleteConditionAttribute) and its reward (RewardAttribute).
class QuestData : public AttributableAssetData {
public:
    // Quest definitions compare by class: any two are equal, whatever their attributes.
    GAME_DATA_EQUALITY(QuestData)
};

// The quests of the game and the storage key of their record.
class QuestsConfig : public engine::DataAsset {
public:
    static void Describe(engine::Fields<QuestsConfig>& fields);

    const std::string& QuestsDatabaseKey() const { return _questsDatabaseKey; }
    const std::vector<std::shared_ptr<QuestData>>& QuestDatas() const { return _questDatas; }

    // For configurations made in code.
    void SetQuestsDatabaseKey(std::string key) { _questsDatabaseKey = std::move(key); }
    std::vector<std::shared_ptr<QuestData>>& QuestDatas() { return _questDatas; }

private:
    std::string _questsDatabaseKey;
    std::vector<std::shared_ptr<QuestData>> _questDatas;
};

// A quest in play: activated once all its activation conditions have been satisfied, then completed once all its
// completion conditions have. It holds its own deep copies of the authored conditions (the last one authored of
// each kind) and saves their state with its two flags.
class Quest : public Attributable {
public:
    static void Describe(engine::Fields<Quest>& fields);

    // Empty: the form a saved quest is read into.
    Quest() = default;
    // Copies the data's id, deep copies of its conditions and a copy of its reward.
    explicit Quest(IAttributable* data);

    bool IsActivated() const { return _isActivated; }
    bool IsCompleted() const { return _isCompleted; }
    std::optional<std::string> Id();
    std::shared_ptr<RewardAttribute> Reward();

    // A completed quest starts nothing; otherwise it listens to and initialises the conditions it waits for now.
    void Initialize();

    // Raised with the quest.
    engine::Event<Quest&>& OnActivated() { return _onActivated; }
    engine::Event<Quest&>& OnCompleted() { return _onCompleted; }

private:
    // Injects each condition (which injects its children and gives token counters the token store) and collects
    // the ones to wait for, activation ones first.
    void Construct(engine::Resolver& resolver);
    void OnActivateConditionSatisfiedHandler(Condition& condition);
    void OnCompleteConditionSatisfiedHandler(Condition& condition);
    // Takes a snapshot: a condition may announce at once and change the list.
    void Listen(std::vector<Condition*> conditions, void (Quest::*handler)(Condition&));

    bool _isActivated = false;
    bool _isCompleted = false;
    std::vector<Condition*> _conditionsToActivate;
    std::vector<Condition*> _conditionsToComplete;
    engine::Event<Quest&> _onActivated;
    engine::Event<Quest&> _onCompleted;
};

}  // namespace game
