#include "app/RunStats.h"

#include "content/GameCells.h"

namespace korvex {

RunStats& RunStats::Get() {
    static RunStats stats;
    return stats;
}

void RunStats::Begin() {
    deaths = 0;
    GameCells& cells = GameCells::Get();
    cells.killPlayer.OnInvoked.Add(this, &RunStats::OnRunStopped);
    cells.ranOutOfGas.OnInvoked.Add(this, &RunStats::OnRunStopped);
}

}  // namespace korvex
