#pragma once

#include "engine/base/Object.h"
#include "game/core/attributes/AttributeSet.h"
#include "game/core/attributes/IData.h"

namespace game {

// An attribute container authored as a data asset: items, levels, quests, characters, upgrades, sounds.
class AttributableAsset : public engine::Object, public AttributeSet {
protected:
    AttributableAsset() = default;
};

class AttributableAssetData : public AttributableAsset, public IData {
protected:
    AttributableAssetData() = default;
};

}  // namespace game
