#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Key.h"
#include "game/combat/units/Unit.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class ActiveDeviceAttribute;
class Device;

// Picks a unit's active device with the digit keys of the main row: 1 to 9 take the device of that number from the
// authored list, 0 takes none. Of keys pressed in one frame, 0 wins, then the lowest digit that has a device; a digit
// without one is ignored. Changing the device itself is the active-device handler's.
class ActiveDeviceController : public units::UnitController {
public:
    static void Describe(engine::Fields<ActiveDeviceController>& fields);

    ActiveDeviceController();

    // For controllers put together in code.
    void SetDevices(std::vector<engine::Ref<Device>> devices) { _devices = std::move(devices); }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    std::vector<engine::Ref<Device>> _devices;
    std::vector<std::pair<engine::Key, int>> _inputMap;
    std::shared_ptr<ActiveDeviceAttribute> _activeDeviceAttribute;
};

}  // namespace game
