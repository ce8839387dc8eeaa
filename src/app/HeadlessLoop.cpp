#include "app/HeadlessLoop.h"

#include "app/RunStats.h"
#include "content/GameCells.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "zombies/ZombieManager.h"

namespace korvex {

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
           " voicesDropped=" + std::to_string(audio ? AudioDevice::Get().DroppedCount() : 0);
}

}  // namespace korvex
