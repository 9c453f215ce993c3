#pragma once

// Walks and hit geometry shared by layout, drawing and raycasts.

#include <array>
#include <optional>

#include "engine/base/Maths.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// The screen bounds of a rectangle's corners; a rectangle that is behind the camera gives nothing.
std::optional<std::array<Vector2, 4>> ScreenCorners(const RectTransform& rect);
// The screen clip of a mask inside an outer clip (negative width: none).
Vector4 IntersectClip(const Vector4& outer, const std::array<Vector2, 4>& corners);
bool ClipContains(const Vector4& clip, const Vector2& point);
bool QuadContains(const std::array<Vector2, 4>& quad, const Vector2& point);
std::optional<Vector2> ScreenToLocal(const RectTransform& rect, const Vector2& screenPoint, const Camera* camera);

// Visits the active objects of a canvas's tree in drawing order (a parent before its children, children in sibling
// order), each with the canvas-group state and the screen clip that it inherits. `visit` returns false to skip
// the object's children.
template <class Visit>
void WalkObject(SceneObject& object, const GroupState& parent, Vector4 clip, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    const GroupState state = parent.Below(object);
    if (const RectMask* mask = object.GetComponent<RectMask>(); mask && mask->Enabled())
        if (const RectTransform* rect = object.GetComponent<RectTransform>())
            if (const auto corners = ScreenCorners(*rect)) clip = IntersectClip(clip, *corners);
    if (!visit(object, state, clip)) return;
    const std::vector<Transform*> children = object.GetTransform().Children();
    for (Transform* child : children) WalkObject(child->Object(), state, clip, visit);
}

template <class Visit>
void WalkCanvas(Canvas& canvas, Visit&& visit) {
    GroupState above;
    if (const Transform* parent = canvas.GetTransform().Parent()) above = GroupStateOf(parent->Object());
    WalkObject(canvas.Object(), above, Vector4(0, 0, -1, -1), visit);
}

}  // namespace engine::ui
