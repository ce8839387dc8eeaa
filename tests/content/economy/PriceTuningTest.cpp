// Prices step gently enough that something is always worth saving for within a few minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/economy/EconomyTuning.h"
#include "content/economy/IncomeTuning.h"

namespace korvex::test {
namespace {

// Takes the maximum over the worlds, so the limit holds even if the last world is not the richest.
// With no worlds it returns 0, and any positive price would then fail.
float RichestWorldIncome() {
    float best = 0.0f;
    for (int world = 0; world < IncomeTuning::kWorlds; ++world)
        best = std::max(best, IncomeTuning::KillIncomePerMinute(world));
    return best;
}

TEST(PriceTuning, NoPriceAsksMoreThanTheLongestSavingOfTheRichestWorld) {
    const float most = RichestWorldIncome() * IncomeTuning::kLongestSavingMinutes;
    using namespace EconomyTuning;
    const std::vector<int> unlocks = {kGunPrice, kRocketLauncherPrice, kMotorbikePrice, kFlyingCarPrice};
    for (int price : unlocks) EXPECT_LE(price, most) << "an unlock";
    // A new price list must be added here to be checked. A failure names a list by its place in
    // this order, counted from 0, so "price list 8" is kCarCapacityPrices.
    const std::vector<const std::vector<int>*> lists = {
        &kSawQuantityPrices, &kSawQualityPrices,   &kGunFireRatePrices,   &kGunDamagePrices,
        &kRocketDamagePrices, &kRocketBlastPrices, &kFuelAmountPrices,    &kFuelRefillPrices,
        &kCarCapacityPrices,  &kBikeCapacityPrices, &kFlyingCapacityPrices, &kCarSpeedPrices,
        &kBikeSpeedPrices,    &kFlyingSpeedPrices};
    for (size_t i = 0; i < lists.size(); ++i)
        for (int price : *lists[i]) EXPECT_LE(price, most) << "price list " << i;
}

TEST(PriceTuning, TheGunIsWithinAShortSavingOfTheFirstWorld) {
    // World indexes start at 0, so only the first world's income counts here; raising a later
    // world's income cannot make this pass.
    EXPECT_LE(EconomyTuning::kGunPrice, IncomeTuning::KillIncomePerMinute(0) * IncomeTuning::kFirstSavingMinutes);
}

}  // namespace
}  // namespace korvex::test
