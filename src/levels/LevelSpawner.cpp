#include "levels/LevelSpawner.h"

#include <algorithm>
#include <climits>
#include <string>

#include "economy/SaveKeys.h"
#include "economy/SavedNumbers.h"
#include "levels/LevelIndex.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ReferenceCheck.h"
#include "platform/TemplateRegistry.h"
#include "platform/ads/AdService.h"
#include "platform/store/KeyValueStore.h"

namespace korvex {

void LevelSpawner::Awake() {
    // The world as stored, so every report of this level names the same number; only the template
    // choice wraps into the list.
    const int world = ReadCurrentLevel();
    if (currentLevel) currentLevel->SetValue(world);

    const int count = static_cast<int>(levels.size());
    if (count == 0) {
        Log::Write("LevelSpawner: the list of level templates is empty; no level is loaded");
    } else {
        spawnedLevel = InstantiateLevel(TemplateIndex(world));
    }
    AdService::Instance().ReportLevelStarted(world + 1);
    if (levelSpawnEvent) levelSpawnEvent->Invoke();
}

int LevelSpawner::ReadCurrentLevel() const {
    // The lowest int stays: it only wraps, and the wrap below is safe for every int.
    return SavedNumbers::ReadInt(KeyValueStore::Instance(), SaveKeys::kCurrentLevel, INT_MIN,
                                 SavedNumbers::kMaxLevel, "LevelSpawner");
}

int LevelSpawner::TemplateIndex(int world) const {
    const int count = static_cast<int>(levels.size());
    if (world >= 0 && (world < count || count == 0)) return world;
    // Past the worlds or negative (a hand-edited save, the console): the template it wraps to. The
    // stored row is left as it is.
    const int wrapped = std::max(0, WrapLevelIndex(world, count));
    Log::Write("LevelSpawner: stored \"Current Level\" " + std::to_string(world) +
               (world < 0 ? " is negative" : " is past the last world") + "; playing world " +
               std::to_string(wrapped));
    return wrapped;
}

GameObject* LevelSpawner::InstantiateLevel(int templateIndex) {
    TemplateRegistry& templates = Engine::Get().Templates();
    // The index is not checked here. Awake calls this only with a non-empty list, for which
    // ReadCurrentLevel returns an index inside it.
    const std::string wanted = kLevelFolder + levels[static_cast<size_t>(templateIndex)];
    if (templates.Exists(wanted)) {
        if (GameObject* level = templates.Instantiate(wanted)) return level;
    }
    const std::string first = kLevelFolder + levels.front();
    // The name is compared as well as the index, since a later entry may repeat the first name and
    // trying it again would gain nothing.
    if (templateIndex == 0 || wanted == first) {
        Log::Write("LevelSpawner: level template \"" + wanted + "\" could not be loaded; no level is loaded");
        return nullptr;
    }
    Log::Write("LevelSpawner: level template \"" + wanted + "\" could not be loaded; loading \"" + first +
               "\" instead");
    return templates.Instantiate(first);
}

void LevelSpawner::RequiredReferences(ReferenceCheck& check) const {
    check.Require("currentLevel", currentLevel);
    check.Require("levelSpawnEvent", levelSpawnEvent);
}

}  // namespace korvex
