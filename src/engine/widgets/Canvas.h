#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/cameras/Camera.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}  // namespace engine

namespace engine::ui {

enum class RenderMode {
    ScreenSpaceOverlay,  // over the whole screen
    ScreenSpaceCamera,   // over the viewport of its camera (the whole screen without one)
    WorldSpace,          // a rectangle placed in the world by its transform, seen through a camera
};
constexpr auto EnumNames(RenderMode) {
    return std::array{std::pair{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                      std::pair{RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                      std::pair{RenderMode::WorldSpace, "WorldSpace"}};
}

// The root of a tree of interface rectangles, drawn after the 3D scene. Canvases draw world-space ones first, then
// screen-space-camera ones, then overlays; within each kind by sorting order, then in the order they were enabled.
// A canvas below another canvas is part of the outer one's tree and has no order of its own.
class Canvas : public Component {
public:
    RenderMode Mode() const { return _renderMode; }
    void SetMode(RenderMode mode) { _renderMode = mode; }
    // The camera of a screen-space-camera canvas, or the one that sees a world-space canvas (the main camera
    // when unset).
    Camera* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Camera* camera) { _worldCamera = Ref<Camera>(camera); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool IsRoot() const;
    bool IsScreenSpace() const { return _renderMode != RenderMode::WorldSpace; }
    // Screen pixels per reference unit (from a CanvasScaler on the same object; 1 without one or in the world).
    float ScaleFactor() const;
    // The screen area of a screen-space canvas in pixels: x, y, width, height.
    Vector4 PixelRect() const;
    // The camera through which a world-space canvas is seen and hit: its own camera, else the main camera.
    Camera* EventCamera() const;
    // The screen pixel of a point of the canvas's world, or nothing when it is behind the camera.
    std::optional<Vector2> ToScreen(const Vector3& point) const;

    // Enabling order among canvases, for sorting ties.
    std::uint64_t JoinOrder() const { return _joinOrder; }

    static void Describe(Fields<Canvas>& fields);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UiSystem;
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> _worldCamera;
    int _sortingOrder = 0;
    std::uint64_t _joinOrder = 0;
    // IsRoot as of the world's hierarchy changes it was last found at (0: never).
    mutable bool _isRoot = true;
    mutable std::uint64_t _rootFoundAt = 0;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
constexpr auto EnumNames(ScaleMode) {
    return std::array{std::pair{ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
                      std::pair{ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}};
}

// Scales a screen-space canvas on the same object. With ScaleWithScreenSize a layout made for the reference
// resolution fills any screen: the scale is blended between fitting the width (match 0) and fitting the height
// (match 1) in logarithmic space, so that match 0.5 on a screen twice as wide and half as high stays at 1.
class CanvasScaler : public Component {
public:
    ScaleMode Mode() const { return _scaleMode; }
    void SetMode(ScaleMode mode) { _scaleMode = mode; }
    const Vector2& ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution) { _referenceResolution = resolution; }
    float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
    void SetScaleFactor(float factor) { _scaleFactor = factor; }

    // Screen pixels per reference unit on a screen area of this size.
    float ScaleFor(const Vector2& screenSize) const;

    static void Describe(Fields<CanvasScaler>& fields);

private:
    ScaleMode _scaleMode = ScaleMode::ScaleWithScreenSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{1920, 1080};
    float _matchWidthOrHeight = 0;
};

}  // namespace engine::ui
