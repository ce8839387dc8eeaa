/*
 * Drives a WanderingStick with fixed frames of a sixtieth of a second and checks how its drag
 * strays from the wanted direction. A helper reseeds the random source and returns one angle per
 * frame, and the first two tests judge that series by its extremes, its mean, its frame-to-frame
 * change and its repeatability. The last test steers the stick directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/WanderingStick.h"
#include "platform/Random.h"

namespace korvex {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The stick's angle off +x, radians, over a minute of dragging straight along +x.
std::vector<float> MinuteOfDragging(uint64_t seed) {
    // Seeding comes before the stick is built, so the run repeats whether the draws happen in its
    // construction or in Drag.
    Random::Seed(seed);
    WanderingStick stick;
    std::vector<float> angles;
    for (int frame = 0; frame < 3600; ++frame) {
        const glm::vec2 drag = stick.Drag({1.0f, 0.0f}, kFrame);
        EXPECT_LE(glm::length(drag), 1.0001f);
        angles.push_back(std::atan2(drag.y, drag.x));
    }
    return angles;
}

TEST(WanderingStick, StraysOffTheWayToBothSidesNeverBackwardsAndKeepsItsCourseOnAverage) {
    const std::vector<float> angles = MinuteOfDragging(1);
    // The first 60 angles, one second of dragging, are left out of the extremes, while the mean
    // below takes all 3600.
    const auto [low, high] = std::minmax_element(angles.begin() + 60, angles.end());
    EXPECT_LT(*low, -0.3f) << "never strayed to the right";
    EXPECT_GT(*high, 0.3f) << "never strayed to the left";
    const WanderingStick tuning;
    EXPECT_GE(*low, -tuning.maxStrayRadians - 1e-3f);
    EXPECT_LE(*high, tuning.maxStrayRadians + 1e-3f);
    float sum = 0.0f;
    for (float angle : angles) sum += angle;
    EXPECT_LT(std::abs(sum / angles.size()), 0.25f) << "the strays lean to one side";
    // A finger, not a jitter: one frame turns the stick by little.
    for (size_t i = 61; i < angles.size(); ++i) ASSERT_LT(std::abs(angles[i] - angles[i - 1]), 0.1f) << "frame " << i;
}

TEST(WanderingStick, TheSameSeedDragsTheSameAndAnotherSeedOtherwise) {
    EXPECT_EQ(MinuteOfDragging(7), MinuteOfDragging(7));
    EXPECT_NE(MinuteOfDragging(7), MinuteOfDragging(8));
}

TEST(WanderingStick, ALiftedFingerCentresTheStickAndASmallStrayShareAimsClose) {
    Random::Seed(2);
    WanderingStick stick;
    for (int frame = 0; frame < 600; ++frame) stick.Drag({0.0f, 1.0f}, kFrame, 0.0f);
    const glm::vec2 careful = stick.Drag({0.0f, 1.0f}, kFrame, 0.0f);
    EXPECT_NEAR(careful.x, 0.0f, 1e-3f) << "a stray share of 0 aims straight";
    EXPECT_NEAR(careful.y, 1.0f, 1e-3f);
    stick.Lift();
    EXPECT_LT(glm::length(stick.Drag({0.0f, 0.0f}, kFrame)), 1e-6f);
}

}  // namespace
}  // namespace korvex
