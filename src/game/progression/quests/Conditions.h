#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"

namespace engine {
class Resolver;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class TokensManager;

// A small state machine that a quest waits for: satisfied once (or, when repeatable, again and again), announced
// through OnSatisfied, and remembered in the saved quest record. Only an active condition changes its value or is
// satisfied. Conditions compare by identity.
class Condition {
public:
    static void Describe(engine::Fields<Condition>& fields);

    virtual ~Condition() = default;
    Condition(const Condition&) = delete;
    Condition& operator=(const Condition&) = delete;

    virtual bool IsSatisfying() = 0;
    engine::Event<Condition&>& OnSatisfied() { return _onSatisfied; }
    // Activates the condition unless it was satisfied before.
    virtual void Initialize() { SetActive(!_wasSatisfied); }
    // While active: the first time, marks it satisfied (and inactive unless repeatable) and announces it; later
    // times announce again only when repeatable.
    virtual void Satisfy();
    // Satisfy, when active and satisfying.
    virtual void CheckSatisfying();
    virtual void SetActive(bool active) { _isActive = active; }
    // A new, independent condition with this one's state; subscriptions are not copied.
    virtual std::shared_ptr<Condition> CopyInstance() const = 0;

    bool IsRepeatable() const { return _isRepeatable; }
    bool WasSatisfied() const { return _wasSatisfied; }
    bool IsActive() const { return _isActive; }
    void SetRepeatable(bool repeatable) { _isRepeatable = repeatable; }

protected:
    Condition() = default;
    // Copies the three flags.
    void CopyStateTo(Condition& copy) const;

private:
    bool _isRepeatable = false;
    bool _wasSatisfied = false;
    bool _isActive = false;
    engine::Event<Condition&> _onSatisfied;
};

// A condition that compares a current value with a satisfying value.
template <class T>
class ValueCondition : public Condition {
public:
    static void Describe(engine::Fields<ValueCondition>& fields);

    const T& SatisfyingValue() const { return _satisfyingValue; }
    void SetSatisfyingValue(T value) { _satisfyingValue = std::move(value); }
    // While active: stores the value and checks; while inactive the value is lost, not deferred.
    virtual void SetCurrentValue(T value) {
        if (!IsActive()) return;
        _currentValue = std::move(value);
        CheckSatisfying();
    }
    virtual T GetCurrentValue() const { return _currentValue; }

protected:
    T _satisfyingValue{};
    T _currentValue{};
};

template <class T>
class BiggerCondition : public ValueCondition<T> {
public:
    bool IsSatisfying() override { return this->_currentValue > this->_satisfyingValue; }
};

template <class T>
class BiggerOrEqualCondition : public ValueCondition<T> {
public:
    bool IsSatisfying() override { return this->_currentValue >= this->_satisfyingValue; }
};

template <class T>
class SmallerCondition : public ValueCondition<T> {
public:
    bool IsSatisfying() override { return this->_currentValue < this->_satisfyingValue; }
};

template <class T>
class SmallerOrEqualCondition : public ValueCondition<T> {
public:
    bool IsSatisfying() override { return this->_currentValue <= this->_satisfyingValue; }
};

template <class T>
class EqualCondition : public ValueCondition<T> {
public:
    bool IsSatisfying() override { return this->_currentValue == this->_satisfyingValue; }
};

template <class T>
class NotEqualCondition : public ValueCondition<T> {
public:
    bool IsSatisfying() override { return this->_currentValue != this->_satisfyingValue; }
};

// Counts the registrations of one token: satisfied once the count reaches the satisfying value (1 unless authored
// otherwise). It lets one quest wait for another quest's completion token. Its Initialize only starts listening:
// its activity is what its parent node, or its record, gives it.
class QuestCompletedCondition : public BiggerOrEqualCondition<std::int32_t> {
public:
    static void Describe(engine::Fields<QuestCompletedCondition>& fields);

    QuestCompletedCondition() { _satisfyingValue = 1; }
    explicit QuestCompletedCondition(std::string questTokenId, std::int32_t satisfyingValue = 1)
        : _questTokenId(std::move(questTokenId)) {
        _satisfyingValue = satisfyingValue;
    }
    ~QuestCompletedCondition() override;

    const std::string& QuestTokenId() const { return _questTokenId; }

    void Initialize() override;
    void Satisfy() override;
    // The same flags, token and satisfying value, counting from 0.
    std::shared_ptr<Condition> CopyInstance() const override;

private:
    void Construct(TokensManager& tokensManager) { _tokensManager = &tokensManager; }
    void TokensManagerOnTokenRegisteredHandler(const std::string& id, std::int32_t amount);
    void StopListening();

    std::string _questTokenId;
    TokensManager* _tokensManager = nullptr;
};

// A node over child conditions: AND is satisfying when every child is (and it has been initialised), OR when at
// least one is. A node checks itself when a child announces, and stops listening once satisfied.
class NodeCondition : public Condition {
public:
    static void Describe(engine::Fields<NodeCondition>& fields);

    ~NodeCondition() override;

    void AddCondition(std::shared_ptr<Condition> condition) { _conditions.push_back(std::move(condition)); }
    void RemoveCondition(const std::shared_ptr<Condition>& condition);
    const std::vector<std::shared_ptr<Condition>>& Conditions() const { return _conditions; }
    bool Initialized() const { return _initialized; }

    // Activates itself and every descendant unless satisfied before, then initialises and listens to each child.
    void Initialize() override;
    void Satisfy() override;
    void SetActive(bool active) override;

protected:
    NodeCondition() = default;
    template <class Node>
    std::shared_ptr<Condition> CopyNode() const;

    std::vector<std::shared_ptr<Condition>> _conditions;
    bool _initialized = false;

private:
    void Construct(engine::Resolver& resolver);
    void ConditionOnSatisfiedHandler(Condition& child) { CheckSatisfying(); }
    void StopListening();
};

class AndCondition : public NodeCondition {
public:
    AndCondition() = default;
    explicit AndCondition(std::vector<std::shared_ptr<Condition>> conditions) { _conditions = std::move(conditions); }
    bool IsSatisfying() override;
    std::shared_ptr<Condition> CopyInstance() const override { return CopyNode<AndCondition>(); }
};

class OrCondition : public NodeCondition {
public:
    OrCondition() = default;
    explicit OrCondition(std::vector<std::shared_ptr<Condition>> conditions) { _conditions = std::move(conditions); }
    bool IsSatisfying() override;
    std::shared_ptr<Condition> CopyInstance() const override { return CopyNode<OrCondition>(); }
};

template <class Node>
std::shared_ptr<Condition> NodeCondition::CopyNode() const {
    auto copy = std::make_shared<Node>();
    CopyStateTo(*copy);
    copy->_initialized = _initialized;
    for (const auto& child : _conditions) copy->_conditions.push_back(child ? child->CopyInstance() : nullptr);
    return copy;
}

}  // namespace game
