#pragma once

#include <string>

#include "engine/base/Curve.h"
#include "engine/base/Event.h"
#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/cameras/Camera.h"
#include "engine/scene/Flow.h"
#include "engine/widgets/RectTransform.h"
#include "game/core/data/DataManager.h"
#include "game/core/input/Interactable.h"
#include "game/flow/joystick/IDirectionProvider.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The floating on-screen joystick that steers the player. Its own rectangle is the touch area: a touch-down there
// shows the base (the background) under the finger, dragging moves the stick within the radius, and lifting hides
// the base and zeroes the direction.
//
// The direction is the finger's offset from the touch-down point in reference pixels (the screen scaled to the
// reference resolution, the tighter of its two axes) divided by the radius, cut to length 1, then scaled by the
// response curve read at that length. Every frame in which it differs from the direction before the last drag
// sample, release or stop, the three change events report it: they go on every frame until the next drag sample
// makes the two equal, so after a release they report (0, 0) until the finger drags again.
//
// While not interactable it reads as zero and raises no events, but its pointer handlers still keep its state, so
// it is where the finger left it when it becomes interactable again. Holds are never timed.
class Joystick : public Interactable, public IDirectionProvider {
public:
    static void Describe(engine::Fields<Joystick>& fields);

    float Horizontal() const override;
    float Vertical() const override;
    engine::Vector2 Direction() const override;
    engine::Event<float>& OnHorizontalChanged() override { return _onHorizontalChanged; }
    engine::Event<float>& OnVerticalChanged() override { return _onVerticalChanged; }
    engine::Event<engine::Vector2>& OnDirectionChanged() override { return _onDirectionChanged; }

    const engine::Curve& SmoothingCurve() const { return _smoothingCurve; }
    // The camera that renders the joystick's canvas, published under the authored key; none while unpublished.
    engine::Camera* RenderCamera() const { return _camera.Get(); }
    float ScaleFactor() const { return _scaleFactor; }

    // Stores the registry; the enabling step waits for it.
    void Construct(DataManager& dataManager);
    // Ends the press in progress as a release would, without the release event: the base is hidden, so drags of
    // a finger still down are ignored. The gameplay controller calls it at the end of a level, the tutorial too.
    void DisableJoystick();

    void PointerDown(const InputData& data) override;
    void PointerDrag(const InputData& data) override;
    void PointerUp(const InputData& data) override;

    // For joysticks put together in code rather than from authored data; before the object wakes.
    void Setup(engine::ui::RectTransform* stick, engine::ui::RectTransform* base, float radius,
               const engine::Vector2& referenceResolution, std::string cameraId, engine::Curve curve) {
        _stickTransform = stick;
        _joystick = base;
        _radius = radius;
        _referenceResolution = referenceResolution;
        _cameraId = std::move(cameraId);
        _smoothingCurve = std::move(curve);
    }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Raises the change events; replaces the hold timing.
    void OnFrame() override;

private:
    // Waits for the injection, then follows the camera key.
    engine::Task<> Enable();
    void OnCameraChanged(DataManager::Value object);
    // Hides the base, recentres the stick and zeroes the direction.
    void Release();
    // A screen point as an anchored position of the base: the base's pivot lands under the point.
    engine::Vector2 ScreenToAnchoredPosition(const engine::Vector2& screenPoint) const;

    engine::Ref<engine::ui::RectTransform> _stickTransform;
    engine::Ref<engine::ui::RectTransform> _joystick;
    float _radius = 100;
    engine::Vector2 _referenceResolution{1920, 1080};
    std::string _cameraId;
    engine::Curve _smoothingCurve = engine::Curve::Linear(0, 0, 1, 1);
    DataManager* _dataManager = nullptr;
    bool _isConstructed = false;
    bool _isSubscribed = false;
    engine::Ref<engine::Camera> _camera;
    float _scaleFactor = 1;
    engine::Vector2 _direction{0};
    engine::Vector2 _cachedDirection{0};
    engine::Ref<engine::ui::RectTransform> _layoutRect;
    engine::Event<float> _onHorizontalChanged;
    engine::Event<float> _onVerticalChanged;
    engine::Event<engine::Vector2> _onDirectionChanged;
};

}  // namespace game
