/*
 * Answers where a canvas lies on the screen, at what scale, and through which camera. Screen-space
 * canvases take their area from PixelRect, which ScaleFactor feeds to the scaler on the same
 * object; world-space points go through EventCamera in ToScreen. Enabling and disabling a canvas
 * adds it to and removes it from the world's UiSystem, if one is registered.
 */
#include "engine/widgets/Canvas.h"

#include <cmath>

#include "engine/cameras/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/widgets/UiSystem.h"

namespace engine::ui {

bool Canvas::IsRoot() const {
    // Asked of every canvas by each layout and hit test; the answer stands until the hierarchy changes.
    const std::uint64_t changes = GetWorld().HierarchyChanges();
    if (_rootFoundAt == changes) return _isRoot;
    _isRoot = true;
    // Only the presence of an outer canvas counts here, not whether it is enabled, so the
    // hierarchy count is enough to date the cached answer.
    for (const Transform* t = GetTransform().Parent(); t && _isRoot; t = t->Parent())
        if (t->Object().GetComponent<Canvas>()) _isRoot = false;
    _rootFoundAt = changes;
    return _isRoot;
}

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1;
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1;
    const Vector4 area = PixelRect();
    return scaler->ScaleFor({area.z, area.w});
}

Vector4 Canvas::PixelRect() const {
    if (_renderMode == RenderMode::ScreenSpaceCamera)
        if (const Camera* camera = _worldCamera.Get()) return camera->PixelRect();
    const Screen& screen = GetWorld().GetScreen();
    return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

Camera* Canvas::EventCamera() const {
    // A disabled or inactive camera of its own counts as unset.
    if (Camera* camera = _worldCamera.Get(); camera && camera->IsActiveAndEnabled()) return camera;
    SceneObject* main = GetWorld().FindWithTag("MainCamera");
    return main ? main->GetComponent<Camera>() : nullptr;
}

std::optional<Vector2> Canvas::ToScreen(const Vector3& point) const {
    if (IsScreenSpace()) return Vector2(point);
    const Camera* camera = EventCamera();
    if (!camera) return std::nullopt;
    const Vector3 screen = camera->WorldToScreenPoint(point);
    // The cut lies at half the near distance: with a near clip of 0.3, depths up to 0.15 give
    // nothing.
    if (screen.z <= camera->NearClip() * 0.5f) return std::nullopt;
    return Vector2(screen);
}

void Canvas::OnEnable() {
    if (UiSystem* system = GetWorld().FindService<UiSystem>()) system->Add(*this);
}

void Canvas::OnDisable() {
    if (UiSystem* system = GetWorld().FindService<UiSystem>()) system->Remove(*this);
}

float CanvasScaler::ScaleFor(const Vector2& screenSize) const {
    if (_scaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
    if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
    const float logWidth = std::log2(screenSize.x / _referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / _referenceResolution.y);
    const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
    // For a 3840x1080 area, a 1920x1080 reference and match 0.5, the logs are 1 and 0, the blend
    // is 0.5 and the scale about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine::ui
