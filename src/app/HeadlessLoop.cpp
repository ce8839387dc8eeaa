#include "app/HeadlessLoop.h"

#include <algorithm>
#include <cstdio>

#include "app/RunStats.h"
#include "content/GameCells.h"
#include "levels/ProgressBarController.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "zombies/ZombieManager.h"

namespace korvex {

namespace {

// The bar's fill, 0..1; a bar that has called in the boss stopped following the kills and reads 1.
std::string ProgressText() {
    const ProgressBarController* bar = ProgressBarController::instance;
    float fill = 0.0f;
    if (bar) fill = bar->alreadyCompleted ? 1.0f : std::clamp(bar->progressBarFill, 0.0f, 1.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%.3f", fill);
    return text;
}

std::string SecondsText(float seconds) {
    char text[24];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

}  // namespace

std::string HeadlessLoop::Run(int frames) {
    Engine& engine = Engine::Get();
    for (int i = 0; i < frames; ++i) engine.RunFrame(kFrameTime);
    return Summary();
}

std::string HeadlessLoop::Summary() {
    GameCells& cells = GameCells::Get();
    ZombieManager* zombies = ZombieManager::instance;
    const bool audio = AudioDevice::IsOpen();
    return "summary frames=" + std::to_string(Time::FrameCount()) +
           " kills=" + std::to_string(zombies ? zombies->KillCount() : 0) +
           " cashInBank=" + std::to_string(cells.cashInBank.Value()) +
           " level=" + std::to_string(cells.currentLevel.Value()) +
           " deaths=" + std::to_string(RunStats::Get().Deaths()) +
           " zombiesTotal=" + std::to_string(cells.totalAmountOfZombiesInLevel.Value()) +
           " objects=" + std::to_string(Engine::Get().ObjectCount()) +
           " voicesStolen=" + std::to_string(audio ? AudioDevice::Get().StolenCount() : 0) +
           " voicesDropped=" + std::to_string(audio ? AudioDevice::Get().DroppedCount() : 0) +
           " progress=" + ProgressText() +
           " stuckSeconds=" + SecondsText(RunStats::Get().StuckSeconds());
}

}  // namespace korvex
