#pragma once

#include <string>

#include "game/core/attributes/Equality.h"
#include "game/core/attributes/ITag.h"

namespace game {

// Run-time state: an item's amount and unique id, the player's move direction.
class DynamicsTag : public ITag {
    GAME_CLASS_EQUALITY(DynamicsTag, ITag)
};

// Fixed data: ids, prices, rewards, quest conditions, weapon flags, name texts, default aim angles.
class StaticsTag : public ITag {
    GAME_CLASS_EQUALITY(StaticsTag, ITag)
};

// Tunable values: health, motion and rotation speeds, weapon parameters, the active device, templates, icons.
class ParametersTag : public ITag {
    GAME_CLASS_EQUALITY(ParametersTag, ITag)
};

// Valueless effect markers, added and removed as commands and states.
class EffectsTag : public ITag {
    GAME_CLASS_EQUALITY(EffectsTag, ITag)
public:
    std::string GetName() const { return "EffectsTag"; }
};

class CharacteristicsTag : public ITag {
    GAME_CLASS_EQUALITY(CharacteristicsTag, ITag)
};

}  // namespace game
