/*
 * Keeps what a level's zombies share: the list of them, the kill count, the sleepers and plain
 * copies of the upgrade cells that hits read. Awake publishes the instance and settles the rematch
 * round; Start then builds the list, adds kills restored from earlier launches and fills the
 * copies; Update wakes sleepers near the vehicle or a bomb. Kills come in through SetKillCount,
 * which passes them on to the displays. Colour, theme and scale changes walk the list and skip
 * zombies that are gone.
 */
#include "zombies/ZombieManager.h"

#include <algorithm>

#include "economy/SaveKeys.h"
#include "platform/store/KeyValueStore.h"
#include "zombies/RematchRound.h"

#include "levels/ProgressBarController.h"
#include "levels/SceneComponents.h"
#include "levels/UpdateKillCount.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "vehicle/KorvexController.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieTracker.h"

namespace korvex {

ZombieManager* ZombieManager::instance = nullptr;

void ZombieManager::Awake() {
    instance = this;
    const KeyValueStore& store = KeyValueStore::Instance();
    const int unlocked = store.GetInt(SaveKeys::kLevelsUnlocked, 0);
    rematchRound = RematchRound::Of(store.GetInt(SaveKeys::kCurrentLevel, 0), unlocked, maxLevels);
    sawPowerLevel = RematchRound::Open(unlocked, maxLevels) ? RematchRound::SawPowerLevel() : 0;
    // The cell outlives the scene: a new level starts its count from nothing.
    if (zombiesKilled) zombiesKilled->SetValue(killCount);
}

void ZombieManager::Update() {
    const KorvexController* vehicle = KorvexController::instance;
    if (!vehicle) return;
    bombPoints.clear();
    if (const ZombieTracker* tracker = ZombieTracker::instance)
        for (const Ref<GameObject>& bomb : tracker->bombs)
            if (const GameObject* live = bomb.Get()) bombPoints.push_back(live->transform.Position());
    dormant.WakeNear(vehicle->transform().Position(), distanceToWake, bombPoints,
                     distanceToEnableColl + ZombieController::kExtraCollReach + DormantZombies::kSleepMargin);
}

void ZombieManager::Start() {
    const Scene* scene = gameObject().GetScene();
    // This total and the list below come from two different searches, so their sizes may differ;
    // Enlist later extends the list but not the total.
    totalZombies = static_cast<int>(FindSceneComponents<ZombieController>(scene, true).size());
    zombies.clear();
    for (ZombieController* zombie : FindSceneComponents<ZombieController>(scene, false)) {
        zombies.emplace_back(zombie);
        zombie->enlisted = true;
    }
    listedZombies = true;
    // The zombies killed in earlier launches belong to the level too: the bar and the boss threshold
    // go on from where they were left.
    totalZombies += restoredKills;

    if (sawQualityLevel) sawQualityLevelValue = sawQualityLevel->Value();
    if (sawDamageAmountPerLevel) sawDamageAmountPerLevelValue = sawDamageAmountPerLevel->Value();
    if (fireDamageLevel) fireDamageLevelValue = fireDamageLevel->Value();
    if (fireDamageValueMultiplier) fireDamageValueMultiplierValue = fireDamageValueMultiplier->Value();
    // The total was raised first so that the refresh sees a matching pair: 80 zombies found and 20
    // restored kills give 20 of 100.
    if (restoredKills > 0) SetKillCount(killCount + restoredKills);
}

void ZombieManager::Enlist(ZombieController& zombie) {
    // Refused until Start has built the list, when already on it, or when from another scene, as
    // can happen while worlds change and the instance already names the new manager.
    if (!listedZombies || zombie.enlisted || zombie.gameObject().GetScene() != gameObject().GetScene()) return;
    zombie.enlisted = true;
    zombies.emplace_back(&zombie);
}

// With 0.5 per round, two rounds past the first play give 2.0, so a zombie of 100 health gets 200.
// Rounds below the first play count as zero.
float ZombieManager::RematchHealthScale() const {
    return 1.0f + rematchHealthPerRound * static_cast<float>(std::max(0, rematchRound - RematchRound::kFirstPlay));
}

// Scales saw hits; ShootZombie does not use it.
float ZombieManager::SawPowerScale() const { return 1.0f + sawPowerPerLevel * static_cast<float>(sawPowerLevel); }

// Calls add up, and must come before Start, which reads the sum once.
void ZombieManager::CountRestoredKills(int gone) {
    if (gone > 0) restoredKills += gone;
}

void ZombieManager::OnDestroy() {
    dormant.Clear();
    // A newer manager may already have taken the instance; the old one's end must not clear it.
    if (instance == this) instance = nullptr;
}

void ZombieManager::SetKillCount(int value) {
    killCount = value;
    if (zombiesKilled) zombiesKilled->SetValue(killCount);
    if (ProgressBarController::instance) ProgressBarController::instance->UpdateProgress();
    if (UpdateKillCount::instance) UpdateKillCount::instance->UpdateText();
}

void ZombieManager::SetZombieColor(const glm::vec4& value) {
    zombieColor = value;
    ChangeZombieColor();
}

void ZombieManager::SetZombieOutline(const glm::vec4& value) {
    zombieOutline = value;
    ChangeZombieOutline();
}

void ZombieManager::SetColorZombies() {
    for (const Ref<ZombieController>& zombie : zombies)
        if (ZombieController* live = zombie.Get()) live->SetColor();
}

void ZombieManager::ChangeZombieScale() {
    const float scale = zombieScale ? zombieScale->Value() : 1.0f;
    for (const Ref<ZombieController>& zombie : zombies)
        if (ZombieController* live = zombie.Get()) live->transform().SetLocalScale(glm::vec3(scale));
}

template <class Paint>
void ZombieManager::PaintZombies(Paint paint) {
    // Material gives a body its own copy, so painted zombies no longer share one. Zombies that
    // join the list later are not painted by an earlier call.
    for (const Ref<ZombieController>& zombie : zombies) {
        ZombieController* live = zombie.Get();
        if (!live) continue;
        if (live->renderer) paint(live->renderer->Material());
        if (auto* skinned = live->gameObject().GetComponentInChildren<SkinnedMeshRenderer>(true))
            paint(skinned->Material());
    }
}

void ZombieManager::ChangeZombieColor() {
    PaintZombies([this](Material& material) { material.SetColor(zombieColor); });
}

void ZombieManager::ChangeZombieOutline() {
    PaintZombies(
        [this](Material& material) { material.SetColor(MaterialProperty::OutlineColor, zombieOutline); });
}

// Saw hits read the copy, so call this after the cell changes. The damage per level is not
// refreshed here.
void ZombieManager::UpdateSawQualityValue() {
    if (sawQualityLevel) sawQualityLevelValue = sawQualityLevel->Value();
}

void ZombieManager::UpdateFireDamageValue() {
    if (fireDamageLevel) fireDamageLevelValue = fireDamageLevel->Value();
}

// The zombiesKilled cell is not required: without it the count lives in killCount alone.
void ZombieManager::RequiredReferences(ReferenceCheck& check) const {
    check.Require("fireDamageLevel", fireDamageLevel);
    check.Require("fireDamageValueMultiplier", fireDamageValueMultiplier);
    check.Require("sawQualityLevel", sawQualityLevel);
    check.Require("sawDamageAmountPerLevel", sawDamageAmountPerLevel);
    check.Require("totalAmountOfZombiesInLevel", totalAmountOfZombiesInLevel);
    check.Require("zombieScale", zombieScale);
}

}  // namespace korvex
