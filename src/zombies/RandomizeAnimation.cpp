/*
 * Adds a random advance of up to kMaxAdvanceSeconds to the animation's current playback time at
 * start, rather than replacing that time.
 */
#include "zombies/RandomizeAnimation.h"

#include "platform/Random.h"
#include "platform/ReferenceCheck.h"
#include "zombies/BakedMeshAnimator.h"

namespace korvex {

void RandomizeAnimation::Start() {
    if (!anim) return;
    anim->SetTime(anim->PlaybackTime() + Random::Range(0.0f, kMaxAdvanceSeconds));
}

void RandomizeAnimation::RequiredReferences(ReferenceCheck& check) const { check.Require("anim", anim); }

}  // namespace korvex
