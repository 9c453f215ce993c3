#include "game/combat/weapons/EquipmentRecords.h"

#include "game/core/data/DatabaseManager.h"

namespace game::EquipmentRecords {

namespace {

std::string OrDefault(DatabaseManager& database, std::string_view slot, std::string_view fallback) {
    if (!database.Contain(slot)) database.Provide(slot, fallback);
    return database.Receive(slot);
}

}  // namespace

std::string RightHandWeapon(DatabaseManager& database) { return OrDefault(database, RightHand, DefaultRightHand); }

std::string BodyArmour(DatabaseManager& database) { return OrDefault(database, Body, DefaultBody); }

std::optional<std::string> LeftHandWeapon(DatabaseManager& database) {
    if (!database.Contain(LeftHand)) return std::nullopt;
    return database.Receive(LeftHand);
}

std::string Shown(DatabaseManager& database, std::string_view slot) {
    if (database.Contain(slot)) return database.Receive(slot);
    if (slot == RightHand) return std::string(DefaultRightHand);
    if (slot == Body) return std::string(DefaultBody);
    return {};
}

bool IsLeftHandUnlocked(DatabaseManager& database) { return database.Contain(LeftHand); }

void UnlockLeftHand(DatabaseManager& database) {
    if (!database.Contain(LeftHand)) database.Provide(LeftHand, "");
}

void Choose(DatabaseManager& database, std::string_view slot, std::string_view itemId) {
    database.Provide(slot, itemId);
}

}  // namespace game::EquipmentRecords
