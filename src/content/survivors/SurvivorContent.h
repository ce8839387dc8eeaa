#pragma once
#include <string>

namespace korvex {

class GameCells;
class GameObject;
class SpawnSurvivors;
class SurvivorStandController;
class Transform;

/// Level templates mark where a stand goes with an empty child of this name.
inline constexpr const char* kSurvivorStandSpotName = "Survivor Stand Spot";

/// Path of survivor look `look` ("Survivors/Survivor 0" ..); looks past the list wrap.
std::string SurvivorTemplatePath(int look);
/// Number of distinct survivor looks.
int SurvivorLookCount();

/// Registers the survivor templates (call again after Engine::Reset). Each is one object with a
/// kinematic body and trigger box (the ragdoll), the body animator ("Survivor Wave", "Survivor Walk"),
/// a navigation agent and a WanderingAI (both off), a SmoothFollowTarget (off), a hidden speech
/// bubble and the SurvivorController.
void RegisterSurvivorTemplates();

/// A stand on `spot`: platform, volume tagged "SurvivorStand", close-up camera, success sound, and
/// the survivor of look `look` waiting on top. Its choices raise cells.madeSurvivorChoice.
SurvivorStandController* BuildSurvivorStand(GameCells& cells, Transform& spot, int survivorIndex, int look);

/// Builds a stand at every "Survivor Stand Spot" of the scene that has none yet, numbered 0, 1, ..
/// in the level's order. Returns how many it built.
int PlaceSurvivorStands(GameCells& cells);

/// The listener that places the stands once the level is in the scene (on cells.levelSpawnEvent);
/// build it before the level spawner.
GameObject* BuildSurvivorStandPlacer(GameCells& cells, Transform* parent);

/// The hub's survivor spawner on `hub`, with its own volume over the open plaza; it peoples the hub
/// when the hub wakes. Also the hub's drop-off volume: the vehicle entering it drops off its riders.
SpawnSurvivors* AddHubSurvivors(GameObject& hub);

}  // namespace korvex
