#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/content/AuthoredEvent.h"
#include "engine/scene/Flow.h"
#include "game/core/attributes/AttributeHandler.h"
#include "game/core/attributes/Equality.h"
#include "game/core/attributes/IAttribute.h"
#include "game/core/data/DataManager.h"

namespace engine {
class Animator;
class Collider;
class Material;
class MeshRenderer;
class NavMeshAgent;
class ParticleSystem;
class RagdollController;
class RigSwitch;
class SkinnedRenderer;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class BloodScreen;
class GameplayController;
class HealthAttribute;
class TargetPointer;
class UiManager;
class UnitAnimationsController;

namespace units {

class Unit;

namespace handlers {

// Watches a unit's health: at or below zero it marks the unit dead, once. On the player's unit every loss (below
// the highest health seen) shows the blood overlay; optionally the unit's renderers blink and its hit animation
// plays on a change that leaves it alive.
class HealthAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<HealthAttributeHandler>& fields);

    // For handlers put together in code.
    void SetIsPlayer(bool isPlayer) { _isPlayer = isPlayer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(UiManager& uiManager) { _uiManager = &uiManager; }
    void OnValueChangedHandler(const float& value) { HealthChanged(value); }
    engine::Task<> HealthChanged(float value);
    engine::Task<> Blick();
    void SetEmission(const engine::Color& color);
    bool IsDead() const;

    bool _isBlick = false;
    bool _isPlayer = false;
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
    std::vector<engine::Ref<engine::SkinnedRenderer>> _skinnedRenderers;
    engine::Color _basicColor{0, 0, 0, 1};
    engine::Color _blickColor{1, 1, 1, 1};
    engine::Ref<UnitAnimationsController> _unitAnimationsController;
    float _tempHealth = 0;
    engine::Ref<BloodScreen> _bloodScreen;
    std::shared_ptr<HealthAttribute> _healthAttribute;
    engine::Ref<Unit> _unit;
    UiManager* _uiManager = nullptr;
};

// Reacts to the death marker: an enemy leaves its spot (a kill) and its body falls, stops and sinks away; the
// player's death loses the level two and a half seconds later.
class DeathAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<DeathAttributeHandler>& fields);

    // For handlers put together in code.
    void SetKind(bool isHumanEnemy, bool isPlayer, bool isCannon) {
        _isHumanEnemy = isHumanEnemy;
        _isPlayer = isPlayer;
        _isCannon = isCannon;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Construct(DataManager& dataManager);
    void SetGameplayController(DataManager::Value value);
    void CheckDeathAttribute(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    engine::Task<> Lose();
    engine::Task<> SubmergeUnderground();

    bool _isHumanEnemy = false;
    bool _isPlayer = false;
    bool _isCannon = false;
    bool _haveDeathMaterial = false;
    bool _haveRigSwitch = false;
    engine::Ref<engine::RigSwitch> _rigSwitch;
    std::shared_ptr<engine::Material> _deathMaterial;
    std::vector<engine::Ref<engine::MeshRenderer>> _meshRenderers;
    std::vector<engine::Ref<engine::SkinnedRenderer>> _skinnedRenderers;
    engine::Ref<engine::RagdollController> _ragdollController;
    engine::Ref<engine::NavMeshAgent> _navigationAgent;
    engine::Ref<TargetPointer> _targetPointer;
    engine::Ref<engine::ParticleSystem> _deathEffect;
    engine::AuthoredEvent _deathEvent;
    DataManager* _dataManager = nullptr;
    engine::Ref<GameplayController> _gameplayController;
    engine::Ref<Unit> _unit;
};

}  // namespace handlers

// A marker that no rule of the game adds: while a unit holds it under EffectsTag, its handlers are off and its
// colliders disabled.
class DeathAttribute : public Attribute {
    GAME_CLASS_EQUALITY(DeathAttribute, IAttribute)
public:
    void SetInstance(const IAttribute*) override {}
    std::shared_ptr<IAttribute> CopyInstance() override { return std::make_shared<DeathAttribute>(); }
};

// Switches a unit's handlers and colliders off when a DeathAttribute arrives under EffectsTag, and on again when it
// leaves.
class DeathAttributeHandler : public AttributeHandler {
public:
    static void Describe(engine::Fields<DeathAttributeHandler>& fields);

    virtual void Kill();
    virtual void Resurrect();

    // For handlers put together in code.
    void SetSwitched(std::vector<engine::Ref<AbstractHandler>> handlers,
                     std::vector<engine::Ref<engine::Collider>> colliders) {
        _abstractHandlers = std::move(handlers);
        _colliders = std::move(colliders);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Added(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);
    void Removed(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute);

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<AbstractHandler>> _abstractHandlers;
    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::string _deathReactionParam;
};

}  // namespace units
}  // namespace game
