/*
 * Creates animators that draw nothing and play one shared, read-only clip set, each with its own
 * start phase and speed, then lists them on the synchroniser, which hands walk time to the crowd.
 */
#include "content/zombies/CrowdAnimationContent.h"

#include <memory>
#include <string>

#include "content/zombies/ZombieTuning.h"
#include "platform/GameObject.h"
#include "zombies/AdjustFPSForZombies.h"
#include "zombies/BakedMeshAnimator.h"

namespace korvex {

AdjustFPSForZombies* BuildCrowdAnimation(Transform* parent) {
    GameObject* root = GameObject::Create("Crowd Animation", parent);
    auto* synchroniser = root->AddComponent<AdjustFPSForZombies>();
    synchroniser->walkingClip = "Zombie walk";
    // The references only keep time: their clip has the crowd's cycle length and no mesh to draw.
    auto clips = std::make_shared<const BakedClipSet>(
        BakedClipSet{{"Zombie walk", kNoMesh, ZombieTuning::kWalkClipSeconds}});
    for (int i = 0; i < ZombieTuning::kReferenceAnimators; ++i) {
        GameObject* holder = GameObject::Create("Walk Reference " + std::to_string(i), &root->transform);
        auto* reference = holder->AddComponent<BakedMeshAnimator>();
        reference->clips = clips;
        // The phase is a fraction of the cycle, so it is multiplied by the clip length to give
        // seconds: 0.5 would start half a cycle in.
        reference->SetTime(ZombieTuning::kReferencePhases[i] * ZombieTuning::kWalkClipSeconds);
        reference->SetPlaybackSpeed(ZombieTuning::kReferenceSpeeds[i]);
        synchroniser->animReferences.emplace_back(reference);
    }
    return synchroniser;
}

}  // namespace korvex
