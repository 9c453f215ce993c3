#pragma once

#include "game/core/attributes/AttributeSet.h"
#include "game/core/attributes/IData.h"

#if __has_include("engine/content/DataAsset.h")
#include "engine/content/DataAsset.h"
namespace game {
using AttributableAssetBase = engine::DataAsset;
}
#else
#include "engine/base/Object.h"
namespace game {
using AttributableAssetBase = engine::Object;
}
#endif

namespace engine {
template <class T>
class Fields;
}

namespace game {

// An attribute container authored as a data asset: items, levels, quests, characters, upgrades, sounds.
class AttributableAsset : public AttributableAssetBase, public AttributeSet {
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
