#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/base/Ref.h"
#include "engine/scene/World.h"
#include "engine/widgets/DrawList.h"
#include "engine/widgets/Font.h"
#include "engine/widgets/SpriteCache.h"

namespace engine {
class Camera;
}

namespace engine::ui {

class Canvas;
class Graphic;
class RectTransform;
class TextField;

struct UiSettings {
    // Sprites name their pictures relative to this folder.
    std::filesystem::path contentFolder = ".";
    // Texts name their typefaces in this folder.
    std::filesystem::path fontFolder = "/usr/share/fonts/truetype/play";
};

// A graphic under a screen point.
struct UiRaycastHit {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
};

// One pointer (a finger or the mouse) as the interface's widgets hear of it.
struct UiPointer {
    int id = 0;
    Vector2 position{0};
    Vector2 pressPosition{0};
};

// What a widget hears from the pointers: the pointer's first hit below it or on it. Down, drag and up go to the
// receiver that was pressed, wherever the pointer is by then; a click follows an up over the same receiver.
class IPointerReceiver {
public:
    virtual ~IPointerReceiver() = default;
    virtual void OnUiPointerEnter(const UiPointer& pointer) {}
    virtual void OnUiPointerExit(const UiPointer& pointer) {}
    virtual void OnUiPointerDown(const UiPointer& pointer) {}
    virtual void OnUiPointerDrag(const UiPointer& pointer) {}
    virtual void OnUiPointerUp(const UiPointer& pointer) {}
    virtual void OnUiPointerClick(const UiPointer& pointer) {}
};

enum class UiKey { Backspace, Return, Escape };

// The interface of one world: its canvases, their layout, the interface raycast, the pointers and keys that reach
// widgets, and the list of quads that the renderer draws after the 3D scene. The program makes one after the world
// (it registers itself as the world's service and lays the canvases out after the camera rig); a test makes its
// own. Canvases join it while they are enabled.
class UiSystem final : public ISystem {
public:
    explicit UiSystem(World& world, UiSettings settings = {});
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The world's interface; throws when it has none.
    static UiSystem& Of(World& world);

    World& GetWorld() const { return _world; }
    SpriteCache& Sprites() { return _sprites; }
    FontLibrary& Fonts() { return _fonts; }

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    // The enabled root canvases, back to front.
    std::vector<Canvas*> CanvasesInDrawOrder() const;

    // Arranges the layout groups and writes every rectangle's place into its transform, parents first.
    void UpdateLayout();
    // Lays out, then lists what every canvas draws, back to front.
    const UiDrawList& BuildDrawList();
    const UiDrawList& DrawList() const { return _drawList; }

    // Every raycast-target graphic under a screen point, front-most first: later canvases before earlier ones,
    // and within a canvas what draws later before what draws earlier. Graphics below a canvas group that does not
    // block raycasts, or outside a RectMask above them, are left out.
    std::vector<UiRaycastHit> RaycastAll(const Vector2& screenPoint);

    // The point of a rectangle's own space (origin at its pivot) under a screen point; nothing when the point's ray
    // misses the rectangle's plane. A world-space canvas is seen through `camera`, or its own event camera when
    // that is null; a screen-space canvas maps screen pixels directly.
    static std::optional<Vector2> ScreenPointToLocalPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                          const Camera* camera = nullptr);

    // One sample of a pointer: where it is and whether it touches (or the button is down).
    void SendPointer(int id, const Vector2& screenPoint, bool contact);
    // Typed text and keys go to the focused text field.
    void SendText(std::string_view utf8);
    void SendKey(UiKey key);
    TextField* Focused() const { return _focused.Get(); }
    void Focus(TextField* field);

    void Update(float deltaSeconds) override;

private:
    struct PointerState {
        Ref<IPointerReceiver> hovered;
        Ref<IPointerReceiver> pressed;
        Vector2 pressPosition{0};
        bool down = false;
    };

    World& _world;
    SpriteCache _sprites;
    FontLibrary _fonts;
    std::vector<Ref<Canvas>> _canvases;
    std::uint64_t _joined = 0;
    UiDrawList _drawList;
    std::map<int, PointerState> _pointers;
    Ref<TextField> _focused;
};

}  // namespace engine::ui
