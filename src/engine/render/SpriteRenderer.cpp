/*
 * Turns a sprite into one quad placed by its pivot, with a size taken from pixels per unit and the
 * object's scale.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Mesh.h"
#include "engine/scene/Transform.h"

namespace engine {

Vector2 SpriteRenderer::Size() const {
    // A 200 by 100 pixel sprite at 100 pixels per unit is 2 by 1 metres; with no pixel size it
    // falls back to 1 by 1.
    const float ppu = _sprite.pixelsPerUnit > 0 ? _sprite.pixelsPerUnit : 100;
    const Vector2 pixels = _sprite.SizeInPixels();
    return pixels.x > 0 ? pixels / ppu : Vector2(1);
}

void SpriteRenderer::WriteGeometry(const EffectView& view, EffectGeometry& out) const {
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    const Vector2 size = Size() * Vector2(scale.x, scale.y);
    const Vector3 right = billboard ? view.right : t.Right();
    const Vector3 up = billboard ? view.up : t.Up();
    // Steps back from the pivot to the bottom left corner: width 2 and pivot 0.5 start the quad 1
    // metre to the left.
    const Vector3 origin = t.Position() - right * (size.x * _sprite.pivot.x) - up * (size.y * _sprite.pivot.y);
    const Vector4 uv = _sprite.Uv();
    // Texture rows run from the top, so the bottom corners take v1.
    out.Quad(origin, origin + right * size.x, origin + right * size.x + up * size.y, origin + up * size.y,
             ToBytes(color), {uv.x, uv.w, uv.z, uv.y});
}

Aabb SpriteRenderer::WorldBounds() const {
    const Transform& t = GetTransform();
    const Vector3 scale = t.LossyScale();
    const Vector2 size = Size() * Vector2(scale.x, scale.y);
    // The full diagonal serves as the extent in each direction, so the box holds the quad however
    // it turns, for any pivot from 0 to 1.
    return Aabb::FromCenterExtents(t.Position(), Vector3(glm::length(size)));
}

}  // namespace engine
