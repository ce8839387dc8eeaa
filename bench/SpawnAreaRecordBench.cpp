#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FreshGame.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "zombies/SpawnZombies.h"

namespace korvex {
namespace {

// The last world (about 10,000 zombies in its areas) on a save file, as a player has it: every
// area's record is on disk.
class LastWorldOnDisk {
public:
    LastWorldOnDisk() {
        std::string pattern = "/tmp/korvex-bench-areas-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) folder = pattern;
        bench::FreshGame(9, 9);
        KeyValueStore::OpenInstanceAt(folder).SetInt(SaveKeys::kCurrentLevel, 9);
        KeyValueStore::Instance().SetInt(SaveKeys::kLevelsUnlocked, 9);
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Engine::Get().RunFrame(1.0f / 60.0f);
        for (GameObject* object : Engine::Get().Objects())
            if (auto* area = object->GetComponent<SpawnZombies>()) areas.push_back(area);
    }
    ~LastWorldOnDisk() {
        Engine::Reset();
        KeyValueStore::OpenInstanceInMemory();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::vector<SpawnZombies*> areas;

private:
    std::filesystem::path folder;
};

// One frame's kills reaching the save: each kill rewrites its area's short record, and the frame's
// commit writes them in one transaction. 1 kill is a saw's frame, 200 an explosion in a crowd.
void BM_KillsSavedInOneFrame(benchmark::State& state) {
    LastWorldOnDisk world;
    if (world.areas.empty()) {
        state.SkipWithError("the level has no spawn areas");
        return;
    }
    const auto kills = static_cast<size_t>(state.range(0));
    size_t next = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < kills; ++i) {
            SpawnZombies* area = world.areas[next++ % world.areas.size()];
            // An area all killed would write the same text again; start it over so every kill changes it.
            if (area->record.regularGone >= area->record.regular) area->record.regularGone = 0;
            area->ZombieGone(SpawnAreaRecord::Kind::Regular);
        }
        KeyValueStore::Instance().CommitFrame();
    }
    state.counters["areas"] = static_cast<double>(world.areas.size());
}
BENCHMARK(BM_KillsSavedInOneFrame)->Arg(1)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvex
