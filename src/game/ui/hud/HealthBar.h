#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"

namespace engine {
class Transform;
template <class T>
class Fields;
namespace ui {
class Slider;
}
}  // namespace engine

namespace game {

class HealthAttribute;
namespace units {
class Unit;
}

// The bar over a unit that shows its health. Its maximum is the highest health seen; a change that does not exceed
// it shows the bar while health is left (and hides it at 0) once the player is not aiming, and from then on the bar
// faces the camera.
class HealthBar : public engine::Component {
public:
    static void Describe(engine::Fields<HealthBar>& fields);

    void AimController(bool active) { _isAiming = active; }
    // For bars put together in code.
    void Set(engine::Ref<units::Unit> unit, engine::Ref<engine::ui::Slider> slider) {
        _unit = std::move(unit);
        _slider = std::move(slider);
    }
    // False hides the bar; true shows it again unless it is full.
    void SliderActivator(bool active);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    void OnValueChangedHandler(const float& value) { ChangeHealth(value); }
    engine::Task<> ChangeHealth(float value);

    engine::Ref<units::Unit> _unit;
    engine::Ref<engine::ui::Slider> _slider;
    std::shared_ptr<HealthAttribute> _healthAttribute;
    engine::Ref<engine::Transform> _lookAt;
    float _tempHealth = 0;
    bool _isLookAt = false;
    bool _isAiming = false;
};

}  // namespace game
