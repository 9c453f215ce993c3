/*
 * Computes one side of a layout's rectangle from its content and sets it with the anchors kept.
 * The grid fitter works from an element count, the vertical one from the rectangles found below
 * it.
 */
#include "game/core/app/LayoutSizeFitters.h"

#include <stdexcept>

#include "engine/scene/SceneObject.h"

namespace game {

using engine::ui::Axis;
using engine::ui::GridConstraint;
using engine::ui::Padding;
using engine::ui::RectTransform;

void GridLayoutSizeFitter::FitToContent(int count) {
    if (count < 0) return;
    const engine::ui::GridLayoutGroup& grid = *_gridLayout;
    RectTransform& rect = *_gridTransform;
    const Padding& padding = grid.GetPadding();
    // The grid's own count of columns and rows, so that a count below one means one line, as it does when the grid
    // lays its cells out.
    const auto [columns, rows] = grid.GridSize(count);
    switch (grid.Constraint()) {
        case GridConstraint::FixedRowCount: {
            const auto lines = static_cast<float>(columns);
            // With 3 columns, cells 100 wide, spacing 10 and padding 5 on each side, the width is
            // (100 + 10) * 3 + 5 + 5 = 340.
            rect.SetSizeWithCurrentAnchors(
                Axis::Horizontal, (grid.CellSize().x + grid.Spacing().x) * lines + padding.left + padding.right);
            return;
        }
        case GridConstraint::FixedColumnCount: {
            const auto lines = static_cast<float>(rows);
            rect.SetSizeWithCurrentAnchors(
                Axis::Vertical, (grid.CellSize().y + grid.Spacing().y) * lines + padding.top + padding.bottom);
            return;
        }
        case GridConstraint::Flexible: break;
    }
    // Both fixed cases return, so a flexible grid ends here, though a negative count has already
    // returned without throwing.
    throw std::out_of_range("a grid fitted to its content needs a fixed row or column count");
}

void VerticalLayoutSizeFitter::FitToContent() {
    const engine::ui::VerticalLayoutGroup& group = *_layoutGroup;
    RectTransform& rect = *_layoutTransform;
    float heights = 0;
    int n = 0;
    for (const RectTransform* below : rect.GetComponentsInChildren<RectTransform>()) {
        // Counting the rectangle itself would feed its last height into the new one, growing it at
        // each call.
        if (below == &rect) continue;
        // Nested rectangles add up: a 50 high child holding a 20 high one gives 70 and two
        // spacings.
        heights += below->Size().y;
        ++n;
    }
    const Padding& padding = group.GetPadding();
    rect.SetSizeWithCurrentAnchors(Axis::Vertical,
                                   heights + group.Spacing() * static_cast<float>(n) + padding.top + padding.bottom);
}

}  // namespace game
