/*
 * Carries a unit from a change of health to its death and what follows. HealthAttributeHandler
 * listens to the health value and puts a DeathEffectAttribute under EffectsTag when it reaches
 * zero; handlers::DeathAttributeHandler hears that marker arrive and starts the fall of the body,
 * the removal from the spot or the loss of the level. The second DeathAttributeHandler, directly
 * in units, answers to a different marker, DeathAttribute, and undoes its switching when that
 * marker leaves. Timed parts are coroutines which the handlers start without awaiting them.
 */
#include "game/combat/units/HealthHandlers.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Rigging.h"
#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderAssets.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/combat/units/Unit.h"
#include "game/combat/units/UnitAnimationsController.h"
#include "game/combat/units/UnitsSpot.h"
#include "game/core/attributes/EffectMarkers.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/core/data/RegistryKeys.h"
#include "game/flow/level/GameplayController.h"
#include "game/ui/framework/UiManager.h"
#include "game/ui/hud/BloodScreen.h"
#include "game/ui/hud/TargetPointer.h"

namespace game::units {

namespace handlers {

void HealthAttributeHandler::Describe(engine::Fields<HealthAttributeHandler>& fields) {
    fields.Field("_isBlick", &HealthAttributeHandler::_isBlick);
    fields.Field("_isPlayer", &HealthAttributeHandler::_isPlayer);
    fields.Field("_meshRenderers", &HealthAttributeHandler::_meshRenderers);
    fields.Field("_skinnedRenderers", &HealthAttributeHandler::_skinnedRenderers);
    fields.Field("_basicColor", &HealthAttributeHandler::_basicColor);
    fields.Field("_blickColor", &HealthAttributeHandler::_blickColor);
    fields.Field("_unitAnimationsController", &HealthAttributeHandler::_unitAnimationsController);
    // Without this injection _uiManager stays null and HealthChanged leaves the blood overlay out.
    fields.Inject(&HealthAttributeHandler::Construct);
}

// Takes the current health as the first mark for later changes, so for a player who starts at 100
// a drop to 70 counts as a loss. Without an attributable nothing is looked up, and without a
// health attribute there is no subscription and the handler stays idle.
void HealthAttributeHandler::OnEnable() {
    if (!Attributable()) return;
    LookUp(std::make_shared<ParametersTag>(), _healthAttribute);
    if (_healthAttribute) {
        _tempHealth = _healthAttribute->Value();
        _healthAttribute->OnValueChanged().Subscribe(this, &HealthAttributeHandler::OnValueChangedHandler);
    }
    _unit = Attributable().As<Unit>();
}

void HealthAttributeHandler::OnDisable() {
    if (_healthAttribute)
        _healthAttribute->OnValueChanged().Unsubscribe(this, &HealthAttributeHandler::OnValueChangedHandler);
}

// False when the attributable is no Unit, because the marker is read through the unit.
bool HealthAttributeHandler::IsDead() const { return _unit && _unit->CheckEffectsAttribute<DeathEffectAttribute>(); }

engine::Task<> HealthAttributeHandler::HealthChanged(float value) {
    // The coroutine ends here, so the fatal hit shows neither blood nor blink. Once the marker is
    // present, further values at or below zero fail this test and run on to the effects below.
    if (value <= 0 && !IsDead()) {
        Container().AddAttribute<EffectsTag, DeathEffectAttribute>();
        co_return;
    }
    if (_isPlayer) {
        // Here the mark can only rise. With a mark of 100, a value of 120 becomes the new mark and
        // returns before the blink, while 70 goes on and leaves the mark at 100.
        if (value > _tempHealth) {
            _tempHealth = value;
            co_return;
        }
        if (_uiManager) {
            engine::Ref<BloodScreen> blood = _uiManager->GetUiElement<BloodScreen>();
            // Suspends only when the overlay is not up yet, and the blink further down then waits
            // for it too. The result is tested afterwards because showing may yield no screen.
            if (!blood) blood = co_await _uiManager->ShowUiElement<BloodScreen>(5);
            _bloodScreen = blood;
            if (_bloodScreen) {
                _bloodScreen->SetActive(true);
                _bloodScreen->HideAnimation();
            }
        }
    }
    if (_isBlick) Blick();
}

// Empty slots and renderers without a material are passed over, so the lists may have gaps. The
// material is asked for on each call and not kept between calls.
void HealthAttributeHandler::SetEmission(const engine::Color& color) {
    for (const auto& renderer : _meshRenderers)
        if (renderer)
            if (engine::Material* material = renderer->GetMaterial()) material->SetEmission(color);
    for (const auto& renderer : _skinnedRenderers)
        if (renderer)
            if (engine::Material* material = renderer->GetMaterial()) material->SetEmission(color);
}

// After 150 ms the emission goes to _basicColor, not to whatever the material had before, so that
// field must match the normal look of the renderers.
engine::Task<> HealthAttributeHandler::Blick() {
    SetEmission(_blickColor);
    // A unit that is already dead may still blink, but it gets no hit reaction on top of its
    // death.
    if (!IsDead() && _unitAnimationsController) _unitAnimationsController->GetDamage();
    co_await engine::Delay(150);
    SetEmission(_basicColor);
}

void DeathAttributeHandler::Describe(engine::Fields<DeathAttributeHandler>& fields) {
    fields.Field("_isHumanEnemy", &DeathAttributeHandler::_isHumanEnemy);
    fields.Field("_isPlayer", &DeathAttributeHandler::_isPlayer);
    fields.Field("_isCannon", &DeathAttributeHandler::_isCannon);
    fields.Field("_haveDeathMaterial", &DeathAttributeHandler::_haveDeathMaterial);
    fields.Field("_haveRigSwitch", &DeathAttributeHandler::_haveRigSwitch);
    fields.Field("_rigSwitch", &DeathAttributeHandler::_rigSwitch);
    fields.Field("_deathMaterial", &DeathAttributeHandler::_deathMaterial);
    fields.Field("_meshRenderers", &DeathAttributeHandler::_meshRenderers);
    fields.Field("_skinnedRenderers", &DeathAttributeHandler::_skinnedRenderers);
    fields.Field("_ragdollController", &DeathAttributeHandler::_ragdollController);
    fields.Field("_navigationAgent", &DeathAttributeHandler::_navigationAgent);
    fields.Field("_targetPointer", &DeathAttributeHandler::_targetPointer);
    fields.Field("_deathEffect", &DeathAttributeHandler::_deathEffect);
    fields.Field("_deathEvent", &DeathAttributeHandler::_deathEvent);
    fields.Inject(&DeathAttributeHandler::Construct);
}

void DeathAttributeHandler::Construct(DataManager& dataManager) {
    // Only the player's handler can end the level, so for other units the registry is not asked
    // and _dataManager stays null, which OnDisable relies on.
    if (!_isPlayer) return;
    _dataManager = &dataManager;
    SetGameplayController(dataManager.GetData<engine::Object>(RegistryKeys::GameplayController, this,
                                                              &DeathAttributeHandler::SetGameplayController));
}

// A value of another type leaves the field empty, and Lose checks for that.
void DeathAttributeHandler::SetGameplayController(DataManager::Value value) {
    _gameplayController = value.As<GameplayController>();
}

void DeathAttributeHandler::OnEnable() {
    if (!Attributable()) return;
    Attributable()->OnAttributeAdded().Subscribe(this, &DeathAttributeHandler::CheckDeathAttribute);
    _unit = Attributable().As<Unit>();
}

void DeathAttributeHandler::OnDisable() {
    if (_isPlayer && _dataManager)
        _dataManager->UnsubscribeToDataUpdates<engine::Object>(RegistryKeys::GameplayController, this,
                                                               &DeathAttributeHandler::SetGameplayController);
    if (Attributable())
        Attributable()->OnAttributeAdded().Unsubscribe(this, &DeathAttributeHandler::CheckDeathAttribute);
}

// Hears of each attribute added to the unit and lets only DeathEffectAttribute through, whatever
// its tag. Lose and SubmergeUnderground do their waiting in their own tasks, so the steps after
// them are not held up.
void DeathAttributeHandler::CheckDeathAttribute(const std::shared_ptr<ITag>&,
                                                const std::shared_ptr<IAttribute>& attribute) {
    if (!std::dynamic_pointer_cast<DeathEffectAttribute>(attribute)) return;
    // Listeners run first, while the enemy is still in its spot and before its agent is switched
    // off.
    _deathEvent.Invoke();
    // Enemy and player are told apart by the type of the attributable, not by _isPlayer. Flag and
    // type have to agree, since Lose needs the controller that Construct fetches only when the
    // flag is set.
    if (auto* enemy = dynamic_cast<Enemy*>(Attributable().Get())) {
        if (enemy->UnitsSpot()) enemy->UnitsSpot()->RemoveUnit(*enemy);
    } else if (Attributable().As<Player>()) {
        Lose();
    }
    if (_isHumanEnemy && _ragdollController) _ragdollController->Kill();
    // The agent is stopped while it is still enabled, and one that is already off is left alone,
    // as is that of a cannon.
    if (!_isCannon && _navigationAgent && _navigationAgent->Enabled()) {
        _navigationAgent->SetStopped(true);
        _navigationAgent->SetEnabled(false);
    }
    // Keeps the player's body from being sunk and deactivated while Lose is still counting down.
    if (!_isPlayer) {
        if (_targetPointer) _targetPointer->Object().SetActive(false);
        SubmergeUnderground();
    }
    if (_haveRigSwitch && _rigSwitch) _rigSwitch->SetEnabled(false);
    if (_deathEffect) _deathEffect->Play();
    if (_haveDeathMaterial) {
        for (const auto& renderer : _meshRenderers)
            if (renderer) renderer->SetMaterial(_deathMaterial);
        for (const auto& renderer : _skinnedRenderers)
            if (renderer) renderer->SetMaterial(_deathMaterial);
    }
}

engine::Task<> DeathAttributeHandler::Lose() {
    // The controller is read after the wait, so one published during these 2.5 seconds is used as
    // well.
    co_await engine::Delay(2500);
    // A player whose level controller was never published has no level to lose.
    if (_gameplayController) _gameplayController->EndLevel(false);
}

// Leaves the body lying for 3 seconds, then lowers it at one unit per second until its y is -5 or
// less. An upright body at y 0 needs about 5 seconds for that, so it disappears roughly 8 seconds
// after death.
engine::Task<> DeathAttributeHandler::SubmergeUnderground() {
    co_await engine::Delay(3000);
    if (_isHumanEnemy && _ragdollController) _ragdollController->Freeze();
    if (!_unit) co_return;
    engine::Transform& body = _unit->Object().GetTransform();
    // Each pass moves one frame's share, 0.02 units for a frame of 0.02 s, and then yields;
    // without the yield the loop would never see a new frame time or let the sinking be drawn.
    while (body.Position().y > -5) {
        body.Translate(-body.Up() * GetWorld().GetTime().deltaTime);
        co_await engine::NextFrame{};
    }
    _unit->Object().SetActive(false);
}

}  // namespace handlers

void DeathAttributeHandler::Describe(engine::Fields<DeathAttributeHandler>& fields) {
    fields.Field("_animator", &DeathAttributeHandler::_animator);
    fields.Field("_abstractHandlers", &DeathAttributeHandler::_abstractHandlers);
    fields.Field("_colliders", &DeathAttributeHandler::_colliders);
    fields.Field("_deathReactionParam", &DeathAttributeHandler::_deathReactionParam);
}

void DeathAttributeHandler::OnEnable() {
    if (!Attributable()) return;
    Attributable()->OnAttributeAdded().Subscribe(this, &DeathAttributeHandler::Added);
    Attributable()->OnAttributeRemoved().Subscribe(this, &DeathAttributeHandler::Removed);
}

void DeathAttributeHandler::OnDisable() {
    if (!Attributable()) return;
    Attributable()->OnAttributeAdded().Unsubscribe(this, &DeathAttributeHandler::Added);
    Attributable()->OnAttributeRemoved().Unsubscribe(this, &DeathAttributeHandler::Removed);
}

// Tag and type must both match: a DeathAttribute under another tag changes nothing, and neither
// does the DeathEffectAttribute that HealthAttributeHandler adds.
void DeathAttributeHandler::Added(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
    if (std::dynamic_pointer_cast<EffectsTag>(tag) && std::dynamic_pointer_cast<DeathAttribute>(attribute)) Kill();
}

void DeathAttributeHandler::Removed(const std::shared_ptr<ITag>& tag, const std::shared_ptr<IAttribute>& attribute) {
    if (std::dynamic_pointer_cast<EffectsTag>(tag) && std::dynamic_pointer_cast<DeathAttribute>(attribute)) Resurrect();
}

// Can also be called directly, without a marker. A repeated call leaves handlers and colliders off
// but sets the animator trigger again.
void DeathAttributeHandler::Kill() {
    for (const auto& handler : _abstractHandlers)
        if (handler) handler->Deactivate();
    for (const auto& collider : _colliders)
        if (collider) collider->SetEnabled(false);
    if (_animator) _animator->SetTrigger(_deathReactionParam);
}

// No record is kept of the states before Kill: each listed handler and collider is switched on,
// even one that was off beforehand.
void DeathAttributeHandler::Resurrect() {
    for (const auto& handler : _abstractHandlers)
        if (handler) handler->Activate();
    for (const auto& collider : _colliders)
        if (collider) collider->SetEnabled(true);
    if (_animator) {
        // The rebind comes first, so that the update by zero time works on the rebound animator
        // without moving the animation forward.
        _animator->Rebind();
        _animator->Update(0);
    }
}

}  // namespace game::units
