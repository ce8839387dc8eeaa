#pragma once

namespace korvex {

class GameCells;
struct HubParts;

/// The console's fake interface in the hub: with `fakeUIEnabled` on, the weapons shop is the only shop
/// (its sign reads "Upgrades" and it opens the fake upgrade panel); the upgrade and vehicle pads go.
void BuildFakeUiSwitch(const HubParts& hub, GameCells& cells);

}  // namespace korvex
