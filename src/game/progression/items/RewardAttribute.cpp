/*
 * Copies token and item rewards between attributes, either into an existing one or into a new one.
 */
#include "game/progression/items/RewardAttribute.h"

#include "engine/content/Fields.h"
#include "game/progression/items/Item.h"

namespace game {

void RewardAttribute::Describe(engine::Fields<RewardAttribute>& fields) {
    fields.Field("_tokensRewards", &RewardAttribute::_tokensRewards);
    fields.Field("_itemsRewards", &RewardAttribute::_itemsRewards);
}

void RewardAttribute::SetInstance(const IAttribute* attribute) {
    const auto* other = dynamic_cast<const RewardAttribute*>(attribute);
    // An attribute of another type, or null, changes nothing and raises nothing.
    if (!other) return;
    _tokensRewards = other->_tokensRewards;
    _itemsRewards = other->_itemsRewards;
    // Raised after both fields are set, so subscribers see the complete reward.
    OnChanged().Raise(*this);
}

std::shared_ptr<IAttribute> RewardAttribute::CopyInstance() {
    auto copy = std::make_shared<RewardAttribute>();
    // Set directly instead of through SetInstance, so no event is raised.
    copy->_tokensRewards = _tokensRewards;
    copy->_itemsRewards = _itemsRewards;
    return copy;
}

}  // namespace game
