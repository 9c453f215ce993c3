#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"

namespace engine {
template <class T>
class Fields;
namespace ui {
class Image;
}
}  // namespace engine

namespace game {

class DatabaseManager;
class ItemsManager;

// The switch indicator of the in-game screen: during a reload it shows for half a second the icon of the weapon
// that the other hand holds, then hides itself.
class SwitchPanel : public engine::Component {
public:
    static constexpr double ShownMilliseconds = 500;

    static void Describe(engine::Fields<SwitchPanel>& fields);

    void Construct(ItemsManager& itemsManager, DatabaseManager& databaseManager);
    bool IsConstructed() const { return _isConstructed; }

    // Shows the icon of the weapon stored for the hand other than `currentHand` ("LeftHand" for "RightHand", else
    // "RightHand") and hides the panel's object 500 ms later. A hand without a weapon, or a weapon without an icon,
    // shows no icon; the panel still hides itself.
    engine::Task<> SetIcons(std::string currentHand);

private:
    engine::Ref<engine::ui::Image> _nextWeapon;
    ItemsManager* _itemsManager = nullptr;
    DatabaseManager* _databaseManager = nullptr;
    bool _isConstructed = false;
};

}  // namespace game
