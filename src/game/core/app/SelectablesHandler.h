#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "game/core/app/ISelectable.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Keeps at most one element of an authored group selected: when one is selected, the one selected before it is
// deselected. While enabled it listens to every element's selection.
class SelectablesHandler : public engine::Component {
public:
    static void Describe(engine::Fields<SelectablesHandler>& fields);

    // The element selected last, or an empty reference.
    const engine::Ref<ISelectable>& CurrentSelectable() const { return _currentSelectable; }
    // For groups put together in code; takes effect from the next enabling.
    void SetSelectables(std::vector<engine::Ref<ISelectable>> selectables) { _selectables = std::move(selectables); }

private:
    // The last element of the group that is already selected becomes the current one.
    void OnEnable() override;
    void OnDisable() override;
    // Deselects the current element (even when it is this one again) and makes this one current.
    void OnSelectableSelected(ISelectable& selectable);

    std::vector<engine::Ref<ISelectable>> _selectables;
    engine::Ref<ISelectable> _currentSelectable;
};

}  // namespace game
