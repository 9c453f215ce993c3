/*
 * Keeps the canvases of a world and runs layout, drawing and hit testing over them with the same
 * tree walk. Building the draw list and raycasting both lay out first, so they work on current
 * rectangles. A pointer sample goes through RaycastAll to a receiver, with hover and press
 * remembered for each pointer id, while text and keys go to the one focused field.
 */
#include "engine/widgets/UiSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/LayoutGroups.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/UiWalk.h"

namespace engine::ui {
namespace {

// A lower rank draws earlier, so world-space canvases lie behind camera ones and overlays come on
// top. The return after the switch treats a value outside the enum as an overlay.
int ModeRank(RenderMode mode) {
    switch (mode) {
        case RenderMode::WorldSpace: return 0;
        case RenderMode::ScreenSpaceCamera: return 1;
        case RenderMode::ScreenSpaceOverlay: return 2;
    }
    return 2;
}

}  // namespace

UiSystem::UiSystem(World& world, UiSettings settings)
    : _world(world), _sprites(settings.contentFolder), _fonts(settings.fontFolder) {
    _world.SetService(this);
    _world.AddSystem(FramePhase::CameraRig, *this);
}

UiSystem::~UiSystem() {
    _world.RemoveSystem(*this);
    _world.SetService<UiSystem>(nullptr);
}

UiSystem& UiSystem::Of(World& world) {
    UiSystem* system = world.FindService<UiSystem>();
    if (!system) throw std::logic_error("this world has no interface system");
    return *system;
}

void UiSystem::Add(Canvas& canvas) {
    // The number only rises, so a canvas that leaves and joins again goes on top of others with
    // the same mode and sorting order.
    canvas._joinOrder = ++_joined;
    _canvases.emplace_back(canvas);
}

void UiSystem::Remove(Canvas& canvas) {
    // Empty references are swept out along with the canvas itself.
    std::erase_if(_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> order;
    for (const Ref<Canvas>& c : _canvases)
        if (c && c->IsActiveAndEnabled() && c->IsRoot()) order.push_back(c.Get());
    std::sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
        const auto key = [](const Canvas* c) {
            // The mode outranks the sorting order: a world-space canvas with order 5 still draws
            // before an overlay with order 0. The join number breaks ties, which matters because
            // std::sort does not keep equal items in order.
            return std::tuple(ModeRank(c->Mode()), c->SortingOrder(), c->JoinOrder());
        };
        return key(a) < key(b);
    });
    return order;
}

void UiSystem::UpdateLayout() {
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        WalkCanvas(*canvas, [](SceneObject& object, const GroupState&, const Vector4&) {
            // The object's own rectangle is applied before its groups arrange. The walk reaches
            // the children after that, so they write their transforms from the places the groups
            // gave them.
            if (auto* rect = object.GetComponent<RectTransform>()) rect->ApplyToTransform();
            for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
                if (group->Enabled()) group->Arrange();
            return true;
        });
    }
}

const UiDrawList& UiSystem::BuildDrawList() {
    UpdateLayout();
    // The same list is refilled on each build, so the reference returned earlier then shows the
    // new contents.
    _drawList.Clear();
    for (Canvas* canvas : CanvasesInDrawOrder()) {
        WalkCanvas(*canvas, [&](SceneObject& object, const GroupState& state, const Vector4& clip) {
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                if (!graphic->Enabled()) continue;
                const RectTransform& rect = graphic->GetRectTransform();
                MeshContext context(*this, rect.GetRect(), rect.LocalToCanvasWorld(), *canvas, state.alpha, clip,
                                    _drawList, *graphic);
                graphic->Populate(context);
            }
            return true;
        });
    }
    _sprites.EndFrame();
    return _drawList;
}

std::vector<UiRaycastHit> UiSystem::RaycastAll(const Vector2& screenPoint) {
    UpdateLayout();
    std::vector<UiRaycastHit> hits;
    const std::vector<Canvas*> canvases = CanvasesInDrawOrder();
    // Canvases are taken from front to back. Within a canvas the walk runs in drawing order, so
    // its candidates are gathered first and then read backwards.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        struct Candidate {
            Graphic* graphic;
            // Held by value, because the clip handed to the visitor belongs to the walk and is
            // gone when the candidates are tested.
            Vector4 clip;
        };
        std::vector<Candidate> candidates;
        WalkCanvas(**c, [&](SceneObject& object, const GroupState& state, const Vector4& clip) {
            // A group below may ignore its parents, so the walk goes on below one that does not block.
            if (!state.blocksRaycasts) return true;
            for (Graphic* graphic : object.GetComponents<Graphic>())
                if (graphic->Enabled() && graphic->RaycastTarget()) candidates.push_back({graphic, clip});
            return true;
        });
        for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
            if (!ClipContains(it->clip, screenPoint)) continue;
            const std::optional<std::array<Vector2, 4>> quad = ScreenCorners(it->graphic->GetRectTransform());
            // There is no quad when a corner has no screen position, and the graphic then cannot
            // be hit.
            if (quad && QuadContains(*quad, screenPoint)) hits.push_back({it->graphic, *c});
        }
    }
    return hits;
}

std::optional<Vector2> UiSystem::ScreenPointToLocalPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                         const Camera* camera) {
    return ScreenToLocal(rect, screenPoint, camera);
}

void UiSystem::SendPointer(int id, const Vector2& screenPoint, bool contact) {
    const std::vector<UiRaycastHit> hits = RaycastAll(screenPoint);
    Ref<IPointerReceiver> target;
    // Only the front-most hit counts. If neither it nor its parents hold a receiver, the target
    // stays empty, so a plain graphic in front shields a button behind it.
    if (!hits.empty())
        if (auto* receiver = hits.front().graphic->Object().GetComponentInParent<IPointerReceiver>())
            target = Ref<IPointerReceiver>(*receiver);

    // An id seen for the first time gets a fresh state. References into a std::map stay valid when
    // a handler's own call adds another id.
    PointerState& state = _pointers[id];
    UiPointer pointer{id, screenPoint, state.pressPosition};
    if (!(target == state.hovered)) {
        const Ref<IPointerReceiver> previous = state.hovered;
        // Stored before the handlers run, so that a nested sample from one of them sees the new
        // hover; the exit is told before the enter.
        state.hovered = target;
        if (previous) previous->OnUiPointerExit(pointer);
        if (target) target->OnUiPointerEnter(pointer);
    }
    if (contact && !state.down) {
        state.down = true;
        // The pointer was built with the previous press position, so both it and the state are
        // updated before the down handler reads it.
        state.pressPosition = pointer.pressPosition = screenPoint;
        state.pressed = target;
        // A press anywhere but on the focused field ends its editing.
        if (_focused && !(Ref<IPointerReceiver>(*_focused) == target)) Focus(nullptr);
        if (target) target->OnUiPointerDown(pointer);
    } else if (contact) {
        if (state.pressed) state.pressed->OnUiPointerDrag(pointer);
    } else if (state.down) {
        state.down = false;
        // The press is copied and cleared before the handlers run, so a sample sent from one of
        // them finds it already over.
        const Ref<IPointerReceiver> pressed = state.pressed;
        state.pressed.Reset();
        if (pressed) {
            pressed->OnUiPointerUp(pointer);
            // Releasing over something else gives an up without a click, which is how a press can
            // be called off.
            if (pressed == target) pressed->OnUiPointerClick(pointer);
        }
    }
}

// The new field is in place before the old one ends its editing, so whatever EndEdit sets off
// already sees the new focus. Focusing the same field again does nothing, and null just ends the
// editing.
void UiSystem::Focus(TextField* field) {
    TextField* previous = _focused.Get();
    if (previous == field) return;
    _focused = Ref<TextField>(field);
    if (previous) previous->EndEdit();
}

void UiSystem::SendText(std::string_view utf8) {
    if (TextField* field = _focused.Get()) field->Insert(utf8);
}

void UiSystem::SendKey(UiKey key) {
    TextField* field = _focused.Get();
    if (!field) return;
    switch (key) {
        case UiKey::Backspace: field->DeleteBackward(); break;
        case UiKey::Return:
        case UiKey::Escape: Focus(nullptr); break;
    }
}

void UiSystem::Update(float) { UpdateLayout(); }

}  // namespace engine::ui
