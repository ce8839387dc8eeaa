/*
 * Hands a zombie's animator the time and speed of a randomly drawn reference, reached through a
 * static instance set in Awake. An empty list logs once and changes nothing.
 */
#include "zombies/AdjustFPSForZombies.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "zombies/BakedMeshAnimator.h"

namespace korvex {

AdjustFPSForZombies* AdjustFPSForZombies::instance = nullptr;

void AdjustFPSForZombies::Awake() { instance = this; }

void AdjustFPSForZombies::OnDestroy() {
    // Clears only its own registration, so a later instance that has replaced it stays reachable.
    if (instance == this) instance = nullptr;
}

void AdjustFPSForZombies::SetTimeToRandomReference(BakedMeshAnimator* animator) {
    if (!animator) return;
    if (animReferences.empty()) {
        if (!reportedNoReferences) {
            Log::Write("AdjustFPSForZombies on \"" + gameObject().Name() +
                       "\" has no reference animators; zombies keep their own walk phase");
            reportedNoReferences = true;
        }
        return;
    }
    const int index = Random::Range(0, static_cast<int>(animReferences.size()));
    const BakedMeshAnimator* reference = animReferences[static_cast<size_t>(index)].Get();
    if (!reference) return;
    animator->SetTime(reference->PlaybackTime());
    // Set after the time: the speed change re-anchors at the playback time just copied.
    animator->SetPlaybackSpeed(reference->PlaybackSpeed());
}

}  // namespace korvex
