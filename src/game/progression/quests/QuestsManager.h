#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/content/DataAsset.h"
#include "engine/content/OrderedMap.h"
#include "engine/injection/Container.h"
#include "game/core/data/RecordStore.h"
#include "game/progression/quests/Quest.h"

namespace game {

class ApplicationEventsManager;
class InventoryManager;
class TokensManager;

// The quest store: builds the configured quests, restores their saved state, starts them, grants each completed
// quest's reward once (tokens, then items) and saves every quest on each activation and completion and when the
// application quits. The record maps quest id to quest, type names on; quests that the configuration no longer
// lists are dropped from it.
class QuestsManager : public engine::IInitializable, public engine::IDisposable {
public:
    static void Describe(engine::Fields<QuestsManager>& fields);

    // Restores the saved quests (saving the empty record on the first start), then makes the missing ones and
    // injects and starts them all in configuration order.
    void Initialize() override;
    void Dispose() override;

    std::shared_ptr<QuestData> GetQuestData(std::string_view id) const;
    std::shared_ptr<Quest> GetQuest(std::string_view id) const;
    const engine::OrderedMap<std::shared_ptr<Quest>>& Quests() const { return _quests; }
    // One registration of each reward token, then each reward item; both stores save themselves.
    void ObtainQuestReward(Quest& quest);

    // With the quest id.
    engine::Event<const std::string&>& OnQuestActivated() { return _onQuestActivated; }
    engine::Event<const std::string&>& OnQuestCompleted() { return _onQuestCompleted; }

private:
    void Construct(engine::Resolver& resolver, std::shared_ptr<QuestsConfig> questsConfig,
                   DatabaseManager& databaseManager, TokensManager& tokensManager, InventoryManager& inventoryManager,
                   ApplicationEventsManager& applicationEventsManager);
    void ReceiveQuestsFromDatabase();
    void InitializeQuests();
    void OnQuestActivatedHandler(Quest& quest);
    void OnQuestCompletedHandler(Quest& quest);
    void OnQuitHandler() { ProvideQuestsToDatabase(); }
    void ProvideQuestsToDatabase() { _record.Save(_quests); }

    engine::Resolver* _objectResolver = nullptr;
    std::shared_ptr<QuestsConfig> _questsConfig;
    TokensManager* _tokensManager = nullptr;
    InventoryManager* _inventoryManager = nullptr;
    ApplicationEventsManager* _applicationEventsManager = nullptr;
    RecordStore _record;
    engine::OrderedMap<std::shared_ptr<QuestData>> _questsDatas;
    engine::OrderedMap<std::shared_ptr<Quest>> _quests;
    engine::Event<const std::string&> _onQuestActivated;
    engine::Event<const std::string&> _onQuestCompleted;
};

// Registers QuestsManager as an entry point with its configuration as "questsConfig".
class QuestsManagerInstaller : public engine::IInstaller {
public:
    static void Describe(engine::Fields<QuestsManagerInstaller>& fields);
    void Install(engine::ContainerBuilder& builder) override;

    std::shared_ptr<QuestsConfig> _questsConfig;
};

}  // namespace game
