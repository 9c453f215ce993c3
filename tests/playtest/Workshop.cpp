#include "playtest/Workshop.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/widgets/Text.h"
#include "game/ui/workshop/ItemsPanel.h"
#include "game/ui/workshop/SetWeaponButton.h"
#include "game/ui/workshop/WeaponPanel.h"
#include "game/ui/workshop/WorkshopScreen.h"

namespace playtest {

namespace {

// A tap that a screen's opening swallowed is tried again after this long; a step that has not happened after the
// longest wait is given up (the workshop is skipped, not the level).
constexpr double RetapSeconds = 1;
constexpr double LongestWaitSeconds = 6;
// Upgrade steps bought on one slot at most in one visit.
constexpr int MostSteps = 10;

const std::vector<std::string> WeaponSlots = {"RightHand", "LeftHand"};
const std::string Body = "Body";

std::string ListOf(const std::string& slot) {
    return slot == Body ? "Workshop/ItemsPanel/List/Armour" : "Workshop/ItemsPanel/List/Weapons";
}

bool Active(const engine::SceneObject* object) { return object && object->ActiveInHierarchy(); }

}  // namespace

engine::SceneObject* Workshop::At(const std::string& path) const {
    auto* screen = _driver.Find<game::WorkshopScreen>();
    engine::SceneObject* at = screen ? &screen->Object() : nullptr;
    std::string_view rest = path;
    while (at && !rest.empty()) {
        const std::size_t slash = rest.find('/');
        at = at->FindChild(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return at;
}

bool Workshop::Reachable(const std::string& path) const {
    engine::SceneObject* object = At(path);
    return object && _driver.Touchable(*object);
}

Stop Workshop::Press(const std::string& path, const std::function<bool()>& done) {
    const double start = _driver.GameSeconds();
    double tapped = -std::numeric_limits<double>::infinity();
    bool once = false;
    const Stop stop = _driver.RunUntil([&] {
        if (done ? done() : once) return true;
        const double now = _driver.GameSeconds();
        if (now - start > LongestWaitSeconds) return _gaveUp = true;
        if (now - tapped < RetapSeconds || !Reachable(path)) return false;
        tapped = now;
        once = true;
        _driver.Tap(Driver::Centre(*At(path)));
        return done ? done() : once;
    });
    if (_gaveUp) engine::Log::Warning("the workshop's {} did not answer; the workshop is left as it is", path);
    if (stop == Stop::None && !_gaveUp) _driver.Progress("the workshop's " + path);
    return stop;
}

bool Workshop::Shown(const std::string& path) const {
    engine::SceneObject* object = At(path);
    return object && Driver::Shown(*object);
}

bool Workshop::SlotOpen(const std::string& slot) const {
    return Reachable("Workshop/Slots/" + slot) && !Active(At("Workshop/Slots/" + slot + "/Lock"));
}

Stop Workshop::OpenSlot(const std::string& slot) {
    return Press("Workshop/Slots/" + slot, [&] {
        auto* panel = At("Workshop/WeaponPanel");
        auto* weapons = panel ? panel->GetComponent<game::WeaponPanel>() : nullptr;
        return weapons && Active(panel) && weapons->Hand() == slot;
    });
}

Stop Workshop::ReadSlot(const std::string& slot, std::string& held, std::set<std::string>& owned) {
    // The list is opened afresh, so that its highlight and locks are decided for this slot.
    if (Active(At("Workshop/ItemsPanel")))
        if (const Stop stop = Press("Workshop/ItemsPanel/Close", [&] { return !Active(At("Workshop/ItemsPanel")); });
            Failed(stop))
            return stop;
    if (const Stop stop = Press("Workshop/WeaponPanel/Change", [&] { return Shown(ListOf(slot)); }); Failed(stop))
        return stop;
    auto* list = At("Workshop/ItemsPanel");
    held = list->GetComponent<game::ItemsPanel>()->CurrentWeapon();
    for (game::SetWeaponButton* entry : At(ListOf(slot))->GetComponentsInChildren<game::SetWeaponButton>())
        if (!Active(entry->Object().FindChild("Lock"))) owned.insert(entry->PartName());
    return Stop::None;
}

Stop Workshop::Choose(const std::string& slot, const std::string& part) {
    std::string held;
    std::set<std::string> owned;
    if (const Stop stop = ReadSlot(slot, held, owned); Failed(stop) || held == part) return stop;
    if (const Stop stop = Press(ListOf(slot) + "/" + part, nullptr); Failed(stop)) return stop;
    // The list decides its highlight when it is opened again.
    const Stop stop = ReadSlot(slot, held, owned);
    if (!Failed(stop) && held != part) engine::Log::Warning("the workshop's {} took no {}", slot, part);
    return stop;
}

Stop Workshop::BuyAll(const std::string& slot) {
    // Tapped afresh, so that the panel shows what the slot holds now, after a change of part.
    if (const Stop stop = Press("Workshop/Slots/" + slot, nullptr); Failed(stop)) return stop;
    if (const Stop stop = OpenSlot(slot); Failed(stop)) return stop;
    const std::string button = "Workshop/WeaponPanel/Upgrade";
    for (int step = 0; step < MostSteps; ++step) {
        // The locker covers the button while the money does not reach the price; at the last step it goes.
        if (!Reachable(button) || Active(At(button + "/Locker"))) break;
        auto* value = At("Workshop/WeaponPanel/Values/Current");
        auto* text = value ? value->GetComponent<engine::ui::Text>() : nullptr;
        const std::string before = text ? text->GetText() : "";
        const Stop stop = Press(button, [&] { return text && text->GetText() != before; });
        if (Failed(stop)) return stop;
        ++_bought;
        engine::Log::Info("the workshop's {} upgraded: {} to {}", slot, before, text->GetText());
        _driver.Progress(fmt::format("an upgrade of {}", slot));
    }
    return Stop::None;
}

Stop Workshop::Shop(const std::string& picture) {
    _gaveUp = false;
    if (!Reachable("OpenWorkshop")) return Stop::None;
    if (const Stop stop = Press("OpenWorkshop", [&] { return Reachable("Workshop/Slots/RightHand"); }); Failed(stop))
        return stop;

    // What each slot holds and what the player owns.
    std::set<std::string> owned;
    std::set<std::string> held;
    std::vector<std::string> slots;
    for (const std::string& slot : {WeaponSlots[0], WeaponSlots[1], Body}) {
        if (!SlotOpen(slot)) continue;
        slots.push_back(slot);
        std::string holds;
        if (const Stop stop = OpenSlot(slot); Failed(stop)) return stop;
        if (const Stop stop = ReadSlot(slot, holds, owned); Failed(stop)) return stop;
        held.insert(holds);
    }
    // Each new weapon into a hand, the right one first; each new armour worn.
    std::size_t hand = 0;
    for (const std::string& part : owned) {
        if (_known.contains(part) || held.contains(part)) continue;
        const bool armour = At(ListOf(Body) + "/" + part) != nullptr;
        std::string slot;
        if (armour)
            slot = Body;
        else if (hand < WeaponSlots.size())
            slot = WeaponSlots[hand++];
        if (slot.empty() || std::find(slots.begin(), slots.end(), slot) == slots.end()) continue;
        if (const Stop stop = OpenSlot(slot); Failed(stop)) return stop;
        if (const Stop stop = Choose(slot, part); Failed(stop)) return stop;
        engine::Log::Info("the workshop puts {} in {}", part, slot);
        _driver.Progress(fmt::format("{} into {}", part, slot));
    }
    _known = owned;
    if (Active(At("Workshop/ItemsPanel")))
        if (const Stop stop = Press("Workshop/ItemsPanel/Close", [&] { return !Active(At("Workshop/ItemsPanel")); });
            Failed(stop))
            return stop;

    // The armour first, for it keeps the player alive in every fight; then the hand that starts the level.
    for (const std::string& slot : {Body, WeaponSlots[0], WeaponSlots[1]})
        if (std::find(slots.begin(), slots.end(), slot) != slots.end())
            if (const Stop stop = BuyAll(slot); Failed(stop)) return stop;

    _driver.Picture(picture);
    _driver.Frame();
    return Press("Workshop/Done", [&] { return !Reachable("Workshop/Slots/RightHand"); });
}

}  // namespace playtest
