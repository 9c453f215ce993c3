#pragma once

#include <array>

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
}

namespace engine::ui {

class Canvas;

// A rectangle: lower-left corner and size, in some local space.
struct Rect {
    Vector2 min{0};
    Vector2 size{0};
    Vector2 Max() const { return min + size; }
    Vector2 Center() const { return min + size * 0.5f; }
    bool Contains(const Vector2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    bool operator==(const Rect&) const = default;
};

enum class Axis { Horizontal, Vertical };

// The rectangle of an interface object, placed in its parent's rectangle. Each anchor is a point of the parent
// rectangle (0 to 1 across it); with both anchors equal the rectangle keeps its size, with them apart it stretches
// with the parent. `sizeDelta` is the size beyond the anchors' span, `anchoredPosition` the pivot's offset from the
// anchors' reference point, and the pivot (0 to 1 across this rectangle) is what it scales and turns around.
//
// The root of a screen-space canvas covers the canvas's screen area, in reference units; the root of a world-space
// canvas has its own size (sizeDelta). Layout writes the pivot's place into the object's transform (x and y of
// its local position), so that the transform's world matrix maps this rectangle's space to the canvas's world:
// screen pixels for screen-space canvases, world units for world-space ones. Local rotation and scale are kept.
class RectTransform : public Component {
public:
    const Vector2& AnchorMin() const { return _anchorMin; }
    const Vector2& AnchorMax() const { return _anchorMax; }
    const Vector2& Pivot() const { return _pivot; }
    const Vector2& AnchoredPosition() const { return _anchoredPosition; }
    const Vector2& SizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(const Vector2& anchor) { _anchorMin = anchor; }
    void SetAnchorMax(const Vector2& anchor) { _anchorMax = anchor; }
    void SetAnchors(const Vector2& min, const Vector2& max) {
        _anchorMin = min;
        _anchorMax = max;
    }
    void SetPivot(const Vector2& pivot) { _pivot = pivot; }
    void SetAnchoredPosition(const Vector2& position) { _anchoredPosition = position; }
    void SetSizeDelta(const Vector2& size) { _sizeDelta = size; }
    // Sets sizeDelta so that the rectangle has this size along the axis with its anchors as they are.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Single channels, for animation clips.
    float AnchoredPositionX() const { return _anchoredPosition.x; }
    float AnchoredPositionY() const { return _anchoredPosition.y; }
    void SetAnchoredPositionX(float x) { _anchoredPosition.x = x; }
    void SetAnchoredPositionY(float y) { _anchoredPosition.y = y; }

    // The rectangle in its own space, whose origin is the pivot.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().size; }
    // The pivot's place in the parent rectangle's space (origin at the parent's pivot).
    Vector2 PivotInParent() const;
    // Maps this rectangle's space to the canvas's world (see above), built afresh from the rectangles up to the
    // root, so that it holds even before the next layout has written the transforms.
    Matrix4 LocalToCanvasWorld() const;
    // Corners bottom left, bottom right, top right, top left, in the canvas's world.
    std::array<Vector3, 4> WorldCorners() const;

    // The nearest rectangle above this one, or null for a root.
    RectTransform* ParentRect() const;
    // The canvas at the root of this rectangle's tree, or null when it is on none.
    Canvas* RootCanvas() const;

    // Places the pivot at a point of the canvas's world (screen pixels for a screen-space canvas) by changing the
    // anchored position.
    void SetWorldPivot(const Vector3& point);

    // Writes the pivot's place into the transform; returns whether it changed. Layout calls it parents first.
    bool ApplyToTransform();

    // The rectangle of an object, added when it has none.
    static RectTransform& Of(SceneObject& object);

    static void Describe(Fields<RectTransform>& fields);

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
};

}  // namespace engine::ui
