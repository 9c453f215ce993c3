/*
 * Implements the conditions as a tree whose leaves watch token registrations and whose nodes
 * combine their children. A registration raises a leaf's count, the leaf checks itself and
 * announces through OnSatisfied, and its parent node then checks itself in turn, up to the root.
 * Injection must come before Initialize, since a leaf without its tokens manager does not
 * subscribe. Activity flows the other way, from a node down to its children.
 */
#include "game/progression/quests/Conditions.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/injection/Resolver.h"
#include "game/progression/Saturating.h"
#include "game/progression/economy/TokensManager.h"

namespace game {

void Condition::Describe(engine::Fields<Condition>& fields) {
    fields.Field("_isRepeatable", &Condition::_isRepeatable);
    fields.Field("_wasSatisfied", &Condition::_wasSatisfied);
    fields.Field("_isActive", &Condition::_isActive);
}

void Condition::Satisfy() {
    if (!_isActive) return;
    // The flags change before the event is raised, so handlers already see the condition as
    // satisfied. SetActive is virtual: for a node it switches off the whole subtree.
    if (!_wasSatisfied) {
        _wasSatisfied = true;
        if (!_isRepeatable) SetActive(false);
    } else if (!_isRepeatable) {
        // Reached when a satisfied condition is made active again, as a node's Initialize does to
        // its children; it keeps a one-time condition from announcing twice.
        return;
    }
    _onSatisfied.Raise(*this);
}

void Condition::CheckSatisfying() {
    if (IsSatisfying() && _isActive) Satisfy();
}

void Condition::CopyStateTo(Condition& copy) const {
    copy._isRepeatable = _isRepeatable;
    copy._wasSatisfied = _wasSatisfied;
    copy._isActive = _isActive;
}

template <class T>
void ValueCondition<T>::Describe(engine::Fields<ValueCondition>& fields) {
    fields.Field("_satisfyingValue", &ValueCondition::_satisfyingValue);
    fields.Field("_currentValue", &ValueCondition::_currentValue);
}
// The template's body is in this source file, so a value type used elsewhere needs its own
// instantiation here to link.
template void ValueCondition<std::int32_t>::Describe(engine::Fields<ValueCondition<std::int32_t>>& fields);

void QuestCompletedCondition::Describe(engine::Fields<QuestCompletedCondition>& fields) {
    fields.Field("_questTokenId", &QuestCompletedCondition::_questTokenId);
    fields.Inject(&QuestCompletedCondition::Construct);
}

// The tokens manager may outlive this condition and must not keep a handler that points to it.
QuestCompletedCondition::~QuestCompletedCondition() { StopListening(); }

void QuestCompletedCondition::Initialize() {
    if (!_tokensManager) return;
    StopListening();  // initialised twice, it still counts each registration once
    _tokensManager->OnTokenRegistered().Subscribe(this,
                                                  &QuestCompletedCondition::TokensManagerOnTokenRegisteredHandler);
}

void QuestCompletedCondition::Satisfy() {
    ValueCondition::Satisfy();
    StopListening();
}

void QuestCompletedCondition::StopListening() {
    if (_tokensManager)
        _tokensManager->OnTokenRegistered().Unsubscribe(
            this, &QuestCompletedCondition::TokensManagerOnTokenRegisteredHandler);
}

void QuestCompletedCondition::TokensManagerOnTokenRegisteredHandler(const std::string& id, std::int32_t amount) {
    // Amounts add up: with a satisfying value of 3 and a count of 1, registering 2 satisfies it.
    // SetCurrentValue drops the sum while the condition is inactive, so registrations made then
    // are never counted.
    if (id == _questTokenId) SetCurrentValue(SaturatingAdd(GetCurrentValue(), amount));
}

std::shared_ptr<Condition> QuestCompletedCondition::CopyInstance() const {
    // The copy has no tokens manager until it is injected itself, and its Initialize does nothing
    // before that.
    auto copy = std::make_shared<QuestCompletedCondition>(_questTokenId, _satisfyingValue);
    CopyStateTo(*copy);
    return copy;
}

void NodeCondition::Describe(engine::Fields<NodeCondition>& fields) {
    fields.Field("_conditions", &NodeCondition::_conditions);
    fields.Field("_initialized", &NodeCondition::_initialized);
    fields.Inject(&NodeCondition::Construct);
}

// Children are shared and may outlive the node, so its handler is taken off them.
NodeCondition::~NodeCondition() { StopListening(); }

void NodeCondition::RemoveCondition(const std::shared_ptr<Condition>& condition) {
    // Matches by pointer and removes the first match only; an unknown condition changes nothing.
    const auto found = std::find(_conditions.begin(), _conditions.end(), condition);
    if (found != _conditions.end()) _conditions.erase(found);
}

void NodeCondition::Construct(engine::Resolver& resolver) {
    for (const auto& child : _conditions) resolver.Inject(child);
}

void NodeCondition::Initialize() {
    // Must come before the children are initialised: a QuestCompletedCondition takes its activity
    // from here, while a nested node then sets its own again from whether it was satisfied.
    SetActive(!WasSatisfied());
    _initialized = true;
    StopListening();  // initialised twice, it still hears each child once
    for (const auto& child : _conditions) {
        if (!child) continue;
        child->Initialize();
        child->OnSatisfied().Subscribe(this, &NodeCondition::ConditionOnSatisfiedHandler);
    }
}

void NodeCondition::Satisfy() {
    Condition::Satisfy();
    StopListening();
}

void NodeCondition::SetActive(bool active) {
    Condition::SetActive(active);
    for (const auto& child : _conditions)
        if (child) child->SetActive(active);
}

void NodeCondition::StopListening() {
    for (const auto& child : _conditions)
        if (child) child->OnSatisfied().Unsubscribe(this, &NodeCondition::ConditionOnSatisfiedHandler);
}

bool AndCondition::IsSatisfying() {
    if (!_initialized) return false;
    // A null child keeps the node from ever being satisfying, whereas an empty list counts as
    // satisfying.
    return std::all_of(_conditions.begin(), _conditions.end(),
                       [](const std::shared_ptr<Condition>& child) { return child && child->IsSatisfying(); });
}

bool OrCondition::IsSatisfying() {
    if (!_initialized) return false;
    // Here a null child is merely passed over, and an empty list is not satisfying.
    return std::any_of(_conditions.begin(), _conditions.end(),
                       [](const std::shared_ptr<Condition>& child) { return child && child->IsSatisfying(); });
}

}  // namespace game
