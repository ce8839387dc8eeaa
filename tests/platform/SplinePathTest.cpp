/*
 * Checks that a spline path covers its length evenly as the fraction goes from 0 to 1, on a
 * straight line and on a bend.
 */
#include <gtest/gtest.h>

#include "platform/spline/SplinePath.h"

namespace korvex {
namespace {

TEST(SplinePath, RunsFromTheFirstPointToTheLastAtAnEvenPaceByArcLength) {
    const SplinePath straight({{0, 0, 0}, {0, 0, 50}, {0, 0, 100}});
    EXPECT_NEAR(straight.Length(), 100.0f, 0.5f);
    for (const float fraction : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f})
        EXPECT_NEAR(straight.Evaluate(fraction).z, 100.0f * fraction, 0.6f) << fraction;
    EXPECT_EQ(straight.Evaluate(-1.0f), glm::vec3(0.0f)) << "fractions are clamped";
    EXPECT_NEAR(straight.Evaluate(2.0f).z, 100.0f, 1e-3f);
    EXPECT_NEAR(straight.Tangent(0.5f).z, 1.0f, 1e-4f);

    const SplinePath bend({{0, 0, 0}, {10, 0, 10}, {20, 0, 0}});
    // Each straight leg is about 14.14 long, 28.28 together, so a curve through all three points
    // clears 28.
    EXPECT_GT(bend.Length(), 28.0f) << "longer than the chord";
    // The bend is symmetric, so half its length lies at the middle point.
    EXPECT_NEAR(bend.Evaluate(0.5f).x, 10.0f, 0.1f);
    EXPECT_NEAR(bend.Evaluate(1.0f).x, 20.0f, 1e-3f);
}

}  // namespace
}  // namespace korvex
