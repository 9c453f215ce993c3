/*
 * Lays out SVG sprites side by side on a canvas, to be judged at several sizes and on dark, light
 * and checked grounds. BuildSpriteSheet makes the canvas and hands a Sheet to one of two builders:
 * one shows the sprites it finds under a folder in a grid, the other stretches a fixed list of
 * nine-sliced ones to several sizes. Both place things through the Sheet's helpers, which build on
 * one another: Rect makes a cell, Fill colours it, Picture puts a sprite in it. Positions count
 * from the top left corner, with y growing downwards.
 */
#include "demos/SpriteSheetScene.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace demos {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector4;
using namespace engine::ui;

constexpr Color Ground{0.16f, 0.2f, 0.25f, 1};
constexpr Color GroundCheck{0.2f, 0.25f, 0.3f, 1};
constexpr Color Dark{0.078f, 0.133f, 0.188f, 1};  // the panel colour
constexpr Color Light{0.72f, 0.77f, 0.81f, 1};    // a bright sky or wall behind the interface
constexpr Color Label{0.62f, 0.69f, 0.76f, 1};

// The nine-sliced sprites of the interface with their borders (left, bottom, right, top), as docs/content.md lists
// them, a caption where the sprite is a button's face, and the tint of a sprite that is drawn tinted.
struct Stretchable {
    const char* source;
    Vector4 border;
    // Must not be null: BuildStretched reads the first character to see whether there is a
    // caption.
    const char* caption = "";
    Color tint{1, 1, 1, 1};
};
const Stretchable Stretchables[] = {
    {"Panel.svg", {16, 16, 16, 16}},
    {"Card.svg", {14, 14, 14, 14}},
    {"TitleBar.svg", {24, 12, 24, 12}},
    {"Popup.svg", {32, 32, 32, 32}},
    {"ProgressFrame.svg", {14, 14, 14, 14}},
    {"ProgressFill.svg", {10, 10, 10, 10}, "", {1, 0.54f, 0.12f, 1}},
    {"ProgressFill.svg", {10, 10, 10, 10}, "", {0.3f, 0.78f, 0.42f, 1}},
    {"Selection.svg", {20, 20, 20, 20}},
    {"ButtonPrimary.svg", {22, 24, 22, 20}, "PLAY"},
    {"ButtonPrimaryPressed.svg", {22, 24, 22, 20}, "PLAY"},
    {"ButtonSecondary.svg", {22, 24, 22, 20}, "WORKSHOP"},
    {"ButtonSecondaryPressed.svg", {22, 24, 22, 20}, "WORKSHOP"},
};
// Full-screen pictures, stretched whole to the screen's proportions.
const char* const FullScreen[] = {"Backdrop.svg", "BloodSplatter.svg"};

struct Sheet {
    engine::World& world;
    // Has to be set before a helper is called, since Rect hangs its cells under it.
    SceneObject* root = nullptr;

    // Anchors and pivot both sit at the top left corner and y changes its sign, so that callers
    // can count downwards: (16, 12) becomes an anchored position of (16, -12).
    RectTransform& Rect(Vector2 position, Vector2 size) {
        SceneObject& object = world.CreateObject("Cell", &root->GetTransform());
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors({0, 1}, {0, 1});
        rect.SetPivot({0, 1});
        rect.SetAnchoredPosition({position.x, -position.y});
        rect.SetSizeDelta(size);
        return rect;
    }
    Image& Fill(Vector2 position, Vector2 size, Color color) {
        Image& image = Rect(position, size).Object().AddComponent<Image>();
        image.SetColor(color);
        image.SetRaycastTarget(false);
        return image;
    }
    Image& Picture(Vector2 position, Vector2 size, const std::string& source, Vector4 border = Vector4(0)) {
        Image& image = Fill(position, size, {1, 1, 1, 1});
        image.SetSprite({source, border});
        // A sprite with a border is sliced and may take any shape; one without keeps its
        // proportions within the cell, unless the caller turns that off afterwards.
        if (border != Vector4(0))
            image.SetType(ImageType::Sliced);
        else
            image.SetPreserveAspect(true);
        return image;
    }
    void Caption(Vector2 position, Vector2 size, const std::string& text, float fontSize, Color color,
                 TextAnchor alignment = TextAnchor::MiddleLeft) {
        Text& label = Rect(position, size).Object().AddComponent<Text>();
        label.SetText(text);
        label.SetFontSize(fontSize);
        label.SetColor(color);
        label.SetAlignment(alignment);
        label.SetWrap(false);
        label.SetRaycastTarget(false);
    }
    // A checked ground, so that what is translucent shows.
    void Checks(Vector2 size) {
        Fill({0, 0}, size, Ground);
        constexpr float step = 64;
        // Odd rows start one step further in, which makes the pattern alternate: row 0 has squares
        // at x = 0, 128, 256 and row 1 at 64, 192, 320.
        for (float y = 0; y < size.y; y += step)
            for (float x = static_cast<int>(y / step) % 2 ? step : 0; x < size.x; x += 2 * step)
                Fill({x, y}, {step, step}, GroundCheck);
    }
};

// Gives paths that start with the folder and use forward slashes, such as "ui/icons/a.svg" for the
// folder "ui". A folder that cannot be opened gives an empty list, because the error goes into the
// error code and is not thrown.
std::vector<std::string> SvgsUnder(const std::filesystem::path& contentFolder, const std::string& folder) {
    std::vector<std::string> found;
    std::error_code error;
    const std::filesystem::path base = contentFolder / folder;
    for (auto it = std::filesystem::recursive_directory_iterator(base, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".svg")
            found.push_back((std::filesystem::path(folder) / it->path().lexically_relative(base)).generic_string());
    // A directory is walked in no specified order, so sorting is what keeps a sprite in the same
    // place from one run to the next.
    std::sort(found.begin(), found.end());
    return found;
}

void BuildSprites(Sheet& s, const std::filesystem::path& contentFolder, const std::string& folder) {
    s.Checks({4096, 4096});
    constexpr Vector2 cell{206, 172};
    constexpr int columns = 8;
    const std::vector<std::string> sources = SvgsUnder(contentFolder, folder);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const std::size_t row = i / columns, column = i % columns;
        // Sprite 10 falls in row 1, column 2, so its cell starts at (16 + 412, 12 + 172) = (428,
        // 184).
        const Vector2 at{16 + cell.x * static_cast<float>(column), 12 + cell.y * static_cast<float>(row)};
        // The sprite appears three times in its cell, large on dark, small on dark and small on
        // light, each time 4 units in from the edge of its ground.
        s.Fill(at, {136, 136}, Dark);
        s.Picture(at + Vector2(4, 4), {128, 128}, sources[i]);
        s.Fill(at + Vector2(140, 0), {56, 56}, Dark);
        s.Picture(at + Vector2(144, 4), {48, 48}, sources[i]);
        s.Fill(at + Vector2(140, 62), {56, 56}, Light);
        s.Picture(at + Vector2(144, 66), {48, 48}, sources[i]);
        // The subfolder stays in the caption, so files of the same name can be told apart:
        // "ui/icons/a.svg" under "ui" reads "icons/a".
        std::string name = std::filesystem::path(sources[i]).lexically_relative(folder).replace_extension().string();
        s.Caption(at + Vector2(0, 138), {200, 26}, name, 17, Label);
    }
}

void BuildStretched(Sheet& s, const std::string& folder) {
    s.Checks({4096, 4096});
    const Vector2 sizes[] = {{0, 0}, {200, 64}, {120, 150}, {420, 110}};
    float y = 16;
    for (const Stretchable& item : Stretchables) {
        const std::string source = folder + "/" + item.source;
        s.Caption({16, y}, {230, 30}, std::filesystem::path(item.source).stem().string(), 20, Label);
        float x = 250, rowHeight = 0;
        for (Vector2 size : sizes) {
            // The first size is the sprite's own: as wide and tall as its borders and one middle unit beyond.
            if (size == Vector2(0)) size = {item.border.x + item.border.z + 24, item.border.y + item.border.w + 24};
            s.Picture({x, y}, size, source, item.border).SetColor(item.tint);
            // Leaves the caption off the narrow sizes. The font follows the height: 64 gives 26.88
            // and 110 gives 46.2, both under the limit of 48.
            if (*item.caption && size.x >= 150)
                s.Caption({x, y}, {size.x, size.y - 4}, item.caption, std::min(48.0f, size.y * 0.42f),
                          {0.97f, 0.97f, 0.98f, 1}, TextAnchor::MiddleCenter);
            x += size.x + 24;
            rowHeight = std::max(rowHeight, size.y);
        }
        // The tallest picture sets the row; with the present list that is the one of 120 by 150,
        // so rows lie 170 apart.
        y += rowHeight + 20;
    }
    float x = 250;
    for (const char* picture : FullScreen) {
        s.Caption({16, y}, {230, 30}, std::filesystem::path(picture).stem().string(), 20, Label);
        // Without a border Picture keeps the proportions, which is undone here so that the picture
        // fills both a 16:9 box and a narrower one.
        s.Picture({x, y}, {480, 270}, folder + "/" + picture, Vector4(0)).SetPreserveAspect(false);
        s.Picture({x + 504, y}, {320, 270}, folder + "/" + picture, Vector4(0)).SetPreserveAspect(false);
        x = 250;
        y += 290;
    }
}

}  // namespace

bool BuildSpriteSheet(engine::World& world, const std::string& kind, const std::filesystem::path& contentFolder,
                      const std::string& folder) {
    // Checked before anything is created, so an unknown kind leaves the world as it was.
    if (kind != "sprites" && kind != "stretched") return false;
    Sheet s{world};
    s.root = &world.CreateObject("Sheet");
    RectTransform::Of(*s.root);
    s.root->AddComponent<Canvas>();
    if (kind == "sprites")
        BuildSprites(s, contentFolder, folder);
    else
        BuildStretched(s, folder);
    return true;
}

}  // namespace demos
