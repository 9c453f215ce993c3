/*
 * Turns enabling, disabling and an optional delay into a single release report per activation.
 * OnEnable rearms _isReleased, ReportRelease uses it up, and _check ties a pending delay to the
 * activation that started it.
 */
#include "game/core/assets/SpawnObject.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace game {

void SpawnObject::Describe(engine::Fields<SpawnObject>& fields) {
    fields.Field("_autoDisable", &SpawnObject::_autoDisable);
    fields.Field("_delayDisableSeconds", &SpawnObject::_delayDisableSeconds);
    fields.Operation("Release", &SpawnObject::Release);
}

void SpawnObject::OnEnable() {
    _isReleased = false;
    if (_autoDisable) DisableLater(_check);
}

void SpawnObject::OnDisable() {
    ++_check;
    ReportRelease();
}

engine::Task<> SpawnObject::DisableLater(int check) {
    // Authored seconds become whole milliseconds, in single precision, truncated toward zero.
    const auto milliseconds = static_cast<int>(_delayDisableSeconds * 1000.0f);
    co_await engine::Delay(milliseconds);
    // A delay started with check 0 finds _check at 1 after a disable, so it cannot cut a later
    // activation short.
    if (check == _check && Object().ActiveInHierarchy()) Object().SetActive(false);
}

void SpawnObject::ReportRelease() {
    if (_isReleased) return;
    // Set before raising, so a handler that disables or releases this object does not cause a
    // second report.
    _isReleased = true;
    _onReleased.Raise(*this);
}

void SpawnParticles::Describe(engine::Fields<SpawnParticles>& fields) {
    fields.Operation("Release", &SpawnParticles::Release);
}

void SpawnParticles::ReportRelease() {
    if (_isReleased) return;
    _isReleased = true;
    _onReleased.Raise(*this);
}

}  // namespace game
