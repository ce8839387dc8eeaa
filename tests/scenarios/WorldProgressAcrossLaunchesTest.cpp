/*
 * Checks that a world's kills, crowd, called boss and clear report survive quitting and launching
 * again on the same save folder. Each test plays one launch by killing zombies through KillZombie,
 * notes plain numbers, then closes the store, loads the scene again and compares what the
 * managers, the bar and the live zombies show. Pointers to scene objects belong to one launch or
 * one visit to a world, so they are fetched again through the singletons and Areas() after each
 * change. Prepared or damaged saves are written straight to the store before the launch that reads
 * them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "SavedGameFixture.h"
#include "content/GameCells.h"
#include "economy/SaveKeys.h"
#include "levels/LevelManager.h"
#include "levels/ProgressBarController.h"
#include "levels/UpdateKillCount.h"
#include "platform/Log.h"
#include "platform/ads/AnalyticsLog.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "zombies/BossController.h"
#include "zombies/SpawnZombies.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

/// The game scene on a save file, quit and launched again as a player does.
class WorldProgressAcrossLaunches : public SavedGameFixture {
protected:
    /// Quits (the save is committed and closed) and launches again on the same save, with another
    /// seed: nothing of the restored world may come from the random source.
    void Relaunch() {
        // The order matters: the game quits while its store is still open, and only then is the
        // instance dropped, so the next launch has to read the folder and not values left in
        // memory.
        Engine::Get().QuitApplication();
        KeyValueStore::ResetInstance();
        LaunchOnSave(++seed);
    }

    /// Launches as LaunchOnSave does, with the analytics written beside the save from the first frame.
    void LaunchWithAnalytics() {
        Engine::Reset();
        CellStores::ResetAll();
        GameCells::Get().Reload();
        // The save and the analytics folder are set before the scene loads, so the scene starts
        // from this save and its first events already land in the file.
        KeyValueStore::OpenInstanceAt(folder.Path());
        AdService::Instance().Reset(folder.Path());
        // A fixed clock keeps the launches independent of the day and hour at which the test runs.
        LocalClock::Get().Freeze(LocalDateTime::At(2026, 12, 22, 10, 0, 0));
        Random::Seed(++seed);
        GameServices::InstallHooks();
        GameContent::Install();
        Engine::Get().Scenes().LoadScene(GameContent::kGameScene);
        Frames(1);
    }
    int AnalyticsCount(const std::string& fragment) const {
        // The file is read through a stream of its own, so lines still buffered by the service
        // must be written out first.
        AdService::Instance().FlushAnalytics();
        std::ifstream file(folder.Path() / std::string(AnalyticsLog::kFileName));
        int count = 0;
        // Adds one per matching line, however often the fragment occurs in it; a file that cannot
        // be opened counts as 0.
        for (std::string line; std::getline(file, line);) count += line.find(fragment) != std::string::npos;
        return count;
    }

    /// The level's spawn areas, by their number.
    static std::map<int, SpawnZombies*> Areas() {
        // The map is ordered, so begin() is the lowest area number; if two areas shared a number,
        // the one found later would replace the other.
        std::map<int, SpawnZombies*> areas;
        for (GameObject* object : Engine::Get().Objects())
            if (auto* area = object->GetComponent<SpawnZombies>()) areas[area->areaIndex] = area;
        return areas;
    }
    /// The live zombies that `area` spawned.
    static std::vector<ZombieController*> ZombiesOf(const SpawnZombies* area) {
        // Gathers the matches into a list of its own, which lets Kill go through them without
        // walking the engine's objects while zombies die.
        std::vector<ZombieController*> zombies;
        for (GameObject* object : Engine::Get().Objects())
            if (auto* zombie = object->GetComponent<ZombieController>();
                zombie && !zombie->dead && zombie->spawnArea.Get() == area)
                zombies.push_back(zombie);
        return zombies;
    }
    /// Kills up to `count` live zombies of `area` (all when negative); returns how many died.
    static int Kill(const SpawnZombies* area, int count = -1) {
        int killed = 0;
        for (ZombieController* zombie : ZombiesOf(area)) {
            // Tested before each kill, so a count of 0 kills nothing. An area with 3 live zombies
            // asked for 5 returns 3, which is why callers add up the result and not the request.
            if (count >= 0 && killed == count) break;
            zombie->KillZombie();
            ++killed;
        }
        return killed;
    }
    // Counts over the whole scene whatever the spawn area, as a cross-check on the counts per
    // area.
    static int LiveZombies() {
        int live = 0;
        for (GameObject* object : Engine::Get().Objects())
            if (auto* zombie = object->GetComponent<ZombieController>(); zombie && !zombie->dead) ++live;
        return live;
    }
    // Gives an empty text when there is no counter or label, so a comparison fails instead of
    // crashing.
    static std::string KillText() {
        return UpdateKillCount::instance && UpdateKillCount::instance->killCountText
                   ? UpdateKillCount::instance->killCountText->Text()
                   : "";
    }
    static BossController* ActiveBoss() {
        GameObject* found = GameObject::Find("Boss");
        return found ? found->GetComponent<BossController>() : nullptr;
    }

    // Raised before every later launch, so the first runs on 3 or 4 and no two launches of a test
    // share a seed.
    uint64_t seed = 3;
};

TEST_F(WorldProgressAcrossLaunches, KilledZombiesStayDeadAndCountedAfterARelaunch) {
    LaunchOnSave(seed);
    std::map<int, SpawnZombies*> areas = Areas();
    ASSERT_GE(areas.size(), 3u);
    ASSERT_EQ(areas.begin()->first, 0) << "every area of the level is numbered";
    ZombieManager* manager = ZombieManager::instance;
    ASSERT_NE(manager, nullptr);
    const int total = manager->totalZombies;
    // Kept apart from the manager's total because the kill text shows this one after the slash.
    const int cellTotal = GameCells::Get().totalAmountOfZombiesInLevel.Value();
    std::map<int, int> before;
    for (const auto& [index, area] : areas) {
        before[index] = static_cast<int>(ZombiesOf(area).size());
        EXPECT_TRUE(KeyValueStore::Instance().HasKey(SaveKeys::SpawnAreaKey(0, index)))
            << "area " << index << " saves what it spawned before anything dies: the next launch holds the same crowd";
    }

    // One area cleared, a few of another, one of a third.
    const int cleared = areas.begin()->first;
    // Neighbours in map order, which the check for at least three areas makes valid.
    const int partly = std::next(areas.begin())->first;
    const int single = std::next(areas.begin(), 2)->first;
    int kills = Kill(areas[cleared]);
    // The later check expects exactly 5 fewer here, so this area has to hold at least 5 zombies.
    kills += Kill(areas[partly], 5);
    kills += Kill(areas[single], 1);
    Frames(2);
    ASSERT_EQ(manager->KillCount(), kills);
    const float fill = ProgressBarController::instance->progressBarFill;
    const std::string text = KillText();
    EXPECT_EQ(text, std::to_string(kills) + "/" + std::to_string(cellTotal));

    Relaunch();
    // The earlier pointer belongs to the launch that ended.
    manager = ZombieManager::instance;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->KillCount(), kills) << "the world's kills come back";
    EXPECT_EQ(manager->totalZombies, total) << "the dead still belong to the level";
    EXPECT_EQ(GameCells::Get().totalAmountOfZombiesInLevel.Value(), cellTotal);
    EXPECT_EQ(KillText(), text);
    EXPECT_FLOAT_EQ(ProgressBarController::instance->progressBarFill, fill) << "the bar goes on from where it was";
    // The total includes the dead: 100 zombies with 20 killed must leave 80 alive.
    EXPECT_EQ(LiveZombies(), total - kills);
    areas = Areas();
    EXPECT_TRUE(ZombiesOf(areas[cleared]).empty()) << "the cleared area stays empty";
    EXPECT_EQ(static_cast<int>(ZombiesOf(areas[partly]).size()), before[partly] - 5);
    EXPECT_EQ(static_cast<int>(ZombiesOf(areas[single]).size()), before[single] - 1);
    for (const auto& [index, area] : areas) {
        if (index == cleared || index == partly || index == single) continue;
        EXPECT_EQ(static_cast<int>(ZombiesOf(area).size()), before[index]) << "area " << index;
    }

    // The count goes on from there, and so does the save.
    Kill(areas[partly], 2);
    Frames(2);
    EXPECT_EQ(manager->KillCount(), kills + 2);
    Relaunch();
    EXPECT_EQ(ZombieManager::instance->KillCount(), kills + 2);
}

TEST_F(WorldProgressAcrossLaunches, ABossCalledInALaunchThatEndedIsCalledAgainAtTheNextLaunch) {
    LaunchOnSave(seed);
    ProgressBarController* bar = ProgressBarController::instance;
    for (const auto& [index, area] : Areas()) {
        for (ZombieController* zombie : ZombiesOf(area)) {
            // Stops killing once the bar is full; the outer loop still visits the remaining areas
            // but kills nothing there.
            if (bar->alreadyCompleted) break;
            zombie->KillZombie();
        }
    }
    ASSERT_TRUE(bar->alreadyCompleted);
    Seconds(1.0);
    ASSERT_NE(ActiveBoss(), nullptr) << "the boss came";
    const int kills = ZombieManager::instance->KillCount();

    Relaunch();
    EXPECT_EQ(ZombieManager::instance->KillCount(), kills);
    // Checked before any time passes, so the full bar comes from the save and not from play in
    // this launch.
    EXPECT_TRUE(ProgressBarController::instance->alreadyCompleted);
    Seconds(1.0);
    EXPECT_NE(ActiveBoss(), nullptr) << "the boss that was up is back";
}

TEST_F(WorldProgressAcrossLaunches, AWorldClearedInAnEarlierLaunchIsNotReportedClearedAgain) {
    {
        // The block closes this store before the launch opens the same folder.
        KeyValueStore store(folder.Path());
        store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);  // the tutorial is over: the bar and its per cent show
    }
    LaunchWithAnalytics();
    for (const auto& [index, area] : Areas()) Kill(area);
    Frames(2);
    ASSERT_EQ(ZombieManager::instance->KillCount(), ZombieManager::instance->totalZombies);
    // The closing quote is part of the fragment, so a world 10 would not be counted as world 1.
    ASSERT_EQ(AnalyticsCount("\"name\":\"ClearMap:1\""), 1);
    // Quits by hand because Relaunch would start without the analytics set-up.
    Engine::Get().QuitApplication();
    KeyValueStore::ResetInstance();

    LaunchWithAnalytics();
    Frames(2);
    EXPECT_EQ(ZombieManager::instance->KillCount(), ZombieManager::instance->totalZombies);
    // The file still holds the first launch's line, so a repeated report would make this 2; the
    // shorter fragment catches a report for another world too.
    EXPECT_EQ(AnalyticsCount("ClearMap:"), 1) << "the clear was reported when it happened, and only then";
}

TEST_F(WorldProgressAcrossLaunches, DamagedOrAbsurdAreaEntriesAreLoggedOnceAndPlayGoesOnFromWhatCanBeRead) {
    LaunchOnSave(seed);
    std::map<int, int> regular;
    // Copied as numbers, since the areas themselves are gone after the quit.
    for (const auto& [index, area] : Areas()) regular[index] = area->record.regular;
    ASSERT_GE(regular.size(), 5u);
    Engine::Get().QuitApplication();
    // The entries are changed after the game's last save and before the store closes, so the game
    // does not write over them.
    KeyValueStore& store = KeyValueStore::Instance();
    auto key = [](int area) { return SaveKeys::SpawnAreaKey(0, area); };
    store.SetString(key(0), "garbage");
    // An integer where the area's entry is a text.
    store.SetInt(key(1), 12);
    // The first number is the regular zombies held and the fourth those killed. For an area of 20
    // this writes 60 held and 50 killed; taken literally 10 would live, but both are limited to
    // 20, so none do.
    store.SetString(key(2), std::to_string(regular[2] + 40) + " 0 0 " + std::to_string(regular[2] + 30) + " 0 0");
    store.SetString(key(3), std::to_string(regular[3]) + " 0 0 999999 0 0");
    // Too large for a 32-bit integer, so the whole entry counts as unreadable and the area starts
    // full.
    store.SetString(key(4), "99999999999999 0 0 0 0 0");
    KeyValueStore::ResetInstance();

    Log::Clear();
    LaunchOnSave(++seed);
    std::map<int, SpawnZombies*> areas = Areas();
    // Searches for the key with its quotes, so a key that merely begins with this one does not
    // match.
    auto linesAbout = [&](int area) {
        int count = 0;
        for (const std::string& line : Log::Lines())
            if (line.find("\"" + key(area) + "\"") != std::string::npos) ++count;
        return count;
    };
    for (int area : {0, 1, 2, 3, 4}) EXPECT_EQ(linesAbout(area), 1) << "area " << area;
    for (int unreadable : {0, 1, 4}) {
        const SpawnZombies* area = areas[unreadable];
        EXPECT_EQ(area->record.regular, regular[unreadable]) << "area " << unreadable << " starts full";
        EXPECT_EQ(area->record.Gone(), 0) << "area " << unreadable;
        EXPECT_EQ(static_cast<int>(ZombiesOf(area).size()), area->record.Spawned()) << "area " << unreadable;
    }
    EXPECT_TRUE(ZombiesOf(areas[2]).empty()) << "more killed than it holds: all of it is gone";
    EXPECT_TRUE(ZombiesOf(areas[3]).empty());
    // Only the two readable entries add kills, each limited to its area's size: areas of 20 and 15
    // give 35.
    EXPECT_EQ(ZombieManager::instance->KillCount(), regular[2] + regular[3]);

    // What was read is written back whole: the next launch reads it without a word.
    Log::Clear();
    Relaunch();
    for (int area : {0, 1, 2, 3, 4}) EXPECT_EQ(linesAbout(area), 0) << "area " << area;
    EXPECT_EQ(ZombieManager::instance->KillCount(), regular[2] + regular[3]);
}

TEST_F(WorldProgressAcrossLaunches, ChangingWorldsKeepsEachWorldsKills) {
    {
        KeyValueStore store(folder.Path());
        // Unlocks the world with index 1, the one the test travels to.
        store.SetInt(SaveKeys::kLevelsUnlocked, 1);
    }
    LaunchOnSave(seed);
    int firstWorldKills = 0;
    // Sums what really died, as an area may hold fewer than 3.
    for (const auto& [index, area] : Areas()) firstWorldKills += Kill(area, 3);
    Frames(2);
    auto travel = [&](int world) {
        LevelManager::instance->GoToWorld(world);
        // The change happens after a delay, so the half second on top lets the new world come up
        // before it is looked at.
        Seconds(LevelManager::kWorldChangeDelay + 0.5);
        ASSERT_EQ(GameCells::Get().currentLevel.Value(), world);
    };
    travel(1);
    EXPECT_EQ(ZombieManager::instance->KillCount(), 0) << "the second world has its own count";
    // Areas() is asked again here because the travel replaced the first world's areas.
    const int secondWorldKills = Kill(Areas().begin()->second, 7);
    Frames(2);
    travel(0);
    EXPECT_EQ(ZombieManager::instance->KillCount(), firstWorldKills);
    Relaunch();
    EXPECT_EQ(ZombieManager::instance->KillCount(), firstWorldKills);
    travel(1);
    // The relaunch took place in the first world, so this shows that the kills of a world not
    // being played are saved as well.
    EXPECT_EQ(ZombieManager::instance->KillCount(), secondWorldKills);
}

}  // namespace
}  // namespace korvex::test
