// No single reward outweighs about ten minutes of the world's kill income, in any world.
#include <gtest/gtest.h>

#include "content/economy/EconomyTuning.h"
#include "content/economy/IncomeTuning.h"
#include "content/hud/DailyEventsTuning.h"

namespace korvex::test {
namespace {

TEST(WindfallTuning, NoRewardPaysMoreThanTenMinutesOfTheCurrentWorldsKillIncome) {
    for (int world = 0; world < IncomeTuning::kWorlds; ++world) {
        SCOPED_TRACE(testing::Message() << "world " << world + 1);
        const int cap = IncomeTuning::WindfallCap(world);
        EXPECT_GT(IncomeTuning::KillIncomePerMinute(world), 0.0f);
        EXPECT_LE(IncomeTuning::InstantCash(world), cap) << "the instant-cash pickup";
        EXPECT_GT(IncomeTuning::InstantCash(world), 0) << "the pickup still pays";
        // Missions count from the second world on.
        if (world < 1) continue;
        for (const DailyEventsTuning::Mission& mission : DailyEventsTuning::kMissions)
            EXPECT_LE(mission.rewardAmount, cap) << mission.name;
    }
}

TEST(WindfallTuning, AWorldOutsideTheListTakesTheNearestWorldsIncome) {
    EXPECT_EQ(IncomeTuning::WindfallCap(IncomeTuning::kWorlds + 5), IncomeTuning::WindfallCap(IncomeTuning::kWorlds - 1));
    EXPECT_EQ(IncomeTuning::WindfallCap(-3), IncomeTuning::WindfallCap(0));
}

}  // namespace
}  // namespace korvex::test
