#pragma once

#include "engine/content/DataAsset.h"
#include "game/core/attributes/AttributeSet.h"
#include "game/core/attributes/IData.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// An attribute container authored as a data asset: items, levels, quests, characters, upgrades, sounds.
class AttributableAsset : public engine::DataAsset, public AttributeSet {
public:
    static void Describe(engine::Fields<AttributableAsset>& fields);

protected:
    AttributableAsset() = default;
};

class AttributableAssetData : public AttributableAsset, public IData {
protected:
    AttributableAssetData() = default;
};

}  // namespace game
