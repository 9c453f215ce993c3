#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineClasses.h"
#include "game/Registration.h"
#include "game/combat/devices/Device.h"
#include "game/combat/devices/DeviceAttributes.h"
#include "game/combat/weapons/WeaponAttributes.h"
#include "game/core/attributes/AttributableComponent.h"
#include "game/core/attributes/EventLog.h"
#include "game/core/attributes/Tags.h"
#include "support/TestWorld.h"

namespace device_tests {

using attribute_tests::ClassName;
using Lines = std::vector<std::string>;

struct Unit : game::AttributableComponent {};

// Records the attribute events of several containers in one list, each line naming its container:
// "unit+ ShootEffectAttribute", "pistol- ReloadEffectAttribute".
class Journal {
public:
    void Watch(game::IAttributable& container, std::string name) {
        _watchers.push_back(std::make_unique<Watcher>(Watcher{this, std::move(name)}));
        container.OnAttributeAdded().Subscribe(_watchers.back().get(), &Watcher::Added);
        container.OnAttributeRemoved().Subscribe(_watchers.back().get(), &Watcher::Removed);
    }
    void Note(std::string line) { _lines.push_back(std::move(line)); }
    Lines Take() { return std::exchange(_lines, {}); }

private:
    struct Watcher {
        Journal* journal;
        std::string name;
        void Added(const std::shared_ptr<game::ITag>&, const std::shared_ptr<game::IAttribute>& a) {
            journal->Note(name + "+ " + ClassName(*a));
        }
        void Removed(const std::shared_ptr<game::ITag>&, const std::shared_ptr<game::IAttribute>& a) {
            journal->Note(name + "- " + ClassName(*a));
        }
    };
    std::vector<std::unique_ptr<Watcher>> _watchers;
    Lines _lines;
};

// A real world with the program's classes, a unit, and devices built on objects of their own, inactive until
// activated, as the weapon templates have them.
struct DeviceRig {
    testing_support::TestWorld t;
    engine::SceneObject& unitObject = t.Make("unit");
    Unit& unit = unitObject.AddComponent<Unit>();
    Journal journal;

    DeviceRig() {
        engine::RegisterEngineClasses(t.registry);
        game::RegisterClasses(t.registry);
        journal.Watch(unit, "unit");
    }

    // A device of class D on an inactive object of its own, with `rounds` of a magazine of `size` when it is a gun.
    template <class D>
    D& MakeDevice(const std::string& name, int rounds = 0, int size = 0) {
        engine::SceneObject& object = t.Make(name);
        object.SetActive(false);
        D& device = object.template AddComponent<D>();
        if (size > 0)
            device.template AddAttribute<game::ParametersTag, game::AmmoCountAttribute>(
                nullptr, std::make_shared<game::AmmoCountAttribute>(rounds, 0, size));
        journal.Watch(device, name);
        return device;
    }

    template <class H>
    H& AddHandler(game::Device& device) {
        H& handler = device.Object().template AddComponent<H>();
        handler.SetAttributable(engine::Ref<game::IAttributable>(device));
        return handler;
    }

    // Activates the device for the unit and lets its first frame run.
    void Activate(game::Device& device) {
        device.Activate(engine::Ref<game::IAttributable>(unit));
        t.Step();
    }

    template <class Marker>
    bool Holds(game::IAttributable& container) {
        return container.ContainAttribute<game::EffectsTag, Marker>();
    }
};

}  // namespace device_tests
