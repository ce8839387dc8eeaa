#include <gtest/gtest.h>

#include "app/AutopilotFuel.h"

namespace korvex::test {
namespace {

constexpr float kBurn = 0.001f;  // tank share per metre of the drives below

/// Drives `metres` along x from `fuel`'s last place in one-metre steps, burning kBurn a metre.
float Drive(AutopilotFuel& fuel, float& x, float tank, float metres) {
    for (float driven = 0.0f; driven < metres; driven += 1.0f) {
        x += 1.0f;
        tank -= kBurn;
        fuel.Observe({x, 0.0f, 0.0f}, tank, false);
    }
    return tank;
}

TEST(AutopilotFuel, TheBurnPerMetreIsLearntFromTheGaugeAndARefillIsNotTakenForDriving) {
    AutopilotFuel fuel;
    float x = 0.0f;
    fuel.Observe({x, 0.0f, 0.0f}, 1.0f, false);
    EXPECT_FALSE(fuel.BurnPerMetre()) << "nothing is known before a reading";
    EXPECT_FLOAT_EQ(fuel.LeaveAt(0.3f, 0.002f, 100.0f), 0.3f + 0.2f) << "the fallback margin before then";
    EXPECT_FALSE(fuel.BeyondReach(0.97f, 0.3f, 1.0e6f));

    float tank = Drive(fuel, x, 1.0f, 200.0f);
    ASSERT_TRUE(fuel.BurnPerMetre());
    EXPECT_NEAR(*fuel.BurnPerMetre(), kBurn, 1.0e-5f);
    // Standing in a depot, then a jump of the gauge: no reading mixes them with driving.
    fuel.Observe({x, 0.0f, 0.0f}, 0.5f, true);
    fuel.Observe({x + 500.0f, 0.0f, 0.0f}, 0.9f, false);
    x += 500.0f;
    tank = Drive(fuel, x, 0.9f, 100.0f);
    EXPECT_NEAR(*fuel.BurnPerMetre(), kBurn, 1.0e-5f);
    EXPECT_GT(tank, 0.0f);

    // The way back is planned on the learnt burn with its safety margin.
    EXPECT_NEAR(fuel.LeaveAt(0.3f, 0.5f, 100.0f), 0.3f + kBurn * fuel.wayBackSafety * 100.0f, 1.0e-4f);
}

TEST(AutopilotFuel, ACrowdBeyondWhatAFullTankBringsBackFromIsOutOfReach) {
    AutopilotFuel fuel;
    float x = 0.0f;
    fuel.Observe({x, 0.0f, 0.0f}, 1.0f, false);
    Drive(fuel, x, 1.0f, 100.0f);
    const float reach = (0.97f - 0.3f) / (kBurn * (1.0f + fuel.wayBackSafety));  // about 268 m
    struct Case {
        float fromDepot;
        bool beyond;
    };
    for (const Case c : {Case{50.0f, false}, Case{reach - 5.0f, false}, Case{reach + 5.0f, true}, Case{2000.0f, true}})
        EXPECT_EQ(fuel.BeyondReach(0.97f, 0.3f, c.fromDepot), c.beyond) << c.fromDepot << " m from the depot";
}

}  // namespace
}  // namespace korvex::test
