/*
 * Assembles the scene's sound objects: the one-shot manager with its pooled template, the horde
 * and wind loops, the vehicle's loops and the camera's listener. Builders take clips from the
 * SoundLibrary, levels mostly from SoundMixTuning, and pointers into GameCells, so components read
 * live settings and counts. Data listeners on those cells call the components when a value
 * changes. The four builders that create scene objects open a BuildScope first, so components wake
 * only once their fields are set.
 */
#include "content/SoundManagerContent.h"

#include "cells/components/DataListeners.h"
#include "content/GameCells.h"
#include "content/SoundLibrary.h"
#include "content/SoundMixTuning.h"
#include "feedback/ControlZombieHordeSFX.h"
#include "feedback/EngineSound.h"
#include "feedback/PlayAudioOnAwakeIfSoundOn.h"
#include "feedback/SFX.h"
#include "feedback/SFXManager.h"
#include "feedback/SawSound.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/TemplateRegistry.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "vehicle/PlayerTopDownDrivingController.h"

namespace korvex {
namespace {

// Loops sit under the effects so that cues stay clear over them.
constexpr float kHordeVolume = 0.55f;
constexpr float kAmbienceVolume = 0.35f;

// The source gets no clip here, as one template serves all one-shots; the SFX holds a direct
// pointer to the source beside it.
GameObject* BuildSoundObject(Transform* parent) {
    GameObject* soundObject = GameObject::Create("SFX", parent);
    auto* source = soundObject->AddComponent<AudioSource>();
    auto* sfx = soundObject->AddComponent<SFX>();
    sfx->audioSource = source;
    sfx->deactivateAfterSoundPlayed = true;
    return soundObject;
}

// Only sets the source up; starting it is left to the component that receives the pointer. An
// unknown clipName leaves the clip null.
AudioSource* AddLoop(GameObject& owner, const SoundLibrary& library, const char* clipName, float volume) {
    auto* source = owner.AddComponent<AudioSource>();
    source->clip = library.Find(clipName);
    source->loop = true;
    source->volume = volume;
    return source;
}

/// Adds a loop and the `Player` component that plays it while the sound is on; a `spatial` loop is
/// heard from where `owner` stands.
template <class Player>
Player* AddLoopPlayer(GameObject& owner, const SoundLibrary& library, const char* clipName, float volume, bool spatial) {
    AudioSource* loop = AddLoop(owner, library, clipName, volume);
    loop->spatial = spatial;
    // Works for a Player with audio and soundOn fields. Both are set after AddComponent, so the
    // caller must hold a BuildScope open.
    auto* player = owner.AddComponent<Player>();
    player->audio = loop;
    player->soundOn = &GameCells::Get().soundOn;
    return player;
}

}  // namespace

void RegisterSoundTemplates() { Engine::Get().Templates().Register(kSoundObjectTemplate, &BuildSoundObject); }

GameObject* BuildSoundManager(const SoundLibrary& library, Transform* parent) {
    if (!Engine::Get().Templates().Exists(kSoundObjectTemplate)) RegisterSoundTemplates();
    GameCells& cells = GameCells::Get();
    BuildScope build;  // the manager fills the pool when it wakes: every field must be set by then

    GameObject* managerObject = GameObject::Create("SFX Manager", parent);
    auto* manager = managerObject->AddComponent<SFXManager>();
    namespace names = sound_names;
    // The manager is given the template's path, not an object, so the template must be registered
    // before it wakes.
    manager->sFXGO = kSoundObjectTemplate;
    manager->soundOn = &cells.soundOn;
    // SplatSounds returns all five slots even if a name is unknown: that slot is null and the
    // others keep their places.
    manager->splatSounds = library.SplatSounds();
    manager->splatVolume = SoundMixTuning::kSplatVolume;
    manager->moneyCatchSound = library.Find(names::kMoneyCatch);
    manager->upgradeCarSound = library.Find(names::kUpgradeCar);
    manager->upgradeWeaponSound = library.Find(names::kUpgradeWeapon);
    manager->moneyPaymentSound = library.Find(names::kMoneyPayment);
    manager->notEnoughCash = library.Find(names::kNotEnoughCash);
    manager->gunFiresound = library.Find(names::kGunFire);
    manager->gunHitSound = library.Find(names::kGunHit);
    manager->rocketFiresound = library.Find(names::kRocketFire);
    manager->rocketHitSound = library.Find(names::kRocketHit);
    manager->collectGasTankSound = library.Find(names::kCollectGasTank);
    manager->zombieExplosionSFX = library.Find(names::kZombieExplosion);
    manager->destroyLimbSFX = library.Find(names::kDestroyLimb);
    manager->beatLevelSFX = library.Find(names::kBeatLevel);

    auto* settingListener = managerObject->AddComponent<BoolScriptableDataListener>();
    settingListener->m_data = &cells.soundOn;
    // OnChanged, not OnTrue, because the cached setting must follow the switch both ways.
    settingListener->OnChanged.Add(manager, &SFXManager::UpdateSoundOn);
    return managerObject;
}

GameObject* BuildZombieHordeSound(const SoundLibrary& library, Transform* parent) {
    GameCells& cells = GameCells::Get();
    BuildScope build;

    GameObject* hordeObject = GameObject::Create("Zombie Horde SFX", parent);
    auto* horde = hordeObject->AddComponent<ControlZombieHordeSFX>();
    // Uses AddLoop, not AddLoopPlayer: this controller also needs the loading flag and the zombie
    // counts to decide when to play.
    horde->audio = AddLoop(*hordeObject, library, sound_names::kZombieHordeLoop, kHordeVolume);
    horde->totalZombiesInLevel = &cells.totalAmountOfZombiesInLevel;
    horde->zombiesKilled = &cells.zombiesKilled;
    horde->soundOn = &cells.soundOn;
    horde->currentlyLoadingGame = &cells.gameCurrentlyLoading;

    auto* loadingListener = hordeObject->AddComponent<BoolScriptableDataListener>();
    loadingListener->m_data = &cells.gameCurrentlyLoading;
    // Loading has finished when the flag turns false, hence OnFalse.
    loadingListener->OnFalse.Add(horde, &ControlZombieHordeSFX::StartSound);

    auto* killListener = hordeObject->AddComponent<IntScriptableDataListener>();
    killListener->m_data = &cells.zombiesKilled;
    // Each change of the kill count makes the controller check again whether enough zombies
    // remain.
    killListener->OnChanged.Add(horde, &ControlZombieHordeSFX::CheckShouldStillPlaySFX);

    auto* soundListener = hordeObject->AddComponent<BoolScriptableDataListener>();
    soundListener->m_data = &cells.soundOn;
    soundListener->OnTrue.Add(horde, &ControlZombieHordeSFX::ResumeSound);
    return hordeObject;
}

GameObject* BuildBackgroundAmbience(const SoundLibrary& library, Transform* parent) {
    BuildScope build;

    GameObject* ambienceObject = GameObject::Create("Background Ambience", parent);
    auto* wind = AddLoopPlayer<PlayAudioOnAwakeIfSoundOn>(*ambienceObject, library, sound_names::kAmbienceWindLoop,
                                                          kAmbienceVolume, false);
    auto* soundListener = ambienceObject->AddComponent<BoolScriptableDataListener>();
    soundListener->m_data = &GameCells::Get().soundOn;
    // Waking covers the object being shown; this covers sound being switched on while it is
    // already showing.
    soundListener->OnTrue.Add(wind, &PlayAudioOnAwakeIfSoundOn::PlayIfSoundOn);
    return ambienceObject;
}

GameObject* BuildVehicleSounds(const SoundLibrary& library, GameObject& vehicle) {
    namespace T = SoundMixTuning;
    BuildScope build;

    GameObject* soundsObject = GameObject::Create("Vehicle Sounds", &vehicle.transform);
    auto* engine = AddLoopPlayer<EngineSound>(*soundsObject, library, sound_names::kEngineLoop, T::kEngineIdleVolume, true);
    // Looked up once, here, so the vehicle must already have its driving controller when this is
    // called.
    engine->driving = vehicle.GetComponent<PlayerTopDownDrivingController>();
    engine->idlePitch = T::kEngineIdlePitch;
    engine->fullPitch = T::kEngineFullPitch;
    engine->idleVolume = T::kEngineIdleVolume;
    engine->fullVolume = T::kEngineFullVolume;
    engine->fullSpeed = T::kEngineFullSpeed;
    engine->response = T::kEngineResponse;

    // A second AudioSource on the same object: each player keeps the pointer to its own loop, so
    // the two never mix.
    auto* saw = AddLoopPlayer<SawSound>(*soundsObject, library, sound_names::kSawLoop, T::kSawIdleVolume, true);
    saw->idleVolume = T::kSawIdleVolume;
    saw->biteVolume = T::kSawBiteVolume;
    // Biting lowers the pitch from 1.15 to 1.0 while the volume rises from 0.05 to 0.9.
    saw->idlePitch = T::kSawIdlePitch;
    saw->bitePitch = T::kSawBitePitch;
    saw->fullBiteZombies = T::kSawFullBiteZombies;
    // At 25 against 6 per second, the bite comes in about four times faster than it fades.
    saw->attack = T::kSawAttack;
    saw->release = T::kSawRelease;
    return soundsObject;
}

void BuildSoundListener(GameObject& mainCamera) {
    namespace T = SoundMixTuning;
    auto* listener = mainCamera.AddComponent<AudioListener>();
    listener->spatial = {.referenceDistance = T::kReferenceDistance, .rolloff = T::kRolloff,
                         .maxDistance = T::kMaxDistance};
    // Set on the device, so it scales each voice on top of its own volume: a splat at 0.5 comes to
    // 0.5 x 0.6 = 0.3.
    AudioDevice::Get().SetMasterVolume(T::kMasterVolume);
}

}  // namespace korvex
