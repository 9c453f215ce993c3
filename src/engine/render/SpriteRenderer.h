#pragma once

#include "engine/render/EffectRenderer.h"
#include "engine/render/Texture.h"

namespace engine {

template <class T>
class Fields;

// Draws a sprite at its object, sized by the sprite's pixels per unit and the object's scale. A billboard turns to
// face the camera; otherwise it lies in the object's x-y plane, facing along -z.
class SpriteRenderer : public EffectRenderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    Color color{1, 1, 1, 1};
    bool billboard = true;

    // Width and height in metres before the object's scale.
    Vector2 Size() const;
    EffectShape Shape() const override { return EffectShape::Solid; }
    const Texture* EffectTexture() const override { return _sprite.texture.get(); }
    void WriteGeometry(const EffectView& view, EffectGeometry& out) const override;
    Aabb WorldBounds() const override;

private:
    Sprite _sprite;
};

}  // namespace engine
