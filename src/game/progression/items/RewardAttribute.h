#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/attributes/IAttribute.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class ItemParameters;

// What a quest grants: one registration of each listed token (a token listed twice is registered twice) and each
// listed amount of an item. It declares no equality: it equals only itself.
class RewardAttribute : public Attribute {
public:
    static void Describe(engine::Fields<RewardAttribute>& fields);

    std::vector<std::string>& TokensRewards() { return _tokensRewards; }
    std::vector<std::shared_ptr<ItemParameters>>& ItemsRewards() { return _itemsRewards; }

    // Takes new lists holding the other's elements (the same texts and item parameters) and raises OnChanged.
    void SetInstance(const IAttribute* attribute) override;
    // New lists holding the same elements; no event.
    std::shared_ptr<IAttribute> CopyInstance() override;

private:
    std::vector<std::string> _tokensRewards;
    std::vector<std::shared_ptr<ItemParameters>> _itemsRewards;
};

}  // namespace game
