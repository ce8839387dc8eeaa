/*
 * Plays the end game on real saves: once the tenth boss has fallen, each world can be played again
 * in numbered rounds with tougher zombies, a boss and a reward. The tests write a save, launch the
 * game scene on it, and drive it by killing zombies, taking limbs off the boss or clicking
 * buttons. They then read the cells, the store and the on-screen labels, often again after a
 * relaunch to prove that the result was saved. The save in `folder` is what carries state from one
 * launch to the next, so the store must be closed before a launch opens it again. The fixture
 * shares its name with the game's own class, which a test therefore reaches as
 * ::korvex::RematchRounds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "SavedGameFixture.h"
#include "app/Autopilot.h"
#include "content/GameCells.h"
#include "content/map/RematchTuning.h"
#include "economy/RematchUpgradeButton.h"
#include "economy/SaveKeys.h"
#include "levels/LevelMapController.h"
#include "levels/ProgressBarController.h"
#include "levels/RematchRounds.h"
#include "platform/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "zombies/BossController.h"
#include "zombies/RematchRound.h"
#include "zombies/SpawnZombies.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::test {
namespace {

// As the saved unlock count, 10 opens the rematches and 10 - 1 = 9 is the state just before the
// tenth boss falls. World numbers count from 0, so they run from 0 to 9.
constexpr int kBossWorlds = 10;

/// The game scene on a save whose ten boss worlds are all cleared (or not, where a test says so).
class RematchRounds : public SavedGameFixture {
protected:
    /// Writes the save a player has after the tenth boss, standing in `world`, and launches on it.
    void LaunchCleared(int world = 0, int bank = 0) {
        {
            // This store lives in a block of its own, so that it is gone before LaunchOnSave opens
            // the same folder as the shared instance.
            KeyValueStore store(folder.Path());
            store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
            store.SetInt(SaveKeys::kLevelsUnlocked, kBossWorlds);
            store.SetInt(SaveKeys::kCurrentLevel, world);
            store.SetInt(SaveKeys::kCashInBank, bank);
        }
        LaunchOnSave(++seed);
    }
    // Quits and starts again on the same save. The quit comes first, while the store instance is
    // still there to take what it writes; the reset then commits the save, and the launch reads it
    // back. Object pointers taken earlier belong to the old scene, so fetch them again afterwards.
    void Relaunch() {
        Engine::Get().QuitApplication();
        KeyValueStore::ResetInstance();
        LaunchOnSave(++seed);
    }
    // A snapshot of the zombies alive now. Later kills don't shorten the list, so a caller can
    // kill while it walks it.
    static std::vector<ZombieController*> LiveZombies() {
        std::vector<ZombieController*> zombies;
        for (GameObject* object : Engine::Get().Objects())
            if (auto* zombie = object->GetComponent<ZombieController>(); zombie && !zombie->dead)
                zombies.push_back(zombie);
        return zombies;
    }
    /// Kills zombies until the bar has called the boss.
    static void KillToTheBoss() {
        // The bar is checked before each kill, so the killing stops at the very kill that filled
        // it. The threshold test compares KillCount with an exact number and relies on this.
        for (ZombieController* zombie : LiveZombies()) {
            if (ProgressBarController::instance->alreadyCompleted) break;
            zombie->KillZombie();
        }
    }
    // Null both when there is no boss object and when it is there but still inactive, so a test
    // can use it to ask whether the boss has come.
    static BossController* ActiveBoss() {
        GameObject* found = GameObject::Find("Boss");
        return found && found->ActiveInHierarchy() ? found->GetComponent<BossController>() : nullptr;
    }
    // Refreshes the island before reading its label, so the text follows the present cells and
    // save even if the map has not been opened. An island that is not found, or has no label,
    // reads as "".
    static std::string IslandState(int world) {
        for (GameObject* object : Engine::Get().Objects())
            if (auto* island = object->GetComponent<LevelMapController>(); island && island->levelNum == world) {
                island->RefreshState();
                return island->stateLabel ? island->stateLabel->Text() : "";
            }
        return "";
    }
    /// The play screen's round line, "" when hidden.
    static std::string RoundLine() {
        GameObject* found = GameObject::Find("Rematch Round");
        const TextLabel* label = found ? found->GetComponent<TextLabel>() : nullptr;
        return label && found->ActiveInHierarchy() ? label->Text() : "";
    }
    static RematchUpgradeButton* SawPower() {
        for (GameObject* object : Engine::Get().Objects())
            if (auto* button = object->GetComponent<RematchUpgradeButton>()) return button;
        return nullptr;
    }
    /// Health a regular zombie of `zombie`'s level has on a first play.
    static float FirstPlayHealth(const ZombieController& zombie) {
        // Rematch tests multiply this by 1 + (round - 1) * kHealthPerRound: one share more in
        // round 2, two in round 3.
        return static_cast<float>(zombie.zombieLevel) * ZombieController::kHealthPerLevel + ZombieController::kBaseHealth;
    }
    /// Starts a fight with the boss that the bar called and takes off every limb.
    void BeatTheBoss() {
        // A failed ASSERT in here leaves this helper but not the test that called it, so callers
        // check the outcome for themselves.
        KillToTheBoss();
        ASSERT_TRUE(ProgressBarController::instance->alreadyCompleted);
        Seconds(1.0);
        BossController* boss = ActiveBoss();
        ASSERT_NE(boss, nullptr) << "the world's boss came";
        // One destroyed limb for each attack phase up to lastAttackPhase brings the boss down
        // without playing the fight.
        for (int limb = 0; limb < boss->lastAttackPhase; ++limb) boss->DestroyedLimb();
        Seconds(1.0);
    }

    // Raised before each launch, so the first one runs on 6, the next on 7, and a relaunch does
    // not repeat the random run before it.
    uint64_t seed = 5;
};

// Nine worlds unlocked is one short of the end game. World 0 is then an older, cleared world still
// in round 1, with first-play health and no boss of its own.
TEST_F(RematchRounds, BeforeTheTenthBossAWorldIsPlayedAsAlwaysAndTheMapShowsNoRounds) {
    {
        KeyValueStore store(folder.Path());
        store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
        store.SetInt(SaveKeys::kLevelsUnlocked, kBossWorlds - 1);
        store.SetInt(SaveKeys::kCurrentLevel, 0);
    }
    LaunchOnSave(++seed);
    ASSERT_NE(ZombieManager::instance, nullptr);
    EXPECT_EQ(ZombieManager::instance->rematchRound, 1);
    const std::vector<ZombieController*> zombies = LiveZombies();
    ASSERT_FALSE(zombies.empty());
    EXPECT_FLOAT_EQ(zombies.front()->zombieHealth, FirstPlayHealth(*zombies.front()));
    EXPECT_EQ(IslandState(1), "Cleared");
    EXPECT_EQ(RoundLine(), "") << "a first play shows no round";
    ASSERT_NE(SawPower(), nullptr);
    EXPECT_FALSE(SawPower()->holder->ActiveSelf()) << "sharper saws are sold only in the end game";

    // An older world's bar passes the threshold and calls no boss: only the newest world's does.
    KillToTheBoss();
    // As long as BeatTheBoss waits for a boss that does come, so finding none here means that none
    // was called.
    Seconds(1.0);
    EXPECT_EQ(ActiveBoss(), nullptr);
}

// Two launches on one save: the first leaves first-play kills in world 0, the second finds the
// tenth boss beaten and must start round 2 beside that record, not on top of it.
TEST_F(RematchRounds, AfterTheTenthBossAReplayedWorldIsFullAgainWithTougherZombiesAndTheMapMarksEachRound) {
    // The first play of world 1 left kills in the save.
    {
        KeyValueStore store(folder.Path());
        store.SetInt(SaveKeys::kUpgradeCarTutorial, 1);
        store.SetInt(SaveKeys::kLevelsUnlocked, kBossWorlds - 1);
    }
    LaunchOnSave(++seed);
    std::vector<ZombieController*> zombies = LiveZombies();
    const int total = ZombieManager::instance->totalZombies;
    for (size_t i = 0; i < 30 && i < zombies.size(); ++i) zombies[i]->KillZombie();
    Frames(2);
    // Copied out of the store now, because the instance is reset before the comparison after the
    // second launch.
    const std::string firstPlay = KeyValueStore::Instance().GetString(SaveKeys::SpawnAreaKey(0, 0));
    ASSERT_FALSE(firstPlay.empty());
    Engine::Get().QuitApplication();
    // Written after the quit but before the reset, so that it goes into the still open store and
    // is committed with the rest.
    KeyValueStore::Instance().SetInt(SaveKeys::kLevelsUnlocked, kBossWorlds);  // the tenth boss fell
    KeyValueStore::ResetInstance();
    LaunchOnSave(++seed);

    ZombieManager* manager = ZombieManager::instance;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->rematchRound, RematchRound::kFirstRematch);
    EXPECT_EQ(manager->KillCount(), 0) << "a new round's horde starts full";
    EXPECT_EQ(manager->totalZombies, total);
    zombies = LiveZombies();
    EXPECT_EQ(static_cast<int>(zombies.size()), total);
    ASSERT_FALSE(zombies.empty());
    EXPECT_FLOAT_EQ(zombies.front()->zombieHealth,
                    FirstPlayHealth(*zombies.front()) * (1.0f + RematchTuning::kHealthPerRound));
    EXPECT_EQ(KeyValueStore::Instance().GetString(SaveKeys::SpawnAreaKey(0, 0)), firstPlay)
        << "the first play's record is left as it was";
    // The round is part of this key, which is what keeps round 2's kills apart from the first
    // play's.
    EXPECT_TRUE(KeyValueStore::Instance().HasKey(SaveKeys::RematchSpawnAreaKey(0, 2, 0)));
    EXPECT_EQ(IslandState(0), "Round 2 - You are here");
    EXPECT_EQ(IslandState(9), "Round 2");
    EXPECT_EQ(RoundLine(), "Round 2");

    // The round's kills are its own and come back after a relaunch.
    LiveZombies().front()->KillZombie();
    Frames(2);
    Relaunch();
    EXPECT_EQ(ZombieManager::instance->KillCount(), 1);
}

TEST_F(RematchRounds, ARematchBossComesAtTheThresholdAndBeatingItAdvancesTheRoundAndPays) {
    LaunchCleared(0, 100);
    int won = 0, unlocked = 0;
    GameCells& cells = GameCells::Get();
    // Counting both events tells a rematch win from a first win: one rematch event must come, and
    // no unlock.
    Object watcher{"watcher"};
    cells.rematchBossDestroyedEvent.OnInvoked.Add(&watcher, "won", [&] { ++won; });
    cells.destroyedBossEvent.OnInvoked.Add(&watcher, "unlocked", [&] { ++unlocked; });
    // The first kill count at which the bar reads full.
    const float needed = static_cast<float>(ZombieManager::instance->totalZombies) * ProgressBarController::kClearedShare;
    // Counts up to the smallest whole number of kills whose fill is not below kCompleteFill. If
    // needed were 40 and the fill 0.99, 39 / 40 = 0.975 would fall short and the answer would be
    // 40.
    int threshold = 0;
    while (static_cast<float>(threshold) / needed < ProgressBarController::kCompleteFill) ++threshold;
    BeatTheBoss();
    EXPECT_EQ(ZombieManager::instance->KillCount(), threshold) << "the boss came at the same share of kills";
    EXPECT_EQ(won, 1);
    EXPECT_EQ(unlocked, 0) << "nothing more is unlocked";
    EXPECT_EQ(cells.levelsUnlocked.Value(), kBossWorlds);
    EXPECT_EQ(RematchRound::Saved(0), 3);
    // The reward goes by the round that was beaten, 2, although the saved round already reads 3 at
    // this point.
    const int reward = RematchTuning::kRewardPerRound * 2;
    EXPECT_EQ(cells.cashInBank.Value(), 100 + reward);
    EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::kCashInBank), 100 + reward) << "the reward is saved";
    EXPECT_EQ(IslandState(0), "Round 3 - You are here");

    // The same round pays once.
    ::korvex::RematchRounds::instance->RoundWon();
    EXPECT_EQ(cells.cashInBank.Value(), 100 + reward);

    Relaunch();
    EXPECT_EQ(ZombieManager::instance->rematchRound, 3);
    EXPECT_EQ(ZombieManager::instance->KillCount(), 0);
    const std::vector<ZombieController*> zombies = LiveZombies();
    ASSERT_FALSE(zombies.empty());
    EXPECT_FLOAT_EQ(zombies.front()->zombieHealth,
                    FirstPlayHealth(*zombies.front()) * (1.0f + 2.0f * RematchTuning::kHealthPerRound));
}

TEST_F(RematchRounds, SharperSawsCostMoreEachLevelAndCutDeeperAtOnce) {
    const int first = RematchTuning::kSawPowerBasePrice;
    // Ten more than the first price: enough for one level, and the 10 left over shows exactly what
    // was taken.
    LaunchCleared(0, first + 10);
    GameObject* mapButton = GameObject::Find("Map Button");
    ASSERT_NE(mapButton, nullptr);
    mapButton->GetComponent<UiButton>()->Click();
    Frames(30);
    RematchUpgradeButton* saws = SawPower();
    ASSERT_NE(saws, nullptr);
    ASSERT_TRUE(saws->holder->ActiveSelf());
    EXPECT_EQ(saws->amount->Text(), std::to_string(first));
    EXPECT_TRUE(saws->button->Interactable());

    ZombieController* zombie = LiveZombies().front();
    // Measures the damage of one short hit. Health is set to a million before each measurement, so
    // the zombie outlives it and both measurements start alike; damage that lands in the second
    // after the hit stops is counted too.
    auto sawHit = [&] {
        zombie->zombieHealth = 1.0e6f;
        zombie->StartHittingZombie();
        Frames(1);
        zombie->StopHittingZombie();
        Seconds(1.0);
        return 1.0e6f - zombie->zombieHealth;
    };
    const float plain = sawHit();
    ASSERT_GT(plain, 0.0f);

    saws->button->Click();
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), 10);
    EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::kRematchSawPowerLevel), 1);
    EXPECT_EQ(saws->amount->Text(), std::to_string(saws->PriceFor(1)));
    EXPECT_GT(saws->PriceFor(1), first);
    EXPECT_FALSE(saws->button->Interactable()) << "the bank no longer holds the price";
    // The same zombie in the same scene, with no relaunch in between, shows that the new level
    // counts at once.
    EXPECT_NEAR(sawHit(), plain * (1.0f + RematchTuning::kSawPowerPerLevel), 0.01f);

    saws->button->Click();  // not affordable: nothing happens
    EXPECT_EQ(GameCells::Get().cashInBank.Value(), 10);
    EXPECT_EQ(KeyValueStore::Instance().GetInt(SaveKeys::kRematchSawPowerLevel), 1);
}

TEST_F(RematchRounds, DamagedRoundsAndSawLevelsAreLoggedOnceAndReadAsTheNearestSoundValue) {
    struct Case {
        int world;
        StoredValue stored;
        int expected;
    };
    // A text, a fraction and anything below 2 become round 2, the first rematch; a number above
    // the top becomes kMaxRound. So -7 and 1 both read as 2.
    const std::vector<Case> cases = {
        {0, std::string("three"), 2}, {1, -7, 2}, {2, 1, 2}, {3, 2000000000, RematchRound::kMaxRound}, {4, 1.5f, 2}};
    {
        KeyValueStore store(folder.Path());
        for (const Case& c : cases) {
            const std::string key = SaveKeys::RematchRoundKey(c.world);
            // A StoredValue holds one type at a time, so just one of these three lines writes, and
            // the value reaches the save in its own type.
            if (const auto* text = std::get_if<std::string>(&c.stored)) store.SetString(key, *text);
            if (const auto* number = std::get_if<int>(&c.stored)) store.SetInt(key, *number);
            if (const auto* real = std::get_if<float>(&c.stored)) store.SetFloat(key, *real);
        }
        store.SetInt(SaveKeys::RematchRoundKey(5), 7);  // sound: left alone
        store.SetInt(SaveKeys::kRematchSawPowerLevel, -3);
    }
    Log::Clear();
    // Starts in world 3, the one with the oversized round, so the running scene can be checked
    // against kMaxRound as well.
    LaunchCleared(3);
    // Counts lines, not mentions: a line adds 1 however often it names the key. The quotes keep a
    // longer key that merely begins with this one from matching.
    auto linesAbout = [](const std::string& key) {
        int count = 0;
        for (const std::string& line : Log::Lines()) count += line.find("\"" + key + "\"") != std::string::npos;
        return count;
    };
    for (const Case& c : cases) {
        const std::string key = SaveKeys::RematchRoundKey(c.world);
        EXPECT_EQ(linesAbout(key), 1) << key;
        EXPECT_EQ(RematchRound::Saved(c.world), c.expected) << key;
        EXPECT_EQ(KeyValueStore::Instance().GetInt(key), c.expected) << key << " is written back sound";
    }
    EXPECT_EQ(linesAbout(SaveKeys::RematchRoundKey(5)), 0);
    EXPECT_EQ(RematchRound::Saved(5), 7);
    EXPECT_EQ(linesAbout(std::string(SaveKeys::kRematchSawPowerLevel)), 1);
    EXPECT_EQ(RematchRound::SawPowerLevel(), 0);
    EXPECT_EQ(ZombieManager::instance->rematchRound, RematchRound::kMaxRound) << "world 4 plays in the top round";
    EXPECT_EQ(IslandState(1), "Round 2");

    // The repaired values were written back, so a second launch has nothing left to report about
    // these rounds.
    Log::Clear();
    Relaunch();
    for (const Case& c : cases) EXPECT_EQ(linesAbout(SaveKeys::RematchRoundKey(c.world)), 0);
}

TEST_F(RematchRounds, TheAutopilotBuysSharperSawsAndTravelsToTheNextWorldThroughTheMapAfterARoundsBoss) {
    // The bank holds the price of one saw level, and the boss's reward comes on top, so the
    // autopilot can pay for the level checked below.
    LaunchCleared(0, RematchTuning::kSawPowerBasePrice);
    BeatTheBoss();
    ASSERT_EQ(RematchRound::Saved(0), 3);
    GameObject* driver = GameObject::Create("Autopilot");
    driver->AddComponent<Autopilot>();
    // Polls once per game second and stops as soon as the world changes, giving up after 60. World
    // 0 is in round 3 by now and the others are still in round 2, so world 1 is the nearest with
    // the lowest round.
    for (int second = 0; second < 60 && GameCells::Get().currentLevel.Value() == 0; ++second) Seconds(1.0);
    EXPECT_EQ(GameCells::Get().currentLevel.Value(), 1) << "the world with the lowest round, next after this one";
    EXPECT_EQ(RematchRound::SawPowerLevel(), 1) << "it bought sharper saws on the map";
    // Gives the new world's scene time to load, so that the instance read next is its own.
    Seconds(4.0);
    ASSERT_NE(ZombieManager::instance, nullptr);
    EXPECT_EQ(ZombieManager::instance->rematchRound, 2);
}

}  // namespace
}  // namespace korvex::test
