/*
 * Shows or hides one island of the world map from the unlock cells and passes its tap to
 * LevelManager. Start makes the first choice through SetLevelLocked, which leads to the pop the
 * first time the island is unlocked; later unlocks skip the pop. RefreshState writes the state
 * line separately, on activation and on unlock.
 */
#include "levels/LevelMapController.h"

#include "levels/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/ReferenceCheck.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiButton.h"
#include "zombies/RematchRound.h"

namespace korvex {

void LevelMapController::Awake() {
    if (islandButton) islandButton->onClick.Add(this, &LevelMapController::GoToLevel);
}

void LevelMapController::OnEnable() {
    // A pop is shown once: an island already popped comes back at full size.
    if (alreadyPopped && levelIslandImage) {
        Tweens::Kill(levelIslandImage);
        levelIslandImage->transform.SetLocalScale(glm::vec3(1.0f));
    }
    RefreshState();
}

void LevelMapController::Start() { SetLevelLocked(); }

// Needs no lock check of its own: GoToWorld ignores locked worlds and the one being played.
void LevelMapController::GoToLevel() {
    if (LevelManager::instance) LevelManager::instance->GoToWorld(levelNum);
}

void LevelMapController::SetLevelLocked() {
    const int newest = levelsUnlocked ? levelsUnlocked->Value() : 0;
    // With levelsUnlocked at 2 and the flag set, islands 0 and 1 show, 2 waits and 3 is locked;
    // once the flag clears, the next call shows 2.
    const bool waiting = levelNum == newest && justUnlockedNewLevel && justUnlockedNewLevel->Value();
    if (levelNum > newest || waiting)
        SetIslandLocked();
    else
        SetIslandUnlocked();
}

void LevelMapController::SetIslandUnlocked() {
    unlocked = true;
    if (levelIslandImage) levelIslandImage->SetActive(true);
    if (levelName) levelName->SetActive(true);
    if (trail) trail->SetActive(true);
    if (!alreadyPopped) Pop();
    // Set even when there is no picture to pop, and not cleared by SetIslandLocked, so a relocked
    // island returns without a second pop.
    alreadyPopped = true;
    RefreshState();
}

void LevelMapController::SetIslandLocked() {
    unlocked = false;
    if (levelIslandImage) levelIslandImage->SetActive(false);
    if (levelName) levelName->SetActive(false);
    if (trail) trail->SetActive(false);
}

void LevelMapController::Pop() {
    if (!levelIslandImage) return;
    Transform& picture = levelIslandImage->transform;
    picture.SetLocalScale(glm::vec3(0.0f));
    // Unscaled, so the pop plays even while game time is stopped.
    DoScale(picture, 1.0f, kPopDuration).SetEase(Ease::OutBack).SetUnscaled();
}

void LevelMapController::RefreshState() {
    if (!stateLabel) return;
    const int newest = levelsUnlocked ? levelsUnlocked->Value() : 0;
    const int maxLevels = LevelManager::instance ? LevelManager::instance->maxLevels : LevelManager::kDefaultMaxLevels;
    const bool here = currentLevel && currentLevel->Value() == levelNum;
    // Tested first, so once rematches are open the round number replaces both "Cleared" and
    // "New!".
    if (RematchRound::Open(newest, maxLevels)) {
        const std::string round = "Round " + std::to_string(RematchRound::Saved(levelNum));
        stateLabel->SetText(here ? round + " - You are here" : round);
    } else if (here)
        stateLabel->SetText("You are here");
    else if (levelNum < newest)
        stateLabel->SetText("Cleared");
    else
        stateLabel->SetText("New!");
}

void LevelMapController::RequiredReferences(ReferenceCheck& check) const {
    check.Require("levelName", levelName);
    check.Require("levelIslandImage", levelIslandImage);
    check.Require("islandButton", islandButton);
    check.Require("uiParticles", uiParticles);
    check.Require("levelsUnlocked", levelsUnlocked);
    check.Require("justUnlockedNewLevel", justUnlockedNewLevel);
    check.Require("currentLevel", currentLevel);
}

}  // namespace korvex
