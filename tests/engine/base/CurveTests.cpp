/*
 * Pins down how Curve evaluates: Hermite segments between keys, clamping or looping outside them,
 * and held steps. A Keyframe lists time, value, arriving slope and leaving slope, and the results
 * of Evaluate are compared with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/base/Curve.h"

namespace {

using engine::Curve;
using engine::CurveWrap;
using engine::Keyframe;

TEST(Curve, EvaluatesHermiteSegmentsBetweenItsKeys) {
    const Curve linear = Curve::Linear(0, 0, 2, 10);
    // Flat at both ends, so it follows 3t^2 - 2t^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    const Curve smooth = Curve::EaseInOut(0, 0, 1, 1);
    // Slope 2 leaving 0 and arriving at 1: overshoots the chord early on, like an authored bump.
    const Curve steep({Keyframe{0, 0, 0, 2}, Keyframe{1, 1, 2, 0}});
    struct Case {
        const Curve* curve;
        float time;
        float expected;
    } cases[] = {
        {&linear, 0, 0},       {&linear, 0.5f, 2.5f},
        {&linear, 2, 10},      {&smooth, 0.25f, 0.15625f},
        {&smooth, 0.5f, 0.5f}, {&smooth, 0.75f, 0.84375f},
        {&steep, 0.5f, 0.5f},  {&steep, 0.25f, 0.15625f + 2 * 0.140625f - 2 * 0.046875f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "at " << c.time;
}

TEST(Curve, ClampsOrRepeatsOutsideItsKeys) {
    Curve curve = Curve::Linear(1, 0, 3, 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(-5), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(10), 4);
    curve.SetWrap(CurveWrap::Loop, CurveWrap::Loop);
    EXPECT_NEAR(curve.Evaluate(3.5f), 1, 1e-5f);  // 1.5 into the loop
    EXPECT_NEAR(curve.Evaluate(6.5f), 3, 1e-5f);  // two loops on
    // Times wrap by the span of 2 between the keys: 0.5 becomes 2.5, where the line of slope 2
    // gives 3.
    EXPECT_NEAR(curve.Evaluate(0.5f), 3, 1e-5f);  // before the first key, from the end backwards
}

TEST(Curve, HoldsStepsAndPutsAuthoredKeysInOrder) {
    // An infinite slope marks a step: the earlier key's value holds right up to the next key's
    // time, where the new value applies.
    const float step = std::numeric_limits<float>::infinity();
    const Curve stepped({Keyframe{1, 5, step, step}, Keyframe{0, 2, step, step}});
    EXPECT_FLOAT_EQ(stepped.Evaluate(0.99f), 2);
    EXPECT_FLOAT_EQ(stepped.Evaluate(1), 5);
    EXPECT_FLOAT_EQ(stepped.StartTime(), 0);

    EXPECT_FLOAT_EQ(Curve().Evaluate(3), 0);
    EXPECT_FLOAT_EQ(Curve::Constant(0.7f).Evaluate(-100), 0.7f);

    Curve added;
    added.AddKey({2, 1, 0, 0});
    added.AddKey({0, 0, 0, 0});
    // Falls on the time of the first key added, so it replaces that key instead of making a third.
    added.AddKey({2, 3, 0, 0});
    ASSERT_EQ(added.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(added.Keys().back().value, 3);
}

}  // namespace
