/*
 * Checks the animation playback that a crowd of zombies shares. One half steps a single animator
 * with two clips of different length and reads its time, phase and mesh. The other half builds a
 * synchroniser and confirms that zombies copy time and speed from one of its reference animators,
 * both when set up and when switched back on. The synchroniser has to exist before the zombies are
 * made.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "content/zombies/CrowdAnimationContent.h"
#include "content/zombies/ZombieTuning.h"
#include "platform/Log.h"
#include "zombies/AdjustFPSForZombies.h"
#include "zombies/BakedMeshAnimator.h"
#include "zombies/ZombieSceneFixture.h"

namespace korvex::test {
namespace {

class CrowdAnimationTest : public ZombieScene {
protected:
    static constexpr MeshId kWalkMesh = 7;
    static constexpr MeshId kAttackMesh = 8;

    BakedMeshAnimator* Animator() {
        BuildScope build;
        // The clips are assigned while the build scope is still open, so the animator has them
        // when it starts and shows the first clip, the walk.
        auto* animator = GameObject::Create("Body")->AddComponent<BakedMeshAnimator>();
        animator->clips = std::make_shared<const BakedClipSet>(
            BakedClipSet{{"Zombie walk", kWalkMesh, 1.0f}, {"Zombie Attack", kAttackMesh, 0.5f}});
        return animator;
    }
};

TEST_F(CrowdAnimationTest, PlaybackTimeRunsWithGameTimeAtThePlaybackSpeedAndWrapsAtTheClipLength) {
    BakedMeshAnimator* animator = Animator();
    animator->SetTime(0.25f);
    animator->SetPlaybackSpeed(2.0f);
    // From 0.25 s, a quarter second at speed 2 adds 0.5 and gives 0.75. The next quarter reaches
    // 1.25, which wraps at the 1 s clip length to 0.25.
    Seconds(0.25);
    EXPECT_NEAR(animator->PlaybackTime(), 0.75f, 1e-3f);
    Seconds(0.25);
    EXPECT_NEAR(animator->PlaybackTime(), 0.25f, 1e-3f);
    animator->SetPlaybackSpeed(0.0f);
    Seconds(0.5);
    EXPECT_NEAR(animator->PlaybackTime(), 0.25f, 1e-3f) << "speed 0 holds the pose";
}

TEST_F(CrowdAnimationTest, ACrossfadeSwapsTheMeshKeepingThePhaseAndAnUnknownClipIsLoggedAndIgnored) {
    BakedMeshAnimator* animator = Animator();
    EXPECT_EQ(animator->mesh, kWalkMesh);
    // 0.6 s into the 1 s walk is phase 0.6. The attack lasts 0.5 s, so the same phase is 0.3 s
    // there.
    animator->SetTime(0.6f);
    animator->Crossfade("Zombie Attack");
    EXPECT_EQ(animator->mesh, kAttackMesh);
    EXPECT_NEAR(animator->Phase(), 0.6f, 1e-3f);
    EXPECT_NEAR(animator->PlaybackTime(), 0.3f, 1e-3f);
    animator->Crossfade("Zombie Dance");
    EXPECT_EQ(animator->CurrentClip()->name, "Zombie Attack");
    EXPECT_EQ(Log::Count("has no clip \"Zombie Dance\""), 1);
}

TEST_F(CrowdAnimationTest, AZombieTakesTheTimeAndSpeedOfOneReferenceWhenSetUpAndWhenReactivated) {
    AdjustFPSForZombies* synchroniser = BuildCrowdAnimation(nullptr);
    Seconds(0.3);
    // Speed and time must both match the same reference. A zombie with one reference's speed and
    // another's time would be out of step with both.
    auto matchesAReference = [&](const BakedMeshAnimator* animator) {
        for (const Ref<BakedMeshAnimator>& reference : synchroniser->animReferences)
            if (reference->PlaybackSpeed() == animator->PlaybackSpeed() &&
                std::abs(reference->PlaybackTime() - animator->PlaybackTime()) < 1e-4f)
                return true;
        return false;
    };
    std::set<float> speeds;
    for (int i = 0; i < 30; ++i) {
        ZombieController* zombie = Zombie(0);
        EXPECT_TRUE(matchesAReference(zombie->bakedAnimator));
        speeds.insert(zombie->bakedAnimator->PlaybackSpeed());
    }
    // Thirty zombies must spread over more than one speed, yet cannot show more speeds than there
    // are references.
    EXPECT_GT(speeds.size(), 1u);
    EXPECT_LE(speeds.size(), static_cast<size_t>(ZombieTuning::kReferenceAnimators));

    ZombieController* zombie = Zombie(1);
    // The copied values are overwritten with ones of the test's own, so a match after reactivation
    // can come from a new copy alone.
    zombie->bakedAnimator->SetTime(0.123f);
    zombie->bakedAnimator->SetPlaybackSpeed(3.0f);
    zombie->gameObject().SetActive(false);
    zombie->gameObject().SetActive(true);
    EXPECT_TRUE(matchesAReference(zombie->bakedAnimator));
}

TEST_F(CrowdAnimationTest, ASynchroniserWithoutReferencesLogsOnceAndLeavesZombiesAlone) {
    GameObject::Create("Crowd Animation")->AddComponent<AdjustFPSForZombies>();
    // Five zombies meet the empty synchroniser, but the message must appear once rather than once
    // per zombie.
    for (int i = 0; i < 5; ++i) Zombie(0);
    EXPECT_EQ(Log::Count("has no reference animators"), 1);
}

}  // namespace
}  // namespace korvex::test
