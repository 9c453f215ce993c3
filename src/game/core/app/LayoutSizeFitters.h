#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/widgets/LayoutGroups.h"
#include "engine/widgets/RectTransform.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Resizes a grid's rectangle along its free axis to hold a number of elements, for grids filled from content.
// The grid must fix its row or its column count; spacing is counted once per line, after the last one too.
class GridLayoutSizeFitter : public engine::Component {
public:
    static void Describe(engine::Fields<GridLayoutSizeFitter>& fields);

    void SetTargets(engine::Ref<engine::ui::GridLayoutGroup> grid, engine::Ref<engine::ui::RectTransform> rect) {
        _gridLayout = std::move(grid);
        _gridTransform = std::move(rect);
    }

    // Fixed row count: sets the width to the columns that many elements fill; fixed column count: sets the height
    // to the rows. A negative count changes nothing; a flexible grid throws std::out_of_range.
    void FitToContent(int count);

private:
    engine::Ref<engine::ui::GridLayoutGroup> _gridLayout;
    engine::Ref<engine::ui::RectTransform> _gridTransform;
};

// Sets a vertical list's height to what its content takes: the heights of every active rectangle below it, at any
// depth, each with one spacing, and the top and bottom padding.
class VerticalLayoutSizeFitter : public engine::Component {
public:
    static void Describe(engine::Fields<VerticalLayoutSizeFitter>& fields);

    void SetTargets(engine::Ref<engine::ui::VerticalLayoutGroup> group, engine::Ref<engine::ui::RectTransform> rect) {
        _layoutGroup = std::move(group);
        _layoutTransform = std::move(rect);
    }

    void FitToContent();

private:
    engine::Ref<engine::ui::VerticalLayoutGroup> _layoutGroup;
    engine::Ref<engine::ui::RectTransform> _layoutTransform;
};

}  // namespace game
