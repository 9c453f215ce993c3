#pragma once

#include <array>
#include <utility>

#include "engine/widgets/Graphic.h"
#include "engine/widgets/Sprite.h"

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };
constexpr auto EnumNames(ImageType) {
    return std::array{std::pair{ImageType::Simple, "Simple"}, std::pair{ImageType::Sliced, "Sliced"},
                      std::pair{ImageType::Filled, "Filled"}};
}
enum class FillMethod { Horizontal, Vertical, Radial360 };
constexpr auto EnumNames(FillMethod) {
    return std::array{std::pair{FillMethod::Horizontal, "Horizontal"}, std::pair{FillMethod::Vertical, "Vertical"},
                      std::pair{FillMethod::Radial360, "Radial360"}};
}
// Where a fill starts: Left or Right for horizontal fills, Bottom or Top for vertical ones, and any of the four
// sides for radial fills (the sweep starts at the middle of that side).
enum class FillOrigin { Bottom, Right, Top, Left };
constexpr auto EnumNames(FillOrigin) {
    return std::array{std::pair{FillOrigin::Bottom, "Bottom"}, std::pair{FillOrigin::Right, "Right"},
                      std::pair{FillOrigin::Top, "Top"}, std::pair{FillOrigin::Left, "Left"}};
}

// A sprite (or a plain colour without one) in its rectangle: stretched over it (or fitted, keeping proportions),
// nine-sliced so that its borders keep their size, or filled part-way: horizontally, vertically or around its
// centre, from an origin and, for radial fills, clockwise or not.
class Image : public Graphic {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    // A sprite shown instead of the sprite while set (a button's pressed look); an empty one clears it.
    void SetOverrideSprite(Sprite sprite) { _overrideSprite = std::move(sprite); }
    const Sprite& ShownSprite() const { return _overrideSprite.Empty() ? _sprite : _overrideSprite; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    FillOrigin GetFillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }
    // 0 to 1; values outside are clamped.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

    void Populate(MeshContext& context) override;

    // The filled part of the unit square as triangles (each three corners), for a fill of `amount`: the shape
    // that a filled image draws, in its rectangle's proportions from (0, 0) at the bottom left to (1, 1).
    static std::vector<std::array<Vector2, 3>> FillShape(FillMethod method, FillOrigin origin, bool clockwise,
                                                         float amount);

    static void Describe(Fields<Image>& fields);

private:
    void PopulateSliced(MeshContext& context, const Sprite& sprite, const Color& color);

    Sprite _sprite;
    Sprite _overrideSprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    FillOrigin _fillOrigin = FillOrigin::Bottom;
    bool _fillClockwise = true;
    float _fillAmount = 1;
    bool _preserveAspect = false;
};

}  // namespace engine::ui
