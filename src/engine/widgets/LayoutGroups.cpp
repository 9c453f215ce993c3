/*
 * Arranges the child rectangles of a layout group in a grid or along one axis. Both Arrange
 * methods collect the children that take part, measure the block they form, align it inside the
 * padding and hand each child to Place. Offsets are counted right and down from the group's top
 * left corner until Place turns them into anchored positions. The group's own size is read at the
 * time of the call, so it must be settled before Arrange runs.
 */
#include "engine/widgets/LayoutGroups.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/widgets/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : GetTransform().Children()) {
        SceneObject& object = child->Object();
        // Looks at the child's own active flag, not at whether its parents are active. Children
        // left out here take no cell and no spacing.
        if (!object.ActiveSelf()) continue;
        if (const auto* element = object.GetComponent<LayoutElement>(); element && element->IgnoreLayout()) continue;
        if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::Place(RectTransform& child, float left, float top, const Vector2& size) {
    // With both anchors on the same point the parent adds nothing to the size, so the size delta
    // is the size itself.
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // The anchored position is that of the pivot, and y points up. A 100 by 40 child with a
    // centred pivot at left 10, top 20 gets (60, -40).
    child.SetAnchoredPosition({left + pivot.x * size.x, -(top + (1 - pivot.y) * size.y)});
}

std::pair<int, int> GridLayoutGroup::GridSize(int children) const {
    const int n = std::max(children, 0);
    // Rounds up, so a part-filled last row counts: 7 children in 3 columns need 3 rows.
    const auto ceilDiv = [](int a, int b) { return b > 0 ? (a + b - 1) / b : 0; };
    if (_constraint == GridConstraint::FixedColumnCount) {
        const int columns = std::max(_constraintCount, 1);
        return {columns, ceilDiv(n, columns)};
    }
    if (_constraint == GridConstraint::FixedRowCount) {
        const int rows = std::max(_constraintCount, 1);
        return {ceilDiv(n, rows), rows};
    }
    const RectTransform* own = GetComponent<RectTransform>();
    const float width = own ? own->Size().x - GetPadding().left - GetPadding().right : 0;
    const float step = _cellSize.x + _spacing.x;
    // n cells have n - 1 gaps, so one spacing is added to the width before dividing: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an exact fit from
    // losing a column to rounding. There is at least one column, even when the cells are wider
    // than the group.
    const int columns = step > 0 ? std::max(1, static_cast<int>(std::floor((width + _spacing.x + 0.001f) / step))) : 1;
    return {columns, ceilDiv(n, columns)};
}

void GridLayoutGroup::Arrange() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    auto [columns, rows] = GridSize(n);
    columns = std::max(columns, 1);
    // The block of cells in use decides where the grid sits.
    const int usedColumns = std::clamp(columns, 1, n);
    // A fixed row count can exceed the rows really filled. Four children with 3 fixed rows get 2
    // columns and so fill 2 rows, and alignment must go by those 2.
    const int usedRows = std::clamp(rows, 1, (n + columns - 1) / columns);
    const Vector2 used(usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
                       usedRows * _cellSize.y + (usedRows - 1) * _spacing.y);
    const Padding& pad = GetPadding();
    const Vector2 inner = own->Size() - Vector2(pad.left + pad.right, pad.top + pad.bottom);
    const Vector2 fraction = AnchorFraction(ChildAlignment());
    const float left = pad.left + (inner.x - used.x) * fraction.x;
    // The vertical fraction is 1 at the top, so it is reversed for an offset from the top. A block
    // larger than the inner area gives a negative remainder and runs out past the padding.
    const float top = pad.top + (inner.y - used.y) * (1 - fraction.y);
    for (int i = 0; i < n; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        Place(*children[i], left + column * (_cellSize.x + _spacing.x), top + row * (_cellSize.y + _spacing.y),
              _cellSize);
    }
}

void LinearLayoutGroup::Arrange() {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return;
    const std::vector<RectTransform*> children = LayoutChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    // Component 0 is x and 1 is y, so the same code serves both directions by indexing vectors and
    // flags.
    const int main = _vertical ? 1 : 0;
    const int cross = 1 - main;
    const bool control[2] = {_childControlWidth, _childControlHeight};
    const bool expand[2] = {_childForceExpandWidth, _childForceExpandHeight};
    const Padding& pad = GetPadding();
    const Vector2 inner = own->Size() - Vector2(pad.left + pad.right, pad.top + pad.bottom);

    std::vector<Vector2> sizes;
    float total = _spacing * static_cast<float>(n - 1);
    for (RectTransform* child : children) {
        Vector2 size = child->Size();
        if (const auto* element = child->GetComponent<LayoutElement>()) {
            if (control[0] && element->PreferredWidth() >= 0) size.x = element->PreferredWidth();
            if (control[1] && element->PreferredHeight() >= 0) size.y = element->PreferredHeight();
        }
        // Comes after the preferred size and so overrides it: a child expanded across the stack
        // fills the inner extent.
        if (control[cross] && expand[cross]) size[cross] = inner[cross];
        total += size[main];
        sizes.push_back(size);
    }
    // Leftover space is split equally, whatever the children's sizes. Three children of 60 with
    // spacing 10 take 200 of 320, so each gains 40. Children that are too large together are not
    // shrunk.
    if (control[main] && expand[main] && total < inner[main]) {
        const float share = (inner[main] - total) / static_cast<float>(n);
        for (Vector2& size : sizes) size[main] += share;
        total = inner[main];
    }
    const Vector2 fraction = AnchorFraction(ChildAlignment());
    // Offsets run rightwards from the left edge and downwards from the top edge.
    const Vector2 along(fraction.x, 1 - fraction.y);
    const Vector2 start(pad.left, pad.top);
    // After an expansion total equals the inner extent, so the block starts right at the padding
    // whatever the alignment.
    float at = start[main] + (inner[main] - total) * along[main];
    for (int i = 0; i < n; ++i) {
        Vector2 offset;
        offset[main] = at;
        offset[cross] = start[cross] + (inner[cross] - sizes[i][cross]) * along[cross];
        Place(*children[i], offset.x, offset.y, sizes[i]);
        at += sizes[i][main] + _spacing;
    }
}

}  // namespace engine::ui
