#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/base/Maths.h"
#include "engine/scene/Component.h"
#include "engine/widgets/TextLayout.h"

namespace engine {
template <class T>
class Fields;
}

namespace engine::ui {

class RectTransform;

// Space kept free inside a layout group's rectangle.
struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    static void Describe(Fields<Padding>& fields);
};

// Leaves a child out of its parent's layout, or gives the size a controlling group gives it (below 0: its own).
class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore; }
    float PreferredWidth() const { return _preferredWidth; }
    float PreferredHeight() const { return _preferredHeight; }
    void SetPreferredSize(float width, float height) {
        _preferredWidth = width;
        _preferredHeight = height;
    }
    static void Describe(Fields<LayoutElement>& fields);

private:
    bool _ignoreLayout = false;
    float _preferredWidth = -1;
    float _preferredHeight = -1;
};

// Places the active children of its rectangle (in sibling order) each time the interface lays out; a placed child
// is anchored at its parent's top left corner. Children with a LayoutElement that ignores layout stay as they are.
class LayoutGroup : public Component {
public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding) { _padding = padding; }
    TextAnchor ChildAlignment() const { return _childAlignment; }
    void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment; }

    virtual void Arrange() = 0;

    static void Describe(Fields<LayoutGroup>& fields);

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Puts a child's rectangle at (left, top) below the parent's top left corner with the given size.
    static void Place(RectTransform& child, float left, float top, const Vector2& size);

private:
    Padding _padding;
    TextAnchor _childAlignment = TextAnchor::UpperLeft;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
constexpr auto EnumNames(GridConstraint) {
    return std::array{std::pair{GridConstraint::Flexible, "Flexible"},
                      std::pair{GridConstraint::FixedColumnCount, "FixedColumnCount"},
                      std::pair{GridConstraint::FixedRowCount, "FixedRowCount"}};
}

// Cells of one size in rows, filled row by row from the top left. The number of columns is fixed, follows from a
// fixed number of rows, or (flexible) is as many as fit the width. The block of used cells is placed inside the
// padding by the child alignment.
class GridLayoutGroup : public LayoutGroup {
public:
    const Vector2& CellSize() const { return _cellSize; }
    void SetCellSize(const Vector2& size) { _cellSize = size; }
    const Vector2& Spacing() const { return _spacing; }
    void SetSpacing(const Vector2& spacing) { _spacing = spacing; }
    GridConstraint Constraint() const { return _constraint; }
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraint(GridConstraint constraint, int count = 2) {
        _constraint = constraint;
        _constraintCount = count;
    }
    // Columns and rows for this many children.
    std::pair<int, int> GridSize(int children) const;

    void Arrange() override;
    static void Describe(Fields<GridLayoutGroup>& fields);

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    GridConstraint _constraint = GridConstraint::Flexible;
    int _constraintCount = 2;
};

// Children one after another along an axis with spacing between them, the block placed inside the padding by the
// child alignment. A group that controls a child's size along an axis sets it (from the child's LayoutElement, or
// the space available when it also expands the child); otherwise the child keeps its own size. Expanding along the
// stacking axis shares out the space left over.
class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    void SetChildControl(bool width, bool height) {
        _childControlWidth = width;
        _childControlHeight = height;
    }
    void SetChildForceExpand(bool width, bool height) {
        _childForceExpandWidth = width;
        _childForceExpandHeight = height;
    }

    void Arrange() override;
    static void Describe(Fields<LinearLayoutGroup>& fields);

protected:
    explicit LinearLayoutGroup(bool vertical) : _vertical(vertical) {}

private:
    bool _vertical;
    float _spacing = 0;
    bool _childControlWidth = false;
    bool _childControlHeight = false;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
};

class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

}  // namespace engine::ui
