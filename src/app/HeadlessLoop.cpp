/*
 * Steps the engine without drawing, then condenses the resulting state into one line of key=value
 * text. Frame count and lengths come from the active replay, or else from the argument and the
 * fixed step. Within a frame the replay and then the recorder go ahead of the engine, and the
 * sound capture follows it. The summary stores nothing of its own: it reads the game cells, the
 * save store, the run statistics and the live managers as they stand when it is called.
 */
#include "app/HeadlessLoop.h"

#include <algorithm>
#include <cstdio>

#include "app/InputRecorder.h"
#include "app/InputReplay.h"
#include "app/InputSession.h"
#include "app/PlayerBot.h"
#include "app/QuitSignals.h"
#include "app/RunStats.h"
#include "app/StateHash.h"
#include "content/GameCells.h"
#include "content/hub/HubTuning.h"
#include "economy/SaveKeys.h"
#include "economy/SavedFlags.h"
#include "levels/LevelManager.h"
#include "levels/ProgressBarController.h"
#include "platform/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "zombies/RematchRound.h"
#include "zombies/ZombieManager.h"

namespace korvex {

namespace {

// The bar's fill, 0..1; a bar that has called in the boss stopped following the kills and reads 1.
std::string ProgressText() {
    const ProgressBarController* bar = ProgressBarController::instance;
    float fill = 0.0f;
    // With no bar in the scene the fill stays 0 and prints 0.000; a running bar at 1.2 is clamped
    // and prints 1.000.
    if (bar) fill = bar->alreadyCompleted ? 1.0f : std::clamp(bar->progressBarFill, 0.0f, 1.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", fill);
    return text;
}

// One decimal, so 12.34 gives 12.3; snprintf cuts an overlong number short rather than overrun the
// buffer.
std::string SecondsText(float seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

}  // namespace

std::string HeadlessLoop::Run(int frames, SoundCapture* capture) {
    Engine& engine = Engine::Get();
    // No one looks at a headless frame: nothing is drawn.
    engine.SetPhaseSkipped(FramePhase::Render, true);
    InputReplay* replay = InputReplay::Active();
    // The tape's count replaces the caller's, so BeginFrame below only gets indices from 0 to
    // FrameCount() - 1.
    if (replay) frames = replay->FrameCount();
    // A quit request is looked at between frames: the frame under way still reaches its end, where
    // the save is committed, and the summary is still returned.
    for (int i = 0; i < frames && !QuitSignals::Requested(); ++i) {
        const float delta = replay ? replay->BeginFrame(i) : kFrameTime;
        // Told before the engine runs, so that the frame's start is on the tape ahead of the input
        // and clock readings taken during it. There is no window here, hence no focus to lose.
        if (InputRecorder* recorder = InputRecorder::Active()) recorder->BeginFrame(delta, false);
        engine.RunFrame(delta);
        if (capture) capture->CaptureFrame();
    }
    // The skip is a setting of the shared engine and would outlast this run if left on.
    engine.SetPhaseSkipped(FramePhase::Render, false);
    return Summary();
}

namespace {

// Levels bought over the ten upgrades (the vehicle's two for the equipped vehicle).
int UpgradeLevels(GameCells& cells) {
    int levels = 0;
    // The list holds pointers because a braced list of the cells themselves would copy them.
    for (const IntScriptableData* level :
         {&cells.currentLevelSawUpgradeQuantity, &cells.sawQualityLevel, &cells.fireRateLevel, &cells.fireDamageLevel,
          &cells.rocketDamageLevel, &cells.boomRadiusLevel, &cells.fuelAmountLevel, &cells.fuelRefillLevel,
          &cells.korvexCapacityLevel, &cells.currentLevelSpeedUpgrade})
        levels += level->Value();
    return levels;
}

// The furthest round any world has reached in the end game; 0 before it opens.
int HighestRematchRound(const GameCells& cells) {
    // Without a level manager the default count stands in, so the summary also works when no scene
    // has one. Worlds count from 0: with three worlds saved at rounds 4, 7 and 0 the result is 7.
    const int maxLevels = LevelManager::instance ? LevelManager::instance->maxLevels : LevelManager::kDefaultMaxLevels;
    if (!RematchRound::Open(cells.levelsUnlocked.Value(), maxLevels)) return 0;
    int highest = 0;
    for (int world = 0; world < maxLevels; ++world) highest = std::max(highest, RematchRound::Saved(world));
    return highest;
}

// In a replay a ReplayDriver sits in the bot's place, so the driver is recognised by the name in
// the tape's header.
bool ReplayOfPlayerBot() {
    const InputReplay* replay = InputReplay::Active();
    return replay && replay->Tape().header.driver == InputSession::kPlayerBotName;
}

std::string Flag(std::string_view key) {
    return SavedFlags::IsTrue(KeyValueStore::Instance(), key) ? "1" : "0";
}

// Tiles saved as bought, read as the tiles read their key.
int HubTilesBought() {
    int bought = 0;
    // A saved text that is no boolean word counts as not bought; each bought tile adds 1.
    for (const HubTuning::TileSpec& tile : HubTuning::kTiles)
        bought += SavedFlags::ParseBooleanWord(KeyValueStore::Instance(), SaveKeys::HubTilePurchasedKey(tile.id))
                      .value_or(false);
    return bought;
}

}  // namespace

std::string HeadlessLoop::Summary() {
    GameCells& cells = GameCells::Get();
    ZombieManager* zombies = ZombieManager::instance;
    // The device is asked for its voice counts only while open; otherwise both print 0.
    const bool audio = AudioDevice::IsOpen();
    // tutorial is 1 only for a saved value of exactly 1; a saved 2 would print 0.
    return "summary frames=" + std::to_string(Time::FrameCount()) +
           " kills=" + std::to_string(zombies ? zombies->KillCount() : 0) +
           " cashInBank=" + std::to_string(cells.cashInBank.Value()) +
           " level=" + std::to_string(cells.currentLevel.Value()) +
           " deaths=" + std::to_string(RunStats::Get().Deaths()) +
           " zombiesTotal=" + std::to_string(cells.totalAmountOfZombiesInLevel.Value()) +
           " objects=" + std::to_string(Engine::Get().ObjectCount()) +
           " voicesStolen=" + std::to_string(audio ? AudioDevice::Get().StolenCount() : 0) +
           " voicesDropped=" + std::to_string(audio ? AudioDevice::Get().DroppedCount() : 0) +
           " progress=" + ProgressText() + " upgrades=" + std::to_string(UpgradeLevels(cells)) +
           " gun=" + Flag(SaveKeys::kUnlockedGun) + " rl=" + Flag(SaveKeys::kUnlockedRocketLauncher) +
           " stuckSeconds=" + SecondsText(RunStats::Get().StuckSeconds()) +
           " hash=" + std::to_string(StateHash::Compute()) +
           " bossesBeaten=" + std::to_string(RunStats::Get().BossesBeaten()) +
           " worldsUnlocked=" + std::to_string(cells.levelsUnlocked.Value()) +
           " tutorial=" + std::to_string(KeyValueStore::Instance().GetInt(SaveKeys::kUpgradeCarTutorial) == 1 ? 1 : 0) +
           " survivors=" + std::to_string(KeyValueStore::Instance().GetInt(SaveKeys::kSurvivorsSaved)) +
           " banked=" + std::to_string(RunStats::Get().Banked()) +
           " offscreenSeconds=" + SecondsText(RunStats::Get().OffscreenSeconds()) +
           " launches=" + std::to_string(RunStats::Get().Launches()) +
           " rematchRound=" + std::to_string(HighestRematchRound(cells)) +
           " rematchBosses=" + std::to_string(RunStats::Get().RematchBossesBeaten()) +
           " sawPower=" + std::to_string(RematchRound::SawPowerLevel()) +
           " tiles=" + std::to_string(HubTilesBought()) +
           // Only the player-like driver says so (or a replay in its seat): every other line stays as it always was.
           (PlayerBot::instance || ReplayOfPlayerBot() ? " driver=player" : "");
}

}  // namespace korvex
