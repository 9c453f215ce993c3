// The authored data records compare by class, as the attributes and tags do: a record equals any record of its own
// class (or derived), whatever it holds, and none of another, and every record of a class hashes that class's name.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "game/combat/devices/Characters.h"
#include "game/core/attributes/NumberAttributes.h"
#include "game/core/attributes/Tags.h"
#include "game/progression/economy/Upgrades.h"
#include "game/progression/items/Item.h"
#include "game/progression/quests/Quest.h"

namespace {

template <class Record>
class DataRecords : public ::testing::Test {};

struct Names {
    template <class Record>
    static std::string GetName(int) {
        if constexpr (std::is_same_v<Record, game::CharacterData>) return "CharacterData";
        if constexpr (std::is_same_v<Record, game::ItemData>) return "ItemData";
        if constexpr (std::is_same_v<Record, game::UpgradeData>) return "UpgradeData";
        return "QuestData";
    }
};

using Records = ::testing::Types<game::CharacterData, game::ItemData, game::UpgradeData, game::QuestData>;
TYPED_TEST_SUITE(DataRecords, Records, Names);

TYPED_TEST(DataRecords, EqualEveryRecordOfTheirClassWhateverItHoldsAndHashTheClassName) {
    TypeParam empty, filled;
    filled.template AddAttribute<game::ParametersTag, game::HealthAttribute>(
        std::make_shared<game::ParametersTag>(), std::make_shared<game::HealthAttribute>(5.0f, 0.0f, 10.0f));
    EXPECT_TRUE(empty.Equals(filled));
    EXPECT_TRUE(filled.Equals(empty));
    const std::string name = Names::GetName<TypeParam>(0);
    EXPECT_EQ(empty.Hash(), std::hash<std::string_view>{}(name));
    EXPECT_EQ(filled.Hash(), empty.Hash());

    // A record of another class is not equal.
    game::CharacterData character;
    game::ItemData item;
    const game::IData& other = std::is_same_v<TypeParam, game::ItemData> ? static_cast<const game::IData&>(character)
                                                                         : static_cast<const game::IData&>(item);
    EXPECT_FALSE(empty.Equals(other));
}

}  // namespace
