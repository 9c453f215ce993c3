/*
 * Checks how a layer table turns authored names into layer numbers, colliding pairs and cast
 * masks, and how a mask holds its bits. The first test passes name lists through Describe and then
 * Resolve, so it covers the path authored data takes. The second uses a table built in code with
 * nothing authored.
 */
#include <gtest/gtest.h>

#include "engine/physics/Layers.h"

namespace {

using engine::LayerMask;
using engine::LayerTable;

// Stands in for the content layer's field lists: fills the authored fields by name.
struct AuthoredTable {
    std::vector<std::string> names;
    std::map<std::string, std::vector<std::string>> ignore;
    std::vector<std::string> outsideCasts;

    template <class T>
    struct Filler {
        AuthoredTable& from;
        T& into;
        template <class V>
        void Field(const std::string& name, V T::* member) {
            // The type test is made at compile time because each assignment only compiles for a
            // matching member type. Two fields share the string list type, so the name picks
            // between them; a field with another name is left as it was.
            if constexpr (std::is_same_v<V, std::vector<std::string>>) {
                if (name == "names") into.*member = from.names;
                if (name == "outsideCasts") into.*member = from.outsideCasts;
            } else if constexpr (std::is_same_v<V, std::map<std::string, std::vector<std::string>>>) {
                if (name == "ignore") into.*member = from.ignore;
            }
        }
    };
    LayerTable Read() {
        LayerTable table;
        Filler<LayerTable> filler{*this, table};
        LayerTable::Describe(filler);
        // Describe only copies the names in; the lookups below are made on the resolved table.
        table.Resolve();
        return table;
    }
};

TEST(Layers, TheAuthoredTableNamesLayersIgnoresPairsBothWaysAndSetsTheCastDefault) {
    AuthoredTable authored;
    // The position in the list is the layer number, so the empty entries keep Player at 8, Enemy
    // at 9 and Shots at 10.
    authored.names = {"Default", "", "NoCasts", "", "", "", "", "", "Player", "Enemy", "Shots"};
    // Written under Shots alone, yet 8 against 10 must fail in both orders, and Shots also ignores
    // itself.
    authored.ignore = {{"Shots", {"Shots", "Player"}}};
    authored.outsideCasts = {"NoCasts", "Shots"};
    const LayerTable table = authored.Read();
    EXPECT_EQ(table.Find("Enemy"), 9);
    EXPECT_EQ(table.Find("missing"), -1);
    EXPECT_EQ(table.Name(8), "Player");
    EXPECT_FALSE(table.Collides(10, 10));
    EXPECT_FALSE(table.Collides(8, 10));
    EXPECT_FALSE(table.Collides(10, 8));
    EXPECT_TRUE(table.Collides(9, 10));
    EXPECT_EQ(table.CollisionMask(10), ~(LayerMask::Of(8) | LayerMask::Of(10)));
    EXPECT_EQ(table.DefaultCastMask(), ~(LayerMask::Of(2) | LayerMask::Of(10)));
    EXPECT_EQ(table.MaskOf({"Player", "Enemy"}).bits, (1u << 8) | (1u << 9));

    // No layer is called Ghosts, so reading the table must throw instead of dropping the pair.
    authored.ignore = {{"Shots", {"Ghosts"}}};
    EXPECT_THROW(authored.Read(), std::invalid_argument);
}

TEST(Layers, MasksHoldOneBitPerLayerAndTheDefaultTableLeavesOneLayerOutOfCasts) {
    EXPECT_TRUE(LayerMask::Of(31).Contains(31));
    // Layers run from 0 to 31; a number outside that range is in no mask, not even in All.
    EXPECT_FALSE(LayerMask::Of(32).Contains(32));
    EXPECT_FALSE(LayerMask::All().Contains(-1));
    const LayerTable table;
    EXPECT_FALSE(table.DefaultCastMask().Contains(LayerTable::NoCastsLayer));
    EXPECT_TRUE(table.DefaultCastMask().Contains(0));
    EXPECT_TRUE(table.Collides(0, 31));
}

}  // namespace
