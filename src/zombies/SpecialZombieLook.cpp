/*
 * Paints a zombie for the black-and-white theme and puts its body back afterwards. ThemeOn only
 * reports the manager's switch, so the caller picks between the other two functions and keeps the
 * original materials that RestoreBody needs. RestoreBody touches the body alone: parts and
 * emitters changed by ApplyBlackAndWhite stay as they are.
 */
#include "zombies/SpecialZombieLook.h"

#include "console/UAConsoleController.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "zombies/ZombieController.h"
#include "zombies/ZombieManager.h"

namespace korvex::SpecialZombieLook {

bool ThemeOn() {
    const ZombieManager* manager = ZombieManager::instance;
    return manager && manager->blackAndWhiteTheme && manager->blackAndWhiteTheme->Value();
}

void ApplyBlackAndWhite(GameObject& zombie, SkinnedMeshRenderer& body) {
    // One draw decides the whole body: 0 to 5 gives white, 6 to 9 black, and another call draws
    // afresh.
    const bool white = Random::Range(0, ZombieController::kThemeDrawRange) < ZombieController::kThemeWhiteBelow;
    const UAConsoleController* console = UAConsoleController::instance;
    const MaterialPtr whiteMat = console ? console->whiteMat : nullptr;
    const MaterialPtr blackMat = console ? console->blackMat : nullptr;
    // At least one slot is filled, even when the body reports none.
    body.SetSharedMaterials(std::vector<MaterialPtr>(static_cast<size_t>(std::max(body.MaterialCount(), 1)),
                                                     white ? whiteMat : blackMat));
    for (MeshRenderer* part : zombie.GetComponentsInChildren<MeshRenderer>(true)) part->SetSharedMaterial(whiteMat);
    for (ParticleEmitter* emitter : zombie.GetComponentsInChildren<ParticleEmitter>(true)) emitter->Stop();
}

void RestoreBody(SkinnedMeshRenderer& body, const std::vector<MaterialPtr>& originalMats) {
    body.SetSharedMaterials(originalMats);
}

}  // namespace korvex::SpecialZombieLook
