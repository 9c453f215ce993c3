/*
 * Resolves anchors, pivot and size delta into rectangles, positions and matrices. GetRect and
 * PivotInParent work from the parent's rectangle, recursively up the hierarchy, and nothing is
 * cached, so a change to a parent shows in the next call. The object of a root screen-space canvas
 * is the exception: its size, position and scale come from the canvas. ApplyToTransform writes the
 * result back to the scene Transform.
 */
#include "engine/widgets/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Canvas.h"

namespace engine::ui {
namespace {

Canvas* RootScreenCanvasOn(const SceneObject& object) {
    Canvas* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRoot() && canvas->IsScreenSpace() ? canvas : nullptr;
}

}  // namespace

RectTransform& RectTransform::Of(SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return *rect;
    return object.AddComponent<RectTransform>();
}

// Looks at the direct parent alone. An object without a RectTransform in between ends the chain,
// and the rectangle below it acts as a top one.
RectTransform* RectTransform::ParentRect() const {
    Transform* parent = GetTransform().Parent();
    return parent ? parent->Object().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* found = nullptr;
    // Does not stop at the first canvas: later finds replace earlier ones, so the outermost wins.
    // The walk includes this object and passes through objects without a canvas.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->Object().GetComponent<Canvas>()) found = canvas;
    return found;
}

Rect RectTransform::GetRect() const {
    Vector2 size = _sizeDelta;
    if (const Canvas* canvas = RootScreenCanvasOn(Object())) {
        const Vector4 area = canvas->PixelRect();
        // The pixel area divided by the scale gives canvas units: 1920 by 1080 at scale 2 is 960
        // by 540.
        size = Vector2(area.z, area.w) / canvas->ScaleFactor();
    } else if (const RectTransform* parent = ParentRect()) {
        // Anchors 0 and 1 in a parent 200 wide with a size delta of -20 give 180. Without a parent
        // rectangle the size delta is the whole size.
        size = parent->GetRect().size * (_anchorMax - _anchorMin) + _sizeDelta;
    }
    // The origin of the rectangle's space is its pivot, so a width of 180 with a pivot of 0.5
    // starts at -90.
    return {-_pivot * size, size};
}

Vector2 RectTransform::PivotInParent() const {
    if (const Canvas* canvas = RootScreenCanvasOn(Object())) {
        const Vector4 area = canvas->PixelRect();
        return Vector2(area.x, area.y) + _pivot * Vector2(area.z, area.w);
    }
    const RectTransform* parent = ParentRect();
    if (!parent) return Vector2(GetTransform().LocalPosition());
    const Rect outer = parent->GetRect();
    const Vector2 low = outer.min + _anchorMin * outer.size;
    const Vector2 high = outer.min + _anchorMax * outer.size;
    // The pivot picks the reference point between the two anchors, and the anchored position is
    // added to it. When the anchors coincide, the pivot has no effect here.
    return low + (high - low) * _pivot + _anchoredPosition;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    const RectTransform* parent = ParentRect();
    // The part of the size that the anchors already supply. In a parent 200 wide with anchors at
    // 0.25 and 0.75 it is 100, so a wanted size of 150 needs a delta of 50.
    const float span = parent ? parent->GetRect().size[i] * (_anchorMax[i] - _anchorMin[i]) : 0.0f;
    _sizeDelta[i] = size - span;
}

Matrix4 RectTransform::LocalToCanvasWorld() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* r = this; r; r = r->ParentRect()) chain.push_back(r);
    const RectTransform& root = *chain.back();
    Matrix4 toWorld(1);
    if (const Canvas* canvas = RootScreenCanvasOn(root.Object())) {
        const Vector2 p = root.PivotInParent();
        toWorld = glm::scale(glm::translate(Matrix4(1), Vector3(p, 0)), Vector3(canvas->ScaleFactor()));
    } else {
        toWorld = root.GetTransform().LocalToWorld();
    }
    // Goes from the root down, skipping the root itself since toWorld already holds it. Positions
    // come from PivotInParent, so x and y are right even before ApplyToTransform has run; depth,
    // rotation and scale come from the Transform.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it) {
        const Transform& t = (*it)->GetTransform();
        toWorld = toWorld * glm::translate(Matrix4(1), Vector3((*it)->PivotInParent(), t.LocalPosition().z)) *
                  glm::mat4_cast(t.LocalRotation()) * glm::scale(Matrix4(1), t.LocalScale());
    }
    return toWorld;
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Matrix4 toWorld = LocalToCanvasWorld();
    const Rect r = GetRect();
    const Vector2 lo = r.min;
    const Vector2 hi = r.Max();
    const auto at = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0, 1)); };
    // SetWorldPivot relies on this order: bottom left, bottom right, top right, top left.
    return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}

void RectTransform::SetWorldPivot(const Vector3& point) {
    const RectTransform* parent = ParentRect();
    if (!parent) return;
    // The parent's pivot space through its corners: bottom left, and the unit steps along its two sides.
    const std::array<Vector3, 4> c = parent->WorldCorners();
    const Rect outer = parent->GetRect();
    const Vector3 ex = outer.size.x > 0 ? (c[1] - c[0]) / outer.size.x : Vector3(1, 0, 0);
    const Vector3 ey = outer.size.y > 0 ? (c[3] - c[0]) / outer.size.y : Vector3(0, 1, 0);
    const Vector3 d = point - c[0];
    // Dividing by the squared length turns the projection into parent units. At a scale of 2, ex
    // is (2, 0, 0), and a point 20 to the right gives 40 / 4 = 10. Any distance off the parent's
    // plane is dropped.
    const float lx = glm::dot(d, ex) / std::max(glm::dot(ex, ex), 1e-12f);
    const float ly = glm::dot(d, ey) / std::max(glm::dot(ey, ey), 1e-12f);
    const Vector2 wanted = outer.min + Vector2(lx, ly);
    // PivotInParent includes the anchored position, so adding the difference moves the pivot
    // exactly to the wanted point while anchors and size stay as they are.
    _anchoredPosition += wanted - PivotInParent();
}

// Returns whether the Transform changed. Values are compared before they are set, so a settled
// layout writes nothing.
bool RectTransform::ApplyToTransform() {
    Transform& t = GetTransform();
    if (const Canvas* canvas = RootScreenCanvasOn(Object())) {
        const Vector3 position(PivotInParent(), t.LocalPosition().z);
        const Vector3 scale(canvas->ScaleFactor());
        const bool changed = position != t.LocalPosition() || scale != t.LocalScale();
        if (position != t.LocalPosition()) t.SetLocalPosition(position);
        if (scale != t.LocalScale()) t.SetLocalScale(scale);
        return changed;
    }
    // Without a parent rectangle, PivotInParent reads the Transform's own position, so there is
    // nothing to write back.
    if (!ParentRect()) return false;
    const Vector3 position(PivotInParent(), t.LocalPosition().z);
    if (position == t.LocalPosition()) return false;
    t.SetLocalPosition(position);
    return true;
}

}  // namespace engine::ui
