/*
 * Gives the shop's buttons one shared way to pay, to name worlds and vehicles in analytics, and to
 * pass on upgrade and video-offer notices. The functions keep no state of their own and look up
 * the game's singletons at each call, with a default or no action when a manager is absent.
 */
#include "economy/ShopContext.h"

#include "economy/SaveKeys.h"
#include "levels/LevelManager.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"
#include "retention/DailyEventsController.h"
#include "retention/InterstitialManager.h"

namespace korvex::ShopContext {

int OneBasedWorld() { return (LevelManager::instance ? LevelManager::instance->CurrentLevelIndex() : 0) + 1; }

// These names are also saved as the equipped vehicle, so they must stay equal to the
// kVehicleEquipped texts in SaveKeys.h.
const char* VehicleTypeName(KorvexController::VehicleType type) {
    switch (type) {
        case KorvexController::VehicleType::Motorbike:
            return "Motorbike";
        case KorvexController::VehicleType::Flying:
            return "Flying";
        case KorvexController::VehicleType::Car:
            break;
    }
    return "Car";
}

const char* EquippedVehicleName() {
    return KorvexController::instance ? VehicleTypeName(KorvexController::instance->currentVehicleType) : "Car";
}

void PayFromBank(IntScriptableData& bank, int price) {
    // Nothing here checks that the bank covers the price; callers do that first. The subtraction
    // comes before the save and the reports, which both read the new balance: 700 less a price of
    // 500 saves and reports 200.
    bank.Add(-price);
    KeyValueStore::Instance().SetInt(SaveKeys::kCashInBank, bank.Value());
    // Price and the bank left, so the pacing between purchases can be read off the analytics.
    const std::string world = std::to_string(OneBasedWorld());
    AdService::Instance().ReportDesignEvent("Purchase:" + world, static_cast<float>(price));
    AdService::Instance().ReportDesignEvent("Bank:" + world, static_cast<float>(bank.Value()));
}

void CountUpgradeBought() {
    if (DailyEventsController::instance)
        DailyEventsController::instance->IncreaseDailyEventAmountDone(DailyEventType::BuyXUpgrades);
}

void SuggestVideo(const std::string& placement) {
    if (InterstitialManager::instance) InterstitialManager::instance->ShowSuggestedRV(placement);
}

}  // namespace korvex::ShopContext
