/*
 * Assembles the playing scene in one pass, with each builder handing its results to those that
 * need them. Settings and services come first, then the level systems, the vehicle, the cameras
 * and the HUD, and after those the boss, the map and the level spawner. Parts that need each other
 * but are built at different times are joined once both exist, as with the services and the
 * vehicle. The builders communicate through the shared GameCells as well as through the pointers
 * they return.
 */
#include "content/scenes/GameScene.h"

#include "content/GameCells.h"
#include "content/Palette.h"
#include "content/SoundManagerContent.h"
#include "content/hud/InterfaceHelpersContent.h"
#include "content/hud/SettingsPanelContent.h"
#include "content/scenes/GameHud.h"
#include "content/scenes/PlayerVehicle.h"
#include "content/scenes/SceneServices.h"
#include "content/levels/LevelSystemsContent.h"
#include "content/map/WorldMapContent.h"
#include "content/levels/NavigationUpkeepContent.h"
#include "content/survivors/SurvivorContent.h"
#include "content/vehicles/CameraControllerContent.h"
#include "content/vehicles/CameraTuning.h"
#include "content/vehicles/VehicleTuning.h"
#include "content/zombies/BossRigContent.h"
#include "content/weapons/WeaponsContent.h"
#include "feedback/SpawnParticleEffects.h"
#include "levels/NearestCrowdPointer.h"
#include "zombies/BossController.h"
#include "zombies/ZombieManager.h"
#include "zombies/ZombieTracker.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiRect.h"
#include "cells/components/BoolChecks.h"
#include "cells/components/EventListeners.h"

namespace korvex {

namespace {

// Sets up one real camera with a brain and two virtual cameras for it to choose between: the hub
// overview, then the one that follows the vehicle. The vehicle must already exist, since it is
// both the follow target and one of the places given to the camera controller.
void BuildCameraRig(GameCells& cells, GameObject* vehicle) {
    GameObject* mainCamera = GameObject::Create("Main Camera");
    mainCamera->SetTag("MainCamera");
    mainCamera->AddComponent<Camera>()->fieldOfView = 50.0f;
    mainCamera->AddComponent<CameraBrain>();
    BuildSoundListener(*mainCamera);

    GameObject* rig = GameObject::Create("Gameplay Camera");
    // Tilt turns the rig about x and side tilt about y, so side tilt swings the view round rather
    // than rolling it; z stays 0 to keep the horizon level. The cells are read once here, as a
    // starting pose.
    rig->transform.SetEulerAngles({cells.cameraTilt.Value(), cells.cameraSideTilt.Value(), 0});
    auto* gameplay = rig->AddComponent<VirtualCamera>();
    gameplay->follow = vehicle;
    gameplay->cameraDistance = cells.cameraDistance.Value();
    // Aims two units above the vehicle's origin instead of at its foot.
    gameplay->trackedObjectOffset = {0, 2, 0};

    // An establishing shot over the hub while the loading screen lifts, then down to play.
    GameObject* aim = GameObject::Create("Hub Overview Aim");
    // A virtual camera follows an object, so a still one at this point holds the overview in
    // place.
    aim->transform.SetPosition(CameraTuning::kHubOverviewAim);
    GameObject* intro = GameObject::Create("Intro Camera");
    intro->transform.SetEulerAngles({CameraTuning::kHubOverviewPitch, 0, 0});
    auto* overview = intro->AddComponent<VirtualCamera>();
    overview->follow = aim;
    overview->cameraDistance = CameraTuning::kHubOverviewDistance;
    overview->minHalfWidth = CameraTuning::kHubOverviewHalfWidth;
    overview->tallPitch = CameraTuning::kHubOverviewTallPitch;
    // Must outrank the gameplay camera, which keeps its default priority here, or the overview
    // would not take the view.
    overview->priority = CameraTuning::kHubOverviewPriority;
    auto* release = intro->AddComponent<ScriptableEventListenerInvokeWithDelay>();
    release->m_event = &cells.triggerUITransition;
    release->delay = CameraTuning::kHubOverviewHoldAfterLoading;
    // Switching the intro object off takes its camera out of the running, which leaves the view to
    // the gameplay camera.
    release->OnInvoked.Add(intro, &GameObject::SetActive, false);
    // A world change reloads this scene with no loading screen to lift: play has the view at once.
    auto* reloaded = intro->AddComponent<EventOnAwakeWithBoolCheck>();
    reloaded->boolToCheck = &cells.gameCurrentlyLoading;
    // Inverted, so the action runs when the flag is false: with loading true the intro stays and
    // waits for the event above, with loading false it is switched off on waking.
    reloaded->inverseBoolCheck = true;
    reloaded->action.Add(intro, &GameObject::SetActive, false);

    CameraControllerPlaces places;
    // The controller gets the rig that carries the virtual camera; the real camera goes in
    // separately on the next line.
    places.gameplayCam = rig;
    places.mainCamera = mainCamera;
    places.vehicle = vehicle;
    places.capacityLevels = VehicleTuning::kCapacityLevels;  // a shop camera for every capacity level
    BuildCameraController(cells, places);
}

}  // namespace

void BuildGameScene(Scene&) {
    GameCells& cells = GameCells::Get();
    Graphics::Get().SetSky(Material::MakeSky(Palette::kSkyTint));
    BuildOutlineSwitch(cells);
    // First: the saved sound and haptics switches load before anything plays as it wakes.
    const SettingsPanelHud settings = BuildSettingsPanel(cells);
    GameObject* services = GameObject::Create("Services");
    const SceneServices built = BuildSceneServices(services->transform);
    // Managers first: the level's spawners and zombies read them as they wake.
    GameObject* levelSystems = GameObject::Create("Level Systems");
    const LevelSystems systems = BuildLevelSystems(cells, &levelSystems->transform);
    if (systems.zombieTracker && systems.zombieManager)
        WireWeaponsIntoLevel(*built.particles, *systems.zombieManager, cells);
    GameObject* vehicle = BuildPlayerVehicle(cells);
    // The services were built before the tracker and the vehicle existed, so they are connected to
    // them only now.
    WireSceneServices(built, *systems.zombieTracker, *vehicle);
    BuildCameraRig(cells, vehicle);
    // Needs the settings panel built earlier: the HUD adds its own screens to the list that
    // panel's Escape key yields to. The weapon shop takes the purchase manager from the services.
    const GameHud hud = BuildGameHud(cells, settings, *built.purchases);
    const BossRig bossRig = BuildBossRig(cells, &levelSystems->transform);
    // The crowd pointer was made with the HUD, before there was a boss to point at, so it learns
    // of the boss here.
    if (hud.crowdPointer && bossRig.boss) hud.crowdPointer->boss = bossRig.boss->GetComponent<BossController>();
    const WorldMapHud map = BuildWorldMap(cells, *systems.levelManager, settings);
    // The pointers' list of elements to avoid was filled while the HUD was built; the map button
    // comes later and has to be added by hand.
    if (map.mapButton) hud.KeepPointersClearOf(map.mapButton->gameObject().GetComponent<UiRect>());
    BuildNavigationUpkeep(cells, &levelSystems->transform);
    BuildSurvivorStandPlacer(cells, &levelSystems->transform);  // listens before the level comes in
    // Last, so that the vehicle, the HUD, the boss rig and the map are in place before the level
    // comes in.
    BuildLevelSpawner(cells, &levelSystems->transform);
}

}  // namespace korvex
