#pragma once

#include "engine/base/Ref.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/Tags.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// Hand-held equipment that a unit carries: a pistol, a rifle, a flashlight or a map. It speaks to the rest of
// combat through valueless markers under EffectsTag, on itself and on its owner, the unit that activated it.
class Device : public AttributableComponent {
public:
    // A command: a shot, a toggle, or nothing, as the kind of device decides.
    virtual void Use() = 0;
    // Asks for a fresh magazine where the device has one.
    virtual void Refresh() = 0;
    virtual void AlternativeUse() = 0;
    // Shows the device in the hands of `owner`, which from then on receives the device's owner markers.
    virtual void Activate(engine::Ref<IAttributable> owner) = 0;
    // Clears what the device put on its owner, forgets the owner and hides the device.
    virtual void Deactivate() = 0;

protected:
    Device() = default;
};

// The operations every device shares. The owner's steps of every device are skipped while it has no owner
// (before Activate and after Deactivate), so a stray command changes only the device itself.
class UsableDevice : public Device {
public:
    void Use() override {}
    void Refresh() override {}
    void AlternativeUse() override {}
    // Stores the owner and activates the device's object.
    void Activate(engine::Ref<IAttributable> owner) override;
    // Clears the owner and deactivates the device's object.
    void Deactivate() override;

    const engine::Ref<IAttributable>& Owner() const { return _ownerAttributable; }

protected:
    // Markers under EffectsTag of the owner (skipped while there is none) and of the device itself.
    template <class Marker>
    void AddToOwner() {
        if (_ownerAttributable) _ownerAttributable->AddAttribute<EffectsTag, Marker>();
    }
    template <class Marker>
    void RemoveFromOwner() {
        if (_ownerAttributable) _ownerAttributable->RemoveAttribute<EffectsTag, Marker>();
    }
    template <class Marker>
    void AddToSelf() {
        AddAttribute<EffectsTag, Marker>();
    }
    template <class Marker>
    void RemoveFromSelf() {
        RemoveAttribute<EffectsTag, Marker>();
    }
    template <class Marker>
    bool HoldsOnSelf() {
        return ContainAttribute<EffectsTag, Marker>();
    }

private:
    engine::Ref<IAttributable> _ownerAttributable;
};

// A light that Use switches on and off: on, it holds a ShineEffectAttribute and so does its owner.
class FlashlightDevice : public UsableDevice {
public:
    // On: removes the shine from the flashlight, then from the owner. Off: adds it to the flashlight, then to the
    // owner.
    void Use() override;
    // Removes the shine from the owner, then from the flashlight, then deactivates.
    void Deactivate() override;
};

// A map: shown and hidden with its owner's choice, it answers no command.
class MapDevice : public UsableDevice {};

}  // namespace game
