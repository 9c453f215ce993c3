#include "game/combat/weapons/EnemyWeapon.h"

namespace game {

engine::Task<> EnemyWeapon::Shot() { co_return; }

}  // namespace game
