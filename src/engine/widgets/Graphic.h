#pragma once

#include <array>
#include <memory>

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "engine/widgets/DrawList.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
template <class T>
class Fields;
}

namespace engine::ui {

class UiSystem;

// What a graphic is given when the draw list is built: its rectangle, its size on the screen, and a way to add
// quads in its own space, which land on the screen through its canvas.
class MeshContext {
public:
    MeshContext(UiSystem& system, const Rect& rect, const Matrix4& toWorld, const class Canvas& canvas, float alpha,
                const Vector4& clip, UiDrawList& out, const Graphic& source);

    UiSystem& System() const { return _system; }
    const Rect& GetRect() const { return _rect; }
    // The rectangle's size in screen pixels, along its own two sides.
    Vector2 PixelSize() const { return _perUnit * _rect.size; }
    // Screen pixels per unit of the rectangle's space, along each side.
    Vector2 PixelsPerUnit() const { return _perUnit; }
    // The alpha of the canvas groups above the graphic.
    float GroupAlpha() const { return _alpha; }

    // Adds a quad with corners (bottom left, bottom right, top right, top left) in the graphic's space.
    void AddQuad(const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uvs, const Color& color,
                 std::shared_ptr<const Bitmap> texture, bool snap = false);
    // An axis-aligned rectangle of the graphic's space showing the texture between uv (left, top) and (right,
    // bottom), v counted from the top row. With `snap`, the quad is moved to whole screen pixels, so that a
    // texture drawn at its shown size lands pixel for pixel.
    void AddRect(const Rect& rect, const Vector4& uv, const Color& color, std::shared_ptr<const Bitmap> texture,
                 bool snap = false);

private:
    UiSystem& _system;
    Rect _rect;
    Matrix4 _toWorld;
    const Canvas& _canvas;
    float _alpha;
    Vector4 _clip;
    UiDrawList& _out;
    const Graphic& _source;
    Vector2 _perUnit{0};
};

// Something drawn in a canvas: an image or a text. It draws in its rectangle, in the colour given times the tint
// that a selectable on it sets for its state, times the alpha of the canvas groups above it. A raycast target is
// found by the interface raycast wherever its rectangle is, however transparent.
class Graphic : public Component {
public:
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float ColorR() const { return _color.r; }
    float ColorG() const { return _color.g; }
    float ColorB() const { return _color.b; }
    float ColorA() const { return _color.a; }
    void SetColorR(float v) { _color.r = v; }
    void SetColorG(float v) { _color.g = v; }
    void SetColorB(float v) { _color.b = v; }
    void SetColorA(float v) { _color.a = v; }

    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    // Set by a selectable that drives this graphic: multiplies the colour.
    const Color& StateTint() const { return _stateTint; }
    void SetStateTint(const Color& tint) { _stateTint = tint; }
    // Colour times state tint.
    Color DrawnColor() const;

    // Its rectangle (added when the object has none).
    RectTransform& GetRectTransform() const;

    // Adds what the graphic shows to the draw list.
    virtual void Populate(MeshContext& context) = 0;

    static void Describe(Fields<Graphic>& fields);

protected:
    void OnWake() override;

private:
    Color _color{1, 1, 1, 1};
    Color _stateTint{1, 1, 1, 1};
    bool _raycastTarget = true;
};

}  // namespace engine::ui
