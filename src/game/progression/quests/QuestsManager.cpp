/*
 * Keeps the configured quests in step with their saved record and pays out their rewards.
 * Construct indexes the quest definitions by id and attaches the record; Initialize then loads the
 * saved quests, makes the ones that are missing and starts them. From there quest events drive the
 * work: an activation or completion reaches a handler, which raises the manager's own event with
 * the id and writes the whole map of quests back.
 */
#include "game/progression/quests/QuestsManager.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "game/core/app/ApplicationEvents.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"
#include "game/progression/economy/TokensManager.h"
#include "game/progression/items/InventoryManager.h"

namespace game {

namespace {

// InitializeQuests dereferences the loaded quests without a test, so a null one is stopped here
// and named by its id.
void CheckQuests(const engine::OrderedMap<std::shared_ptr<Quest>>& quests) {
    for (const auto& [id, quest] : quests)
        if (!quest) throw std::invalid_argument("the quest \"" + id + "\" is null");
}

}  // namespace

void QuestsManager::Describe(engine::Fields<QuestsManager>& fields) {
    // The name must match the one the installer passes to WithParameter.
    fields.Inject(&QuestsManager::Construct, {"", "questsConfig"});
}

void QuestsManager::Construct(engine::Resolver& resolver, std::shared_ptr<QuestsConfig> questsConfig,
                              DatabaseManager& databaseManager, TokensManager& tokensManager,
                              InventoryManager& inventoryManager, ApplicationEventsManager& applicationEventsManager) {
    if (!questsConfig) throw std::invalid_argument("QuestsManager is given no configuration (questsConfig)");
    _objectResolver = &resolver;
    _questsConfig = std::move(questsConfig);
    _tokensManager = &tokensManager;
    _inventoryManager = &inventoryManager;
    _applicationEventsManager = &applicationEventsManager;
    _record.Attach(databaseManager, resolver.Registry(), _questsConfig->QuestsDatabaseKey(),
                   RecordTypeNames::Everywhere);
    _applicationEventsManager->OnQuit().Subscribe(this, &QuestsManager::OnQuitHandler);

    for (const auto& data : _questsConfig->QuestDatas()) {
        // Null entries and those without an id text are skipped, since quests are stored and found
        // by id alone.
        if (!data) continue;
        const std::shared_ptr<IdAttribute> id = data->GetAttribute<StaticsTag, IdAttribute>();
        const OptionalText text = id ? id->Value() : std::nullopt;
        if (!text) continue;
        if (_questsDatas.Contains(*text))
            throw std::invalid_argument("the quest id \"" + *text + "\" is configured twice");
        _questsDatas.Set(*text, data);
    }
}

void QuestsManager::Dispose() {
    // If Construct has not run, the pointer is null and there is no subscription to remove.
    if (_applicationEventsManager) _applicationEventsManager->OnQuit().Unsubscribe(this, &QuestsManager::OnQuitHandler);
}

void QuestsManager::Initialize() {
    ReceiveQuestsFromDatabase();
    InitializeQuests();
}

void QuestsManager::ReceiveQuestsFromDatabase() {
    engine::OrderedMap<std::shared_ptr<Quest>> saved;
    const RecordFound found = _record.Load(saved, CheckQuests);
    if (found == RecordFound::Absent) {
        ProvideQuestsToDatabase();
        return;
    }
    // With a and b saved and b and c configured, only b is restored here; InitializeQuests then
    // makes c, and the next save after that writes b and c.
    for (auto& [id, quest] : saved)
        if (_questsDatas.Contains(id)) _quests.Set(id, std::move(quest));
}

void QuestsManager::InitializeQuests() {
    for (const auto& [id, data] : _questsDatas) {
        // A restored quest is not rebuilt from its definition, so later changes to the configured
        // conditions or reward reach only quests that are not in the record.
        if (!_quests.Contains(id)) _quests.Set(id, std::make_shared<Quest>(data.get()));
        const std::shared_ptr<Quest> quest = *_quests.Find(id);
        // Injection fills the condition lists that Initialize reads, and the handlers are
        // subscribed before Initialize because a quest may activate or complete inside it.
        _objectResolver->Inject(*quest);
        quest->OnActivated().Subscribe(this, &QuestsManager::OnQuestActivatedHandler);
        quest->OnCompleted().Subscribe(this, &QuestsManager::OnQuestCompletedHandler);
        quest->Initialize();
    }
}

std::shared_ptr<QuestData> QuestsManager::GetQuestData(std::string_view id) const {
    const std::shared_ptr<QuestData>* data = id.empty() ? nullptr : _questsDatas.Find(id);
    return data ? *data : nullptr;
}

std::shared_ptr<Quest> QuestsManager::GetQuest(std::string_view id) const {
    const std::shared_ptr<Quest>* quest = id.empty() ? nullptr : _quests.Find(id);
    return quest ? *quest : nullptr;
}

void QuestsManager::OnQuestActivatedHandler(Quest& quest) {
    if (const std::optional<std::string> id = quest.Id()) _onQuestActivated.Raise(*id);
    ProvideQuestsToDatabase();
}

void QuestsManager::OnQuestCompletedHandler(Quest& quest) {
    if (const std::optional<std::string> id = quest.Id()) _onQuestCompleted.Raise(*id);
    // The quest has already set its completed flag, so the save below records it, and on the next
    // start Quest::Initialize returns early instead of earning the reward again.
    ObtainQuestReward(quest);
    ProvideQuestsToDatabase();
}

// Grants the reward on each call without looking at the quest's flags; a token listed twice is
// registered twice.
void QuestsManager::ObtainQuestReward(Quest& quest) {
    const std::shared_ptr<RewardAttribute> reward = quest.Reward();
    if (!reward) return;
    // Copies: a registration can complete other quests, whose handlers run inside this loop.
    const std::vector<std::string> tokens = reward->TokensRewards();
    const std::vector<std::shared_ptr<ItemParameters>> items = reward->ItemsRewards();
    for (const std::string& token : tokens) _tokensManager->RegisterToken(token, 1);
    for (const auto& item : items)
        if (item) _inventoryManager->AddItem(item->Id(), item->Amount());
}

void QuestsManagerInstaller::Describe(engine::Fields<QuestsManagerInstaller>& fields) {
    fields.Field("_questsConfig", &QuestsManagerInstaller::_questsConfig);
}

void QuestsManagerInstaller::Install(engine::ContainerBuilder& builder) {
    builder.RegisterEntryPoint<QuestsManager>().WithParameter("questsConfig", _questsConfig);
}

}  // namespace game
