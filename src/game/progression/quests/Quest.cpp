/*
 * Runs a quest through two stages, waiting first for activation and then for completion. The
 * constructor copies the authored attributes, Construct injects their conditions and gathers
 * pointers to them, and Initialize starts the stage that the two flags call for. A handler strikes
 * each satisfied condition off its list, and the call that empties the list moves the quest on and
 * raises its event. Construct must run before Initialize, which would otherwise find both lists
 * empty and wait for nothing.
 */
#include "game/progression/quests/Quest.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/injection/Resolver.h"
#include "game/core/attributes/DictionaryCodec.h"
#include "game/core/attributes/Tags.h"
#include "game/core/attributes/TextAttributes.h"

namespace game {

void QuestsConfig::Describe(engine::Fields<QuestsConfig>& fields) {
    fields.Field("_questsDatabaseKey", &QuestsConfig::_questsDatabaseKey);
    fields.Field("_questDatas", &QuestsConfig::_questDatas);
}

void Quest::Describe(engine::Fields<Quest>& fields) {
    // The record lists the two flags before the attributes, so the quest lists all three itself.
    fields.Field("_isActivated", &Quest::_isActivated);
    fields.Field("_isCompleted", &Quest::_isCompleted);
    fields.Field<AttributeDictionary>("_attributes", &Quest::_attributes);
    fields.Inject(&Quest::Construct);
}

Quest::Quest(IAttributable* data) {
    // Null data leaves the quest empty, as the default constructor does.
    if (!data) return;
    if (const std::shared_ptr<IdAttribute> id = data->GetAttribute<StaticsTag, IdAttribute>())
        AddAttribute<StaticsTag, IAttribute>(nullptr, id->CopyInstance());
    // A second attribute of one class hands its condition to the first: the last authored one stands.
    for (const auto& activate : data->GetAttributes<StaticsTag, ActivateConditionAttribute>())
        AddAttribute<StaticsTag, ActivateConditionAttribute>(nullptr, activate->DeepCopy());
    for (const auto& complete : data->GetAttributes<StaticsTag, CompleteConditionAttribute>())
        AddAttribute<StaticsTag, CompleteConditionAttribute>(nullptr, complete->DeepCopy());
    if (const std::shared_ptr<RewardAttribute> reward = data->GetAttribute<StaticsTag, RewardAttribute>())
        AddAttribute<StaticsTag, IAttribute>(nullptr, reward->CopyInstance());
}

std::optional<std::string> Quest::Id() {
    const std::shared_ptr<IdAttribute> id = GetAttribute<StaticsTag, IdAttribute>();
    return id ? id->Value() : std::nullopt;
}

std::shared_ptr<RewardAttribute> Quest::Reward() { return GetAttribute<StaticsTag, RewardAttribute>(); }

// Attributes that hold no condition are passed over and do not hold the quest back. The lists keep
// bare pointers to conditions owned by the attributes, which must hold on to them while the quest
// waits. Entries are appended, so a second run would list each condition twice.
void Quest::Construct(engine::Resolver& resolver) {
    for (const auto& activate : GetAttributes<StaticsTag, ActivateConditionAttribute>()) {
        if (!activate->Value()) continue;
        resolver.Inject(activate->Value());
        _conditionsToActivate.push_back(activate->Value().get());
    }
    for (const auto& complete : GetAttributes<StaticsTag, CompleteConditionAttribute>()) {
        if (!complete->Value()) continue;
        resolver.Inject(complete->Value());
        _conditionsToComplete.push_back(complete->Value().get());
    }
}

void Quest::Initialize() {
    if (_isCompleted) return;
    if (!_isActivated)
        Listen(_conditionsToActivate, &Quest::OnActivateConditionSatisfiedHandler);
    else
        Listen(_conditionsToComplete, &Quest::OnCompleteConditionSatisfiedHandler);
}

void Quest::Listen(std::vector<Condition*> conditions, void (Quest::*handler)(Condition&)) {
    for (Condition* condition : conditions) {
        // Subscribing comes first because Initialize may announce at once, and that call would
        // otherwise be missed.
        condition->OnSatisfied().Subscribe(this, handler);
        condition->Initialize();
    }
}

void Quest::OnActivateConditionSatisfiedHandler(Condition& condition) {
    const auto found = std::find(_conditionsToActivate.begin(), _conditionsToActivate.end(), &condition);
    if (found != _conditionsToActivate.end()) {
        _conditionsToActivate.erase(found);
        condition.OnSatisfied().Unsubscribe(this, &Quest::OnActivateConditionSatisfiedHandler);
    }
    // With two conditions, the first call leaves one and returns here; the second empties the list
    // and activates the quest.
    if (!_conditionsToActivate.empty()) return;
    // Completion conditions start before the flag is set, so if they are all satisfied at once,
    // OnCompleted is raised ahead of OnActivated.
    Listen(_conditionsToComplete, &Quest::OnCompleteConditionSatisfiedHandler);
    _isActivated = true;
    _onActivated.Raise(*this);
}

void Quest::OnCompleteConditionSatisfiedHandler(Condition& condition) {
    const auto found = std::find(_conditionsToComplete.begin(), _conditionsToComplete.end(), &condition);
    if (found != _conditionsToComplete.end()) {
        _conditionsToComplete.erase(found);
        condition.OnSatisfied().Unsubscribe(this, &Quest::OnCompleteConditionSatisfiedHandler);
    }
    if (!_conditionsToComplete.empty()) return;
    // Set before the event so that a listener that saves the quest, as QuestsManager does, records
    // it as completed.
    _isCompleted = true;
    _onCompleted.Raise(*this);
}

}  // namespace game
