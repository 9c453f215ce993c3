/*
 * Checks the helpers that replace white space, build and shuffle index arrays and pick random
 * points in a box. The random helpers come in two forms: one draws from the current world's seeded
 * generator, so a TestWorld must be alive when it is called, and the other draws from a generator
 * passed in. Equal seeds must give equal results in both forms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "game/core/app/ExtensionMethods.h"
#include "support/TestWorld.h"

namespace {

namespace X = game::ExtensionMethods;
using testing_support::TestWorld;

TEST(ExtensionMethods, ReplaceSpaceReplacesEachRunOfWhitespaceOnce) {
    // UTF-8 encodings.
    const std::string NoBreak = "\xC2\xA0", NextLine = "\xC2\x85", EAcute = "\xC3\xA9", Ogham = "\xE1\x9A\x80",
                      Em = "\xE2\x80\x83", Hair = "\xE2\x80\x8A", ZeroWidth = "\xE2\x80\x8B",
                      LineSeparator = "\xE2\x80\xA8", ParagraphSeparator = "\xE2\x80\xA9",
                      NarrowNoBreak = "\xE2\x80\xAF", MathsSpace = "\xE2\x81\x9F", WordJoiner = "\xE2\x81\xA0",
                      Ideographic = "\xE3\x80\x80";
    struct Case {
        std::string input, replacement, expected;
    };
    // Runs at either end are replaced, not trimmed, and \r\n counts as one run. An empty
    // replacement deletes the run. The lone \xC2 at the very end could begin a two-byte space, but
    // with no byte after it, it must stay.
    const Case cases[] = {
        {"a\t  b", "_", "a_b"},
        {"  lead and trail \n", "-", "-lead-and-trail-"},
        {"line\r\nfeed\vand\fform", "", "linefeedandform"},
        {"none", "_", "none"},
        {"", "_", ""},
        {"a b", "<>", "a<>b"},
        // Unicode's spaces are white space too, and a run of several kinds, ASCII among them, is still one run.
        {"no" + NoBreak + "break", "_", "no_break"},
        {"wide" + Ideographic + Em + " \t" + Hair + "run", "_", "wide_run"},
        {"next" + NextLine + "line" + LineSeparator + "para" + ParagraphSeparator, "_", "next_line_para_"},
        {Ogham + "ogham" + NarrowNoBreak + "narrow" + MathsSpace + "maths", "-", "-ogham-narrow-maths"},
        // Other characters stay, multi-byte ones whole: a zero-width space, a word joiner, an accent, a lone byte.
        {"zero" + ZeroWidth + "joined" + WordJoiner + "caf" + EAcute + "\xC2", "_",
         "zero" + ZeroWidth + "joined" + WordJoiner + "caf" + EAcute + "\xC2"},
    };
    for (const Case& c : cases) EXPECT_EQ(X::ReplaceSpace(c.input, c.replacement), c.expected) << c.input;
}

TEST(ExtensionMethods, NumberArraysHoldEachIndexOnce) {
    EXPECT_TRUE(X::GenerateNumsArray(0).empty());
    EXPECT_TRUE(X::GenerateNumsArray(-3).empty());
    EXPECT_EQ(X::GenerateNumsArray(4), (std::vector<int>{0, 1, 2, 3}));

    // The plain arrays above need no world, but the shuffled ones draw from this one.
    TestWorld t;
    EXPECT_TRUE(X::GenerateShuffledNumsArray(0).empty());
    EXPECT_EQ(X::GenerateShuffledNumsArray(1), std::vector<int>{0});
    std::vector<int> shuffled = X::GenerateShuffledNumsArray(20);
    // A fair shuffle of 20 keeps the original order once in 20 factorial. Sorting then shows that
    // no index was lost or doubled.
    EXPECT_NE(shuffled, X::GenerateNumsArray(20));
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, X::GenerateNumsArray(20));
}

TEST(ExtensionMethods, ShufflingDrawsFromTheWorldsSeededRandom) {
    std::vector<int> fromWorld, again, otherSeed;
    {
        // Each world lives in its own block, so it is gone before the next one is made.
        TestWorld t(7);
        fromWorld = X::GenerateShuffledNumsArray(30);
    }
    {
        TestWorld t(7);
        again = X::GenerateNumsArray(30);
        // Shuffling an ordered array in place must use the same draws as generating a shuffled
        // one, so the two results match.
        X::Shuffle(again);
    }
    {
        TestWorld t(8);
        otherSeed = X::GenerateShuffledNumsArray(30);
    }
    engine::Random seven(7);
    EXPECT_EQ(fromWorld, again);
    // No world is alive here, so this form depends on the passed generator alone. The match also
    // shows that the world's generator had made no draws before the shuffle.
    EXPECT_EQ(fromWorld, X::GenerateShuffledNumsArray(30, seven));
    EXPECT_NE(fromWorld, otherSeed);
}

TEST(ExtensionMethods, ARandomPointLiesInTheBoxSizeAroundTheOriginNotAroundTheCentre) {
    TestWorld t(3);
    // The points must lie within 1, 2 and 3 of the origin on x, y and z. The centre is far away,
    // so adding it would put every point outside.
    const engine::Bounds box{{100, -50, 20}, {2, 4, 6}};
    const engine::Bounds aroundOrigin{{0, 0, 0}, box.size};
    // Starting from reversed extremes lets the first point set both corners.
    engine::Vector3 low(1e9f), high(-1e9f);
    for (int i = 0; i < 500; ++i) {
        const engine::Vector3 point = X::GetRandomPointInBounds(box);
        ASSERT_TRUE(aroundOrigin.Contains(point)) << point.x << " " << point.y << " " << point.z;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // The draws spread over the box on every axis.
    EXPECT_LT(low.z, -2.5f);
    // The half size on z is 3, so the draws must come within 0.5 of the face. With even draws
    // about one in twelve does, which 500 draws miss with almost no chance.
    EXPECT_GT(high.z, 2.5f);
    EXPECT_LT(low.x, -0.8f);
    EXPECT_GT(high.y, 1.6f);

    // A box without size gives the origin itself, even with its centre at 5.
    EXPECT_EQ(X::GetRandomPointInBounds(engine::Bounds{{5, 5, 5}, {0, 0, 0}}), engine::Vector3(0));
    engine::Random a(11), b(11);
    EXPECT_EQ(X::GetRandomPointInBounds(box, a), X::GetRandomPointInBounds(box, b));
}

}  // namespace
