#include "levels/Percent.h"

#include <cmath>

#include "levels/LevelManager.h"
#include "platform/ReferenceCheck.h"
#include "platform/ads/AdService.h"
#include "platform/ui/TextLabel.h"
#include "retention/DailyEventType.h"
#include "retention/DailyEventsController.h"
#include "zombies/ZombieManager.h"

namespace korvex {

void Percent::Update() {
    const ZombieManager* zombies = ZombieManager::instance;
    if (!zombies) return;
    const int percent = PercentKilled(zombies->KillCount(), zombies->totalZombies);
    if (percentText) percentText->SetText(PercentText(percent));
    // A level without zombies reads 0 and so never reports; one cleared in an earlier launch was
    // reported then.
    if (percent == kClearedPercent && !reported) {
        if (PercentKilled(zombies->RestoredKills(), zombies->totalZombies) == kClearedPercent)
            reported = true;
        else
            ReportClearedWorld();
    }
}

// Killing 5 of 8 is 62.5 and gives 62, while 7 of 8 is 87.5 and gives 88; an empty level returns
// before the division.
int Percent::PercentKilled(int kills, int total) {
    if (total <= 0) return 0;
    // lrint rounds to nearest with ties to even under the default rounding mode.
    return static_cast<int>(std::lrint(static_cast<double>(kills) / total * 100.0));
}

std::string Percent::PercentText(int percent) { return "%" + std::to_string(percent); }

void Percent::ReportClearedWorld() {
    reported = true;
    if (DailyEventsController::instance)
        DailyEventsController::instance->IncreaseDailyEventAmountDone(DailyEventType::ClearXWorlds);
    // The index counts from zero and the event from one: index 0, also used without a level
    // manager, is sent as "ClearMap:1".
    const int world = LevelManager::instance ? LevelManager::instance->CurrentLevelIndex() : 0;
    AdService::Instance().ReportDesignEvent("ClearMap:" + std::to_string(world + 1), 0.0f);
}

void Percent::RequiredReferences(ReferenceCheck& check) const {
    check.Require("percentText", percentText);
}

}  // namespace korvex
