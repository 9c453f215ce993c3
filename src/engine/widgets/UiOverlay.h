#pragma once

#include <map>
#include <memory>

#include "engine/render/Overlay.h"
#include "engine/widgets/UiSystem.h"

namespace engine {
class Graphics;
class Texture;
}  // namespace engine

namespace engine::ui {

// Draws the interface's quads through the renderer, after the 3D scene: each frame it builds the draw list,
// clips what a mask clips, and hands the quads over with a texture for each picture, kept while the picture lives.
class UiOverlay final : public IOverlayPass {
public:
    UiOverlay(UiSystem& system, Graphics& graphics);
    ~UiOverlay() override;
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

    void DrawOverlay(OverlayCanvas& canvas) override;
    std::size_t TextureCount() const { return _textures.size(); }

private:
    const Texture* TextureFor(const std::shared_ptr<const Bitmap>& bitmap);

    struct Entry {
        std::weak_ptr<const Bitmap> bitmap;
        std::shared_ptr<Texture> texture;
    };
    UiSystem& _system;
    Graphics& _graphics;
    std::map<const Bitmap*, Entry> _textures;
};

}  // namespace engine::ui
