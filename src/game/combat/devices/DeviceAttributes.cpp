/*
 * Holds a unit's active device and signals a change only when another device takes its place.
 */
#include "game/combat/devices/DeviceAttributes.h"

#include "engine/content/Fields.h"
#include "game/combat/devices/Device.h"
#include "game/core/attributes/ReferenceAttribute.h"

namespace game {

void ActiveDeviceAttribute::Describe(engine::Fields<ActiveDeviceAttribute>& fields) {
    fields.Field<engine::Ref<Device>>("_value", &ActiveDeviceAttribute::_value);
}

void ActiveDeviceAttribute::SetValue(engine::Ref<Device> device) {
    // Compares the objects referred to: choosing device 2 twice in a row stores it once, and the
    // second call ends here.
    if (ReferencedObject(device) == ReferencedObject(_value)) return;
    Store(std::move(device));
}

void ActiveDeviceAttribute::SetInstance(const IAttribute* attribute) {
    if (const auto* other = dynamic_cast<const ActiveDeviceAttribute*>(attribute)) SetValue(other->Value());
}

std::shared_ptr<IAttribute> ActiveDeviceAttribute::CopyInstance() {
    // The copy starts with no device, so SetInstance stores the source's device, or returns early
    // if there is none.
    auto copy = std::make_shared<ActiveDeviceAttribute>();
    copy->SetInstance(this);
    return copy;
}

}  // namespace game
