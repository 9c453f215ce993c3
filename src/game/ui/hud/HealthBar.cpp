/*
 * Mirrors a unit's health attribute on a slider. OnEnable reads the starting health and
 * subscribes, each change then runs ChangeHealth, and OnLateFrame turns the bar towards the main
 * camera once a change has set _isLookAt.
 */
#include "game/ui/hud/HealthBar.h"

#include "engine/cameras/Camera.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Slider.h"
#include "game/combat/units/Unit.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"

namespace game {

void HealthBar::Describe(engine::Fields<HealthBar>& fields) {
    fields.Field("_unit", &HealthBar::_unit);
    fields.Field("_slider", &HealthBar::_slider);
}

void HealthBar::OnEnable() {
    if (!_unit) return;
    _healthAttribute = _unit->GetAttribute<ParametersTag, HealthAttribute>();
    if (!_healthAttribute) return;
    _tempHealth = _healthAttribute->Value();
    if (_slider) {
        _slider->SetMaxValue(_tempHealth);
        _slider->SetValue(_tempHealth);
    }
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    _lookAt = camera ? engine::Ref<engine::Transform>(camera->Object().GetTransform()) : nullptr;
    _healthAttribute->OnValueChanged().Subscribe(this, &HealthBar::OnValueChangedHandler);
}

void HealthBar::OnDisable() {
    if (_healthAttribute) _healthAttribute->OnValueChanged().Unsubscribe(this, &HealthBar::OnValueChangedHandler);
}

engine::Task<> HealthBar::ChangeHealth(float value) {
    if (!_slider) co_return;
    // A new highest value raises the maximum and leaves visibility alone: from 100, a change to
    // 120 gives 120 of 120. A change to 70 goes on below.
    if (value > _tempHealth) {
        _tempHealth = value;
        _slider->SetMaxValue(_healthAttribute->Value());
        _slider->SetValue(_healthAttribute->Value());
        co_return;
    }
    _isLookAt = true;
    _slider->SetValue(value);
    while (_isAiming) co_await engine::NextFrame{};
    // The slider may have been destroyed during the wait. Its current value decides, so if health
    // fell from 70 to 0 while aiming, the bar is hidden.
    if (_slider) _slider->Object().SetActive(_slider->Value() > 0);
}

void HealthBar::SliderActivator(bool active) {
    if (!_slider) return;
    if (!active) {
        _slider->Object().SetActive(false);
        return;
    }
    // A full bar keeps whatever visibility it has.
    if (_slider->Value() == _slider->MaxValue()) return;
    _slider->Object().SetActive(_slider->Value() >= 0);
}

void HealthBar::OnLateFrame() {
    if (!_isLookAt || !_lookAt) return;
    engine::Transform& transform = Object().GetTransform();
    const engine::Vector3 towards = _lookAt->Position() - transform.Position();
    // A zero vector has no direction to face.
    if (glm::length(towards) > 0) transform.SetForward(towards);
}

}  // namespace game
