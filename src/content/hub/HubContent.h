#pragma once
#include <vector>

namespace korvex {

class BankBuilding;
class GameCells;
class GameObject;
class GateController;
class IdleArcadeManager;
class SpawnSurvivors;
class Transform;
class Unlock_Tile;

namespace HubTemplates {
/// The hub, as a template for level templates to instantiate.
inline constexpr const char* kHub = "Hub/Hub";
/// Where the vehicle starts and is put back after a failed run (the vehicle controller finds it
/// by this name).
inline constexpr const char* kStartPosName = "Start Pos";
/// What the back-to-hub pointer looks up by name.
inline constexpr const char* kPointerTargetName = "Hub Pointer Target";
inline constexpr const char* kHubAreaTag = "HubArea";
}  // namespace HubTemplates

/// What BuildHub made, for the scene builder and for tests.
struct HubParts {
    GameObject* root = nullptr;
    IdleArcadeManager* arcade = nullptr;
    BankBuilding* bank = nullptr;
    std::vector<Unlock_Tile*> tiles;  // in HubTuning::kTiles order
    GateController* gate = nullptr;
    GameObject* fuelDepot = nullptr;
    GameObject* hubArea = nullptr;       // the trigger volume tagged "HubArea"
    Transform* startPos = nullptr;       // "Start Pos", facing the gate
    Transform* pointerTarget = nullptr;  // "Hub Pointer Target"
    // The shops' pads, each with its sign and the volume that opens its shop (WeaponsShop).
    Transform* upgradePad = nullptr;
    Transform* vehicleShopPad = nullptr;
    Transform* weaponsShopPad = nullptr;
    SpawnSurvivors* survivors = nullptr;  // peoples the plaza with the saved survivors as the hub wakes
};

/// The home square of a level, under `parent` at its origin (+z toward the gate and the level): a
/// fenced plaza with the bank and its parking square, a fuel depot, the gate, the buyable tiles with
/// their pay zones and price tags, the shops' pads, "Start Pos", the pointer's target and the hub
/// area volume. Everything it needs is bound here from `cells`:
///   bank.cashInCart = cells.cashInCart; every tile's cashCollected = cells.cashInBank, saved back to
///   "CashInBank" after each payment; arcade.cashCollected = cells.cashInBank; the depot's cells
///   (BuildFuelDepot). The pay zones call StartPaying / StopPaying on their tiles.
/// The caller needs to bind nothing. The tiles read the store when they start, so open it first.
/// Runs inside its own build; the hub wakes when the outermost open build closes.
HubParts BuildHub(Transform* parent, GameCells& cells);

/// Registers HubTemplates::kHub (with the catalogue's cells); call again after Engine::Reset.
void RegisterHubTemplate();

}  // namespace korvex
