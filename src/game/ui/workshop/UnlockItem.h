#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class ItemData;
class WorkshopScreen;

// The pop-up that announces the item a level has just given. It does not close itself: its button's authored
// calls close it after GetNewItem.
class UnlockItem : public engine::Component {
public:
    static void Describe(engine::Fields<UnlockItem>& fields);

    // Shows the pop-up with the item's icon and name; its button answers to `workshopScreen`.
    void EnablePanel(const std::shared_ptr<ItemData>& itemData, WorkshopScreen& workshopScreen);
    // The pop-up's button.
    void GetNewItem();

private:
    engine::Ref<engine::ui::Text> _partName;
    engine::Ref<engine::ui::Image> _partIcon;
    engine::Ref<WorkshopScreen> _workshopScreen;
};

}  // namespace game
