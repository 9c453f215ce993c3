/*
 * Hands the interface's draw list to the renderer as textured quads, reusing one texture for a
 * picture as long as that picture lives. Construction registers the pass with the Graphics and
 * destruction takes it out again, so the Graphics must outlive this object.
 */
#include "engine/widgets/UiOverlay.h"

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine::ui {

UiOverlay::UiOverlay(UiSystem& system, Graphics& graphics) : _system(system), _graphics(graphics) {
    _graphics.AddOverlay(*this);
}

UiOverlay::~UiOverlay() { _graphics.RemoveOverlay(*this); }

const Texture* UiOverlay::TextureFor(const std::shared_ptr<const Bitmap>& bitmap) {
    if (!bitmap) return nullptr;
    Entry& entry = _textures[bitmap.get()];
    // The same address may come back for a new picture once the old one is gone.
    if (!entry.texture || entry.bitmap.lock() != bitmap) {
        // The entry holds the picture weakly, so the cache does not keep it alive.
        entry.texture = std::make_shared<Texture>(*bitmap);
        entry.bitmap = bitmap;
    }
    return entry.texture.get();
}

void UiOverlay::DrawOverlay(OverlayCanvas& canvas) {
    const UiDrawList& list = _system.BuildDrawList();
    for (const UiQuad& quad : list.quads) {
        const Texture* texture = TextureFor(quad.texture);
        for (const auto& part : ClippedCorners(quad)) {
            std::array<Vector2, 4> corners;
            std::array<Vector2, 4> uvs;
            for (int i = 0; i < 4; ++i) {
                corners[i] = part[i].position;
                uvs[i] = part[i].uv;
            }
            canvas.DrawQuad(corners, uvs, quad.color, texture);
        }
    }
    // Sweeping after the quads are drawn drops the textures of pictures that have gone, which
    // keeps the map from growing.
    std::erase_if(_textures, [](const auto& item) { return item.second.bitmap.expired(); });
}

}  // namespace engine::ui
