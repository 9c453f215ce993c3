#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Flow.h"

namespace engine {
class SceneObject;
template <class T>
class Fields;
}  // namespace engine

namespace game {

class InventoryManager;

// One icon of the upgrade road map: its lock goes once the player owns the item, and code never shows it again.
class IconRoadmap : public engine::Component {
public:
    static void Describe(engine::Fields<IconRoadmap>& fields);

protected:
    void OnEnable() override { Refresh(); }

private:
    void Construct(InventoryManager& inventoryManager);
    engine::Routine Refresh();

    std::string _itemName;
    engine::Ref<engine::SceneObject> _lock;
    InventoryManager* _inventoryManager = nullptr;
    bool _isConstructed = false;
};

}  // namespace game
