/*
 * Maps equipment slots to item ids in the database and treats the mere presence of the left hand's
 * key as its unlocked flag, whatever text it holds.
 */
#include "game/combat/weapons/EquipmentRecords.h"

#include "game/core/data/DatabaseManager.h"

namespace game::EquipmentRecords {

std::string_view DefaultOf(std::string_view slot) {
    if (slot == RightHand) return DefaultRightHand;
    if (slot == Body) return DefaultBody;
    return {};
}

std::string Shown(DatabaseManager& database, std::string_view slot) {
    if (database.Contain(slot)) return database.Receive(slot);
    return std::string(DefaultOf(slot));
}

bool IsLeftHandUnlocked(DatabaseManager& database) { return database.Contain(LeftHand); }

void UnlockLeftHand(DatabaseManager& database) {
    // Without this check a second unlock would overwrite a chosen id with the empty text.
    if (!database.Contain(LeftHand)) database.Provide(LeftHand, "");
}

void Choose(DatabaseManager& database, std::string_view slot, std::string_view itemId) {
    database.Provide(slot, itemId);
}

}  // namespace game::EquipmentRecords
