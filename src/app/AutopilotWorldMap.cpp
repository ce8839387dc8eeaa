#include "app/AutopilotWorldMap.h"

#include <algorithm>

#include "app/DriverPress.h"
#include "content/GameCells.h"
#include "levels/LevelManager.h"
#include "levels/LevelMapController.h"
#include "levels/LevelsInMap.h"
#include "levels/RematchRounds.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"
#include "vehicle/PlayerTopDownDrivingController.h"
#include "zombies/RematchRound.h"
#include "zombies/ZombieManager.h"

namespace korvex {

namespace {
constexpr double kSearchInterval = 1.0;  // real seconds between searches of a scene without a map
constexpr float kWheelNotch = 1.0f;
}  // namespace

bool AutopilotWorldMap::Find() {
    if (panel && map && mapButton && closeButton) return true;
    if (Time::UnscaledTimeSinceStart() < nextSearchAt) return false;
    nextSearchAt = Time::UnscaledTimeSinceStart() + kSearchInterval;
    islands.clear();
    for (GameObject* object : Engine::Get().Objects()) {
        if (LevelsInMap* found = object->GetComponent<LevelsInMap>()) {
            map = Ref<LevelsInMap>(found);
            panel = Ref<GameObject>(object);
            for (LevelMapController* island : found->levelsInMap) islands.emplace_back(island);
        }
        const std::string& name = object->Name();
        if (name == "Sharper Saws") sawPowerButton = Ref<UiButton>(object->GetComponent<UiButton>());
        if (name == "Map Button") mapButton = Ref<UiButton>(object->GetComponent<UiButton>());
        if (name == "Close" && object->transform.Parent() && object->transform.Parent()->gameObject().Name() == "Title Bar")
            closeButton = Ref<UiButton>(object->GetComponent<UiButton>());
    }
    return panel && map && mapButton && closeButton;
}

bool AutopilotWorldMap::Read() {
    readFor += Time::UnscaledDeltaTime();
    if (readFor < reactionSeconds) return false;
    readFor = 0.0f;
    return true;
}

int AutopilotWorldMap::Destination(const LevelManager& manager) const {
    const int current = manager.CurrentLevelIndex();
    const RematchRounds* rounds = RematchRounds::instance;
    if (!rounds || !rounds->Open()) return std::max(manager.LatestPlayableWorld(), current);
    // In the end game the round in play is done once its boss is beaten (or the world was loaded
    // before the end game opened); then the world with the lowest round comes next, the nearest
    // after this one first.
    const ZombieManager* zombies = ZombieManager::instance;
    const bool done = !zombies || !zombies->IsRematch() || RematchRound::Saved(current) > zombies->rematchRound;
    if (!done) return current;
    const int worlds = static_cast<int>(islands.size());
    int best = current, bestRound = 0;
    for (int step = 1; step < worlds; ++step) {
        const int world = (current + step) % worlds;
        const int round = rounds->RoundOf(world);
        if (best == current || round < bestRound) best = world, bestRound = round;
    }
    return best;
}

bool AutopilotWorldMap::Step() {
    LevelManager* manager = LevelManager::instance;
    if (!manager || !Find()) return false;
    const int newest = Destination(*manager);
    const int current = manager->CurrentLevelIndex();
    if (panel->ActiveInHierarchy()) return StepOnMap(newest, current);

    // Only a free player goes to the map: not on a stopped run's screen, not during a world change.
    const PlayerTopDownDrivingController* driving = PlayerTopDownDrivingController::instance;
    const bool free = driving && driving->canWalk && !GameCells::Get().loadingLevel.Value();
    if (newest == current || !free) {
        readFor = 0.0f;
        return false;
    }
    if (!Read() || !Reachable(*mapButton)) return false;
    DriverPress(*mapButton);
    return true;
}

bool AutopilotWorldMap::StepOnMap(int newest, int current) {
    // The new island pops in at the end of the presentation: a player watches it.
    if (map->presenting || GameCells::Get().levelJustUnlocked.Value() || !Read()) return true;
    // Sharper saws first, while the bank holds their price: the rounds ahead are tougher.
    if (sawPowerButton && Reachable(*sawPowerButton)) {
        DriverPress(*sawPowerButton);
        return true;
    }
    LevelMapController* island = newest >= 0 && newest < static_cast<int>(islands.size())
                                     ? islands[static_cast<size_t>(newest)].Get()
                                     : nullptr;
    if (newest == current || !island || !island->IsUnlocked() || !island->islandButton) {
        DriverPress(*closeButton);
        return true;
    }
    TapOrScrollTo(*island->islandButton);
    return true;
}

bool AutopilotWorldMap::Reachable(UiButton& button) {
    const UiRect* rect = button.gameObject().GetComponent<UiRect>();
    return rect && button.Interactable() && UiSystem::Get().HitTest(rect->ScreenPosition()).button == &button;
}

bool AutopilotWorldMap::TapOrScrollTo(UiButton& button) {
    if (Reachable(button)) {
        DriverPress(button);
        return true;
    }
    const UiRect* rect = button.gameObject().GetComponent<UiRect>();
    if (!rect) return false;
    const glm::vec2 middle = rect->ScreenPosition();
    UiSystem& ui = UiSystem::Get();
    // Above the screen's middle the island lies up the column: the wheel turned away brings it down.
    Input::Get().InjectWheel({0.0f, middle.y > 0.5f * ui.ScreenSize().y ? kWheelNotch : -kWheelNotch});
    readFor = reactionSeconds;  // keep scrolling each frame until it is in reach
    return false;
}

}  // namespace korvex
