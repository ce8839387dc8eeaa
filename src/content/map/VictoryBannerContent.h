#pragma once
#include <string>

namespace korvex {

class GameCells;
class VictoryBanner;

/// What the victory banner names as the reward for the boss of world `worldIndex`: the next world,
/// or every world cleared after the last boss.
std::string VictoryRewardText(int worldIndex);

/// The banner that greets a beaten boss of the newest world: "BOSS DEFEATED!" and the reward, held
/// for a beat on its own canvas. A listener on `destroyedBossEvent` shows it; its `onFinished` is
/// left for the caller (the map opens there).
VictoryBanner* BuildVictoryBanner(GameCells& cells);

}  // namespace korvex
