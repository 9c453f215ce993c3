#pragma once

#include "engine/render/Effects.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

// A renderer that draws camera-facing quads with its first material: particles, trails and sprites. They are drawn
// after the solid scene, farthest first, with the material's blend (additive materials glow).
class EffectRenderer : public Renderer {
public:
    virtual EffectShape Shape() const = 0;
    // The texture its quads sample: by default the first material's; none draws the shape in plain colour.
    virtual const Texture* EffectTexture() const {
        const auto& material = SharedMaterial();
        return material ? material->MainTexture().get() : nullptr;
    }
    // Appends this renderer's quads as seen from `view`.
    virtual void WriteGeometry(const EffectView& view, EffectGeometry& out) const = 0;
};

}  // namespace engine
