#include "app/HeadlessLoop.h"

#include "app/RunStats.h"
#include "app/StateHash.h"
#include "content/GameCells.h"
#include "platform/Engine.h"
#include "zombies/ZombieManager.h"
#include "platform/Time.h"

namespace korvex {

std::string HeadlessLoop::Run(int frames) {
    Engine& engine = Engine::Get();
    for (int i = 0; i < frames; ++i) engine.RunFrame(kFrameTime);
    return Summary();
}

std::string HeadlessLoop::Summary() {
    GameCells& cells = GameCells::Get();
    ZombieManager* zombies = ZombieManager::instance;
    return "summary frames=" + std::to_string(Time::FrameCount()) +
           " kills=" + std::to_string(zombies ? zombies->KillCount() : 0) +
           " cashInBank=" + std::to_string(cells.cashInBank.Value()) +
           " level=" + std::to_string(cells.currentLevel.Value()) +
           " deaths=" + std::to_string(RunStats::Get().Deaths()) +
           " zombiesTotal=" + std::to_string(cells.totalAmountOfZombiesInLevel.Value()) +
           " objects=" + std::to_string(Engine::Get().ObjectCount()) +
           " hash=" + std::to_string(StateHash::Compute());
}

}  // namespace korvex
