/*
 * Turns an image's settings into quads for the draw list. Populate chooses the route: a sliced
 * image whose sprite has borders goes to PopulateSliced, a filled one is cut into triangles by
 * FillShape, and the rest become one rectangle. Bitmaps are requested from the sprite cache at the
 * size they cover on the screen. Shapes are worked out with y upwards while texture v runs down
 * from the top row, so v is flipped where quads are built.
 */
#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/widgets/SpriteCache.h"
#include "engine/widgets/UiSystem.h"

namespace engine::ui {
namespace {

// The point where a ray from the square's centre at `angle` (radians, counterclockwise from +x) leaves it.
Vector2 EdgePoint(float angle) {
    const Vector2 d(std::cos(angle), std::sin(angle));
    // The longer component of d reaches 0.5 first, which is where the ray meets a side. At 0
    // degrees t is 0.5 and the point is (1, 0.5); at 45 degrees t is about 0.707 and the point is
    // the corner (1, 1). The divisor is at least about 0.707, so it cannot be zero.
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return Vector2(0.5f) + d * t;
}

float StartAngle(FillOrigin origin) {
    constexpr float pi = std::numbers::pi_v<float>;
    switch (origin) {
        case FillOrigin::Bottom: return -pi / 2;
        case FillOrigin::Right: return 0;
        case FillOrigin::Top: return pi / 2;
        case FillOrigin::Left: return pi;
    }
    return 0;
}

// Rounds up to whole pixels and gives at least 1. The 0.01 absorbs float error: 64.005 stays 64
// instead of becoming 65, while 64.5 still becomes 65.
int Pixels(float size) { return std::max(1, static_cast<int>(std::ceil(size - 0.01f))); }

}  // namespace

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

std::vector<std::array<Vector2, 3>> Image::FillShape(FillMethod method, FillOrigin origin, bool clockwise,
                                                     float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    std::vector<std::array<Vector2, 3>> triangles;
    if (amount <= 0) return triangles;
    // Straight fills ignore `clockwise`. An origin that does not belong to the axis counts as Left
    // for horizontal fills and as Bottom for vertical ones.
    if (method != FillMethod::Radial360) {
        Vector2 lo(0), hi(1);
        if (method == FillMethod::Horizontal) {
            if (origin == FillOrigin::Right)
                lo.x = 1 - amount;
            else
                hi.x = amount;
        } else {
            if (origin == FillOrigin::Top)
                lo.y = 1 - amount;
            else
                hi.y = amount;
        }
        triangles.push_back({lo, Vector2(hi.x, lo.y), hi});
        triangles.push_back({lo, hi, Vector2(lo.x, hi.y)});
        return triangles;
    }
    // A fan from the centre along the edge, through every corner that the sweep passes. Corners sit at odd
    // multiples of 45 degrees.
    constexpr float pi = std::numbers::pi_v<float>;
    // Angles grow counterclockwise, so a clockwise sweep runs in the negative direction. A quarter
    // fill clockwise from Bottom goes from -90 to -180 degrees and passes the corner at -135,
    // giving two triangles through (0.5, 0), (0, 0) and (0, 0.5).
    const float direction = clockwise ? -1.0f : 1.0f;
    const float start = StartAngle(origin);
    const float sweep = amount * 2 * pi;
    std::vector<float> angles{start};
    for (int k = 0; k < 8; ++k) {
        const float corner = pi / 4 + static_cast<float>(k) * pi / 2;
        // How far along the sweep this corner lies, in [0, 2pi).
        float along = (corner - start) * direction;
        // fmod keeps the sign of its argument, so a negative remainder needs a full turn added to
        // land in the range.
        along = std::fmod(along, 2 * pi);
        if (along < 0) along += 2 * pi;
        // Corners that coincide with either end of the sweep are left out, since they would add
        // triangles without area.
        if (along > 1e-5f && along < sweep - 1e-5f) angles.push_back(along);
    }
    // The first entry is the absolute start angle, while the others are still distances along the
    // sweep, so sorting must skip it. The loop above visits each corner twice; sorting brings
    // repeats together for unique to drop.
    std::sort(angles.begin() + 1, angles.end());
    angles.erase(std::unique(angles.begin() + 1, angles.end()), angles.end());
    for (std::size_t i = 1; i < angles.size(); ++i) angles[i] = start + direction * angles[i];
    angles.push_back(start + direction * sweep);
    const Vector2 centre(0.5f);
    for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        triangles.push_back({centre, EdgePoint(angles[i]), EdgePoint(angles[i + 1])});
    return triangles;
}

void Image::Populate(MeshContext& context) {
    const Sprite& sprite = ShownSprite();
    Color color = DrawnColor();
    color.a *= context.GroupAlpha();
    SpriteCache& cache = context.System().Sprites();
    const Rect rect = context.GetRect();
    const Vector2 pixels = context.PixelSize();

    // A sliced image without a sprite or without borders has nothing to slice and is drawn below
    // as a plain stretched rectangle.
    if (_type == ImageType::Sliced && !sprite.Empty() && sprite.HasBorder()) {
        PopulateSliced(context, sprite, color);
        return;
    }
    Rect area = rect;
    if (_preserveAspect && !sprite.Empty() && _type == ImageType::Simple) {
        const Vector2 natural = cache.NaturalSize(sprite.source);
        if (natural.x > 0 && natural.y > 0 && rect.size.x > 0 && rect.size.y > 0) {
            const float scale = std::min(rect.size.x / natural.x, rect.size.y / natural.y);
            area.size = natural * scale;
            // The pivot shares out the space left over. A 50 by 50 sprite in a 200 by 100
            // rectangle is scaled by 2 to 100 by 100, and a pivot x of 0.5 puts 50 units free on
            // each side.
            area.min = rect.min + (rect.size - area.size) * GetRectTransform().Pivot();
        }
    }
    std::shared_ptr<const Bitmap> texture;
    if (!sprite.Empty()) {
        const Vector2 shown = rect.size.x > 0 && rect.size.y > 0 ? pixels * (area.size / rect.size) : Vector2(1);
        texture = cache.Get(sprite.source, Pixels(shown.x), Pixels(shown.y));
        // A null texture means a plain colour only when there is no sprite. If the sprite has no
        // bitmap, nothing is drawn rather than a solid block.
        if (!texture) return;
    }
    if (_type != ImageType::Filled) {
        context.AddRect(area, {0, 0, 1, 1}, color, texture);
        return;
    }
    for (const auto& t : FillShape(_fillMethod, _fillOrigin, _fillClockwise, _fillAmount)) {
        std::array<Vector2, 4> corners;
        std::array<Vector2, 4> uvs;
        for (int i = 0; i < 4; ++i) {
            // The draw list takes quads, so the triangle's third corner is used twice and the
            // quad's other half has no area.
            const Vector2 u = t[std::min(i, 2)];
            corners[i] = area.min + u * area.size;
            uvs[i] = {u.x, 1 - u.y};
        }
        context.AddQuad(corners, uvs, color, texture);
    }
}

void Image::PopulateSliced(MeshContext& context, const Sprite& sprite, const Color& color) {
    SpriteCache& cache = context.System().Sprites();
    const Vector2 natural = cache.NaturalSize(sprite.source);
    if (natural.x <= 0 || natural.y <= 0) return;
    // Drawn at the screen's pixels per unit, so that the borders land on the screen pixel for pixel.
    const Vector2 perUnit = context.PixelsPerUnit();
    // One scale serves both axes, taken from the denser one, and its lower limit keeps the
    // requested size above zero.
    const float scale = std::max(std::max(perUnit.x, perUnit.y), 0.01f);
    std::shared_ptr<const Bitmap> texture =
        cache.Get(sprite.source, Pixels(natural.x * scale), Pixels(natural.y * scale));
    if (!texture) return;
    const Rect rect = context.GetRect();
    // Borders: left, bottom, right, top, in the rectangle's units; shrunk together when they do not fit.
    Vector4 b = sprite.border;
    // Borders of 30 and 30 in a width of 40 give a factor of 2/3, so each takes 20 and the middle
    // column vanishes. The texture coordinates below keep the full borders, so their picture is
    // squeezed, not cropped.
    const float fitX = b.x + b.z > rect.size.x && b.x + b.z > 0 ? rect.size.x / (b.x + b.z) : 1.0f;
    const float fitY = b.y + b.w > rect.size.y && b.y + b.w > 0 ? rect.size.y / (b.y + b.w) : 1.0f;
    const std::array<float, 4> xs{rect.min.x, rect.min.x + b.x * fitX, rect.Max().x - b.z * fitX, rect.Max().x};
    const std::array<float, 4> ys{rect.min.y, rect.min.y + b.y * fitY, rect.Max().y - b.w * fitY, rect.Max().y};
    const std::array<float, 4> us{0, b.x / natural.x, 1 - b.z / natural.x, 1};
    // v from the top row: the bottom edge is v = 1.
    const std::array<float, 4> vs{1, 1 - b.y / natural.y, b.w / natural.y, 0};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Skips columns and rows without extent, such as those of a zero border or a middle
            // squeezed out.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            const ui::Rect part{{xs[i], ys[j]}, {xs[i + 1] - xs[i], ys[j + 1] - ys[j]}};
            // AddRect takes the top v first, and ys runs upwards, so the top of row j is vs[j +
            // 1]. With a height of 100 and a bottom border of 20, the bottom row shows v from 0.8
            // to 1.
            context.AddRect(part, {us[i], vs[j + 1], us[i + 1], vs[j]}, color, texture);
        }
    }
}

}  // namespace engine::ui
