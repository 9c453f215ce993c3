#pragma once

#include <string>
#include <string_view>

namespace game {

class DatabaseManager;

// The player's equipment choices, one record of the file store per slot, each holding a bare item id:
//   "RightHand"  the right-hand weapon; "Cannon" until one is chosen
//   "LeftHand"   the left-hand weapon; absent while the left hand is locked, the empty text once a level reward has
//                unlocked it and before a weapon is chosen for it
//   "Body"       the armour; "BodyLight" until one is chosen
// Writes go through the file store and are not awaited; a read sees the last text written. The spawners read and
// write the records through a RecordStore, which stands a slot's previous generation, else its default, in for an
// id that has no template.
namespace EquipmentRecords {

inline constexpr std::string_view RightHand = "RightHand";
inline constexpr std::string_view LeftHand = "LeftHand";
inline constexpr std::string_view Body = "Body";
inline constexpr std::string_view DefaultRightHand = "Cannon";
inline constexpr std::string_view DefaultBody = "BodyLight";
// What the workshop gives an unlocked left hand that has no weapon yet.
inline constexpr std::string_view UnlockedLeftHand = "MachineGun";

// A slot's default: "Cannon", "BodyLight", and the empty text for the left hand and any other key.
std::string_view DefaultOf(std::string_view slot);
bool IsLeftHandUnlocked(DatabaseManager& database);

// What a slot holds, for showing: the stored item id, else the slot's default. Writes nothing.
std::string Shown(DatabaseManager& database, std::string_view slot);

// Unlocks the left hand without a weapon. A left hand that is unlocked already keeps its choice.
void UnlockLeftHand(DatabaseManager& database);
// Records the item chosen for a slot ("RightHand", "LeftHand" or "Body").
void Choose(DatabaseManager& database, std::string_view slot, std::string_view itemId);

}  // namespace EquipmentRecords

}  // namespace game
