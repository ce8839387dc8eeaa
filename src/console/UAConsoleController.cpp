/*
 * Carries out the console's actions and the settings that need more than a plain write to a cell.
 * Awake publishes the controller through `instance` and remembers the sky's tint, and OnDestroy
 * undoes both. Setters pass a change on to the effects spawner, vehicle, zombies or sky, skipping
 * whichever of them is absent. LoadNewLevel and ResetLevel both end in ReloadActiveScene, and
 * LoadNewLevel stores its chosen world before that call.
 */
#include "console/UAConsoleController.h"

#include <SDL_scancode.h>

#include <array>
#include <string>

#include "economy/SaveKeys.h"
#include "feedback/SpawnParticleEffects.h"
#include "levels/LevelIndex.h"
#include "levels/SceneComponents.h"
#include "levels/SetWater.h"
#include "levels/UpdateGroundMaterial.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/Graphics.h"
#include "platform/store/KeyValueStore.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieManager.h"

namespace korvex {

UAConsoleController* UAConsoleController::instance = nullptr;

void UAConsoleController::Awake() {
    instance = this;
    // Without a sky at this point nothing is remembered; SetSkyColor then captures the tint on its
    // first call that finds one.
    if (const MaterialPtr& sky = Graphics::Get().Sky()) {
        originalSkyboxColor = sky->GetColor(MaterialProperty::SkyTint);
        stagedSky = sky;
    }
}

void UAConsoleController::OnDestroy() {
    // Also on a scene reload and a closed window, not only a normal quit: the sky material outlives
    // this controller and must not keep a staged colour.
    RestoreSkyTint();
    // Another controller may already have taken over `instance` in its own Awake, and clearing it
    // unconditionally would wipe that one out.
    if (instance == this) instance = nullptr;
}

void UAConsoleController::SetMoneyPickupType(MoneyPickupVariants variant) {
    // Stored before the range check, so GetMoneyPickupType returns even a value that swaps
    // nothing.
    moneyPickupType = variant;
    const int index = static_cast<int>(variant);
    if (index < 0 || index >= kMoneyPickupVariantCount) {
        Log::Write("UAConsoleController: MoneyPickupType " + std::to_string(index) +
                   " is not one of the four cash looks; the looks stay as they are");
        return;
    }
    // Both arrays must follow the order of MoneyPickupVariants, since the enum's number is the
    // index: Bones is 2 and picks bonePickup and boneInStackPrefab.
    const std::array<const std::string*, kMoneyPickupVariantCount> pickups = {&cashPickup, &coinPickup,
                                                                              &bonePickup, &skullPickup};
    const std::array<const std::string*, kMoneyPickupVariantCount> stacked = {
        &cashInStackPrefab, &coinInStackPrefab, &boneInStackPrefab, &skullInStackPrefab};
    if (SpawnParticleEffects* effects = SpawnParticleEffects::instance) effects->moneyPickup = *pickups[index];
    if (KorvexController* vehicle = KorvexController::instance) vehicle->moneyInStackPrefab = *stacked[index];
}

// The cell is written first because the zombies' colouring reads it; recolouring earlier would
// apply the old look.
void UAConsoleController::SetHalfBlackHalfWhite(bool on) {
    if (halfBlackHalfWhite) halfBlackHalfWhite->SetValue(on);
    if (ZombieManager* zombies = ZombieManager::instance) zombies->SetColorZombies();
}

glm::vec4 UAConsoleController::GetSkyColor() const {
    const MaterialPtr& sky = Graphics::Get().Sky();
    return sky ? sky->GetColor(MaterialProperty::SkyTint) : glm::vec4(0.0f);
}

void UAConsoleController::SetSkyColor(const glm::vec4& color) {
    const MaterialPtr& sky = Graphics::Get().Sky();
    if (!sky) return;
    // The level may have put in its own sky since this controller woke: that one is restored instead.
    if (sky != stagedSky.lock()) {
        // The order matters: the old sky gets its tint back while originalSkyboxColor still
        // belongs to it, and only then is the new sky's tint recorded. Later calls on the same sky
        // skip this, so a staged colour is not mistaken for the original.
        RestoreSkyTint();
        stagedSky = sky;
        originalSkyboxColor = sky->GetColor(MaterialProperty::SkyTint);
    }
    sky->SetColor(MaterialProperty::SkyTint, color);
}

// Searches the scene on each call and keeps no pointer, so the result follows what the level
// currently contains. With several matches the first is used.
SetWater* UAConsoleController::Water() const {
    const std::vector<SetWater*> found = FindSceneComponents<SetWater>(gameObject().GetScene(), false);
    return found.empty() ? nullptr : found.front();
}

UpdateGroundMaterial* UAConsoleController::Ground() const {
    const std::vector<UpdateGroundMaterial*> found =
        FindSceneComponents<UpdateGroundMaterial>(gameObject().GetScene(), false);
    return found.empty() ? nullptr : found.front();
}

// The weak pointer does not keep the material alive; if it is already gone, there is nothing to
// restore.
void UAConsoleController::RestoreSkyTint() {
    if (MaterialPtr sky = stagedSky.lock()) sky->SetColor(MaterialProperty::SkyTint, originalSkyboxColor);
}

void UAConsoleController::LoadNewLevel() {
    const int world = WrapLevelIndex(newLevelToLoad, worldCount);
    // A negative result means there is no world to wrap into, so neither the cell nor the store is
    // touched and the scene stays.
    if (world < 0) {
        Log::Write("UAConsoleController: no worlds to load (worldCount " + std::to_string(worldCount) + ")");
        return;
    }
    if (world != newLevelToLoad)
        Log::Write("UAConsoleController: world " + std::to_string(newLevelToLoad) + " is outside 0.." +
                   std::to_string(worldCount - 1) + "; loading world " + std::to_string(world));
    // The wrapped index goes to both the shared cell and the saved key before the reload;
    // newLevelToLoad keeps the number as entered.
    if (currentLevel) currentLevel->SetValue(world);
    KeyValueStore::Instance().SetInt(SaveKeys::kCurrentLevel, world);
    ReloadActiveScene();
}

void UAConsoleController::SpawnBoss() {
    if (spawnBoss) spawnBoss->Invoke();
}

void UAConsoleController::SpawnBossAfterFiveSeconds() { StartSequence(RaiseSpawnBossLater()); }

// Goes through SpawnBoss, so the event pointer is tested when the wait ends, not when it starts.
Sequence UAConsoleController::RaiseSpawnBossLater() {
    co_await WaitSeconds(kBossDelaySeconds);
    SpawnBoss();
}

// Clears the store only; values already held in cells are not reset here.
void UAConsoleController::ClearPlayerPrefs() {
    KeyValueStore::Instance().DeleteAll();
    Log::Write("UAConsoleController: every saved key is deleted");
}

void UAConsoleController::ResetLevel() { ReloadActiveScene(); }

void UAConsoleController::StartRunner() {
    // The demo is placed in this controller's own scene, and nothing happens without a callback or
    // a scene.
    if (runnerDemo && gameObject().GetScene()) runnerDemo(*gameObject().GetScene());
}

void UAConsoleController::ReloadActiveScene() {
    SceneManager& scenes = Engine::Get().Scenes();
    const Scene* active = scenes.ActiveScene();
    const Scene* own = gameObject().GetScene();
    // Prefers the active scene and falls back to the controller's own when the active one is
    // missing or has a negative build index. With -1 for the active scene and 3 for its own, scene
    // 3 is loaded.
    const int buildIndex = active && active->BuildIndex() >= 0 ? active->BuildIndex() : own ? own->BuildIndex() : -1;
    if (buildIndex < 0) {
        Log::Write("UAConsoleController: no scene to reload");
        return;
    }
    scenes.LoadScene(buildIndex, LoadSceneMode::Single);
}

void UAConsoleController::ApplyDevelopmentKeys() {
    const Input& input = Input::Get();
    // Null cells are skipped. Pressing both keys of a pair in one frame adds 1 and then -1,
    // leaving the level where it was.
    auto step = [&input](SDL_Scancode up, SDL_Scancode down, IntScriptableData* level) {
        if (!level) return;
        if (input.KeyDown(up)) level->Add(1);
        if (input.KeyDown(down)) level->Add(-1);
    };
    step(SDL_SCANCODE_UP, SDL_SCANCODE_DOWN, vehicleLoadLevel);
    step(SDL_SCANCODE_W, SDL_SCANCODE_S, sawQuantityLevel);
    step(SDL_SCANCODE_D, SDL_SCANCODE_A, sawQualityLevel);
    // O and L move saw quantity and quality together, while the pairs above move them separately.
    // W and O pressed in the same frame raise quantity by 2.
    step(SDL_SCANCODE_O, SDL_SCANCODE_L, sawQuantityLevel);
    step(SDL_SCANCODE_O, SDL_SCANCODE_L, sawQualityLevel);
    if (input.KeyDown(SDL_SCANCODE_0) && amountOfFuel) amountOfFuel->SetValue(0.0f);
}

}  // namespace korvex
