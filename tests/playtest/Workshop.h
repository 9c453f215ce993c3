#pragma once

#include <functional>
#include <set>
#include <string>

#include "playtest/Driver.h"

namespace engine {
class SceneObject;
}

namespace playtest {

// The workshop between levels, by touches: it opens the workshop's panels, puts each weapon that has become the
// player's since the last visit into a hand (the right one first, the hand that starts a level) and wears each new
// armour, buys every upgrade step the money reaches (the armour's first, then each hand's), and closes the panels.
// What it owns and holds it reads off the panels: the lists' unlocked entries, the highlighted entry of a slot, the
// upgrade button's locker.
class Workshop {
public:
    explicit Workshop(Driver& driver) : _driver(driver) {}

    // Shops on the shown workshop screen; nothing when its workshop cannot be opened. With pictures taken, the open
    // panels are saved as PICTURE.png before they close.
    Stop Shop(const std::string& picture);

    // The upgrade steps bought so far.
    int Bought() const { return _bought; }

private:
    // The object at the path under the workshop screen's object, or null.
    engine::SceneObject* At(const std::string& path) const;
    // Taps the object at the path once a finger would reach it, again while `done` does not hold (without `done`,
    // once); gives up after a while, which leaves the workshop.
    Stop Press(const std::string& path, const std::function<bool()>& done);
    bool Reachable(const std::string& path) const;
    bool Shown(const std::string& path) const;
    // A slot ("RightHand", "LeftHand", "Body") that can be opened: shown, without its lock.
    bool SlotOpen(const std::string& slot) const;
    Stop OpenSlot(const std::string& slot);
    // With the slot open: the item it holds, and the list's entries that are the player's.
    Stop ReadSlot(const std::string& slot, std::string& held, std::set<std::string>& owned);
    // With the slot open: puts the part in it from the list.
    Stop Choose(const std::string& slot, const std::string& part);
    Stop BuyAll(const std::string& slot);
    // A step stopped the play, or was given up.
    bool Failed(Stop stop) const { return stop != Stop::None || _gaveUp; }

    Driver& _driver;
    // The weapons and armours owned at the last visit; what is owned beyond them is new.
    std::set<std::string> _known;
    bool _gaveUp = false;
    int _bought = 0;
};

}  // namespace playtest
