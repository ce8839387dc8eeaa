/*
 * Gives the engine its scene list, templates and levels, and holds the one sound library of the
 * run. Sound synthesis is kept apart from registration: PrepareSounds starts it once, and Sounds
 * hands out the finished library, blocking while the work is still going on.
 */
#include "content/GameContent.h"

#include <future>
#include <mutex>
#include <system_error>

#include "content/EffectTemplates.h"
#include "content/SoundLibrary.h"
#include "content/SoundManagerContent.h"
#include "content/hub/HubContent.h"
#include "content/hud/DangerSignContent.h"
#include "content/levels/FirstWorldLevel.h"
#include "content/levels/RunnerDemoContent.h"
#include "content/levels/ThemedWorldLevel.h"
#include "content/levels/SmashableProps.h"
#include "content/scenes/GameScene.h"
#include "content/survivors/SurvivorContent.h"
#include "content/vehicles/FuelContent.h"
#include "content/vehicles/SawRackContent.h"
#include "content/vehicles/VehicleContent.h"
#include "content/weapons/WeaponTemplates.h"
#include "content/zombies/BossTemplate.h"
#include "content/zombies/SpecialZombieTemplates.h"
#include "content/zombies/ZombieTemplates.h"
#include "content/scenes/LoadingScene.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"

namespace korvex {

void GameContent::Install() {
    // Order matters: the positions must match kLoadingScene (0) and kGameScene (1) in the header.
    Engine::Get().Scenes().SetBuildList({
        {"Loading", &BuildLoadingScene},
        {"Game", &BuildGameScene},
    });
    RegisterSoundTemplates();
    RegisterEffectTemplates();
    RegisterSmashEffect();
    RegisterVehicleTemplates();
    RegisterSawRackTemplate();
    RegisterWeaponTemplates();
    RegisterZombieTemplates();
    RegisterBossTemplate();
    RegisterSpecialZombieTemplates();
    RegisterDangerSignTemplate();
    RegisterSurvivorTemplates();
    RegisterHubTemplate();
    RegisterRunnerDemoTemplate();
    InstallFirstWorldLevel();
    InstallThemedWorldLevels();
}

namespace {

// Empty until PrepareSounds assigns it, so nothing may call get() on it before then.
std::shared_future<const SoundLibrary*>& PendingSounds() {
    static std::shared_future<const SoundLibrary*> pending;
    return pending;
}

const SoundLibrary* SynthesiseSounds() {
    // Synthesis takes tens of milliseconds: once per run, not once per level load.
    static const SoundLibrary library;
    return &library;
}

}  // namespace

void GameContent::PrepareSounds() {
    static std::once_flag started;
    // A second caller arriving during the first call waits here, so the future is set by the time
    // any call returns.
    std::call_once(started, [] {
        try {
            // share() is needed because Sounds calls get() again and again, and a plain future is
            // spent after one get().
            PendingSounds() = std::async(std::launch::async, &SynthesiseSounds).share();
        } catch (const std::system_error&) {
            // No threads here: the first use synthesises them in place.
            PendingSounds() = std::async(std::launch::deferred, &SynthesiseSounds).share();
        }
    });
}

const SoundLibrary& GameContent::Sounds() {
    // Makes an earlier PrepareSounds call optional. An exception thrown during synthesis is stored
    // in the future and comes out of get() here.
    PrepareSounds();
    return *PendingSounds().get();
}

}  // namespace korvex
