/*
 * Compares easing curves with values worked out by hand, and checks the two ends of the curves
 * separately. The table feeds one parameterised test, where each row gives a curve, a time and the
 * expected result. The end check walks the enum itself, so it also reaches curves that have no row
 * in the table.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Easing.h"

namespace korvex {
namespace {

constexpr float kTolerance = 1e-4f;
constexpr float kPi = 3.14159265358979f;

struct EasingCase {
    Ease ease;
    float t;
    float expected;
};

class Easings : public ::testing::TestWithParam<EasingCase> {};

TEST_P(Easings, MatchTheirFormulas) {
    const EasingCase& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, kTolerance);
}

// Expected values are written as formulas to show their origin: OutCubic at 0.25 is 1 - 0.75^3 = 1
// - 0.421875 = 0.578125. InBounce at 0.75 mirrors OutBounce at 0.25, and InBack at 0.5 is about
// -0.088, below zero.
INSTANTIATE_TEST_SUITE_P(
    Table, Easings,
    ::testing::Values(
        EasingCase{Ease::Linear, 0.25f, 0.25f}, EasingCase{Ease::InQuad, 0.5f, 0.25f},
        EasingCase{Ease::OutQuad, 0.25f, 1.0f - 0.75f * 0.75f},
        EasingCase{Ease::InOutQuad, 0.25f, 2.0f * 0.25f * 0.25f},
        EasingCase{Ease::InOutSine, 0.25f, (1.0f - std::cos(kPi * 0.25f)) / 2.0f},
        EasingCase{Ease::InOutSine, 0.5f, 0.5f}, EasingCase{Ease::OutSine, 0.5f, std::sin(kPi / 4.0f)},
        EasingCase{Ease::InCubic, 0.5f, 0.125f}, EasingCase{Ease::OutCubic, 0.25f, 1.0f - 0.421875f},
        EasingCase{Ease::InQuart, 0.5f, 0.0625f}, EasingCase{Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
        EasingCase{Ease::InExpo, 0.5f, 1.0f / 32.0f},
        EasingCase{Ease::InBack, 0.5f, 2.70158f * 0.125f - 1.70158f * 0.25f},
        EasingCase{Ease::OutBounce, 0.25f, 7.5625f * 0.0625f},
        EasingCase{Ease::InBounce, 0.75f, 1.0f - 7.5625f * 0.0625f}));

TEST(EasingEnds, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enumerators being consecutive from Linear to InOutBounce; a curve added after
    // InOutBounce would not be visited.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.0f), 0.0f, kTolerance) << "ease " << i;
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f), 1.0f, kTolerance) << "ease " << i;
    }
}

}  // namespace
}  // namespace korvex
