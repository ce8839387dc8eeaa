/*
 * Follows a pooled sound object from leaving the pool to its return. Playing a clip fixes its
 * pitch and starts a wait that shrinks as the pitch rises; when the wait ends, the object goes
 * inactive with its source reset. The tests read the start pitch from the device history and the
 * rest from the object itself.
 */
#include <gmock/gmock.h>

#include "SoundSceneFixture.h"
#include "feedback/SFX.h"
#include "platform/audio/AudioSource.h"

namespace korvex::test {
namespace {

class PooledSound : public SoundSceneFixture {
protected:
    /// The sound object now out of the pool, if exactly one is.
    static SFX* TakenSoundObject() {
        // Idle pool objects are inactive, so activity marks the one in use; two at once give null
        // rather than an arbitrary pick.
        SFX* taken = nullptr;
        int count = 0;
        for (GameObject* object : Engine::Get().Objects())
            if (SFX* sfx = object->GetComponent<SFX>(); sfx && object->ActiveInHierarchy())
                taken = sfx, ++count;
        return count == 1 ? taken : nullptr;
    }
};

TEST_F(PooledSound, ARandomPitchLastsTheWholePlayAndIsBackToOneForTheNextUse) {
    SFXManager* manager = BuildManager();
    manager->moneyCatchSound = Tone("money", 1.0f);
    manager->PlayMoneySound();
    ASSERT_EQ(Device().History().size(), 1u);
    const float pitch = Device().History().back().pitch;
    EXPECT_GE(pitch, SFX::kMinRandomPitch);
    EXPECT_LE(pitch, SFX::kMaxRandomPitch);
    // At a pitch of exactly 1 the later reset check would pass even if nothing were reset.
    ASSERT_NE(pitch, 1.0f) << "pick another seed";

    SFX* sfx = TakenSoundObject();
    ASSERT_NE(sfx, nullptr);
    Frames(2);  // source settings reach the playing clip on its Update
    EXPECT_EQ(sfx->audioSource->pitch, pitch) << "the clip keeps sounding at the drawn pitch";
    EXPECT_TRUE(sfx->audioSource->IsPlaying());

    // Back in the pool after 0.9 of its playing time at that pitch, reset for the next user.
    const double returnAfter = SFX::kReturnAfterShareOfClip * 1.0 / pitch;
    // The two frames already run count toward the wait, so the 0.05 s margin has to be longer than
    // they are.
    Seconds(returnAfter - 0.05);
    EXPECT_TRUE(sfx->gameObject().ActiveSelf());
    Seconds(0.1);
    EXPECT_FALSE(sfx->gameObject().ActiveSelf());
    EXPECT_EQ(sfx->audioSource->pitch, 1.0f);
    EXPECT_EQ(sfx->audioSource->clip, nullptr);
    EXPECT_EQ(Pool().IdleCount(kSoundObjectTemplate), SFXManager::kReadySoundObjects);
}

TEST_F(PooledSound, SetAudioClipAndPlayKeepsThePitchAndAReplayRestartsTheWaitToReturn) {
    BuildManager();
    GameObject* object = Pool().Take(kSoundObjectTemplate, glm::vec3(0.0f));
    SFX* sfx = object->GetComponent<SFX>();
    sfx->audioSource->pitch = 1.5f;
    const AudioClipPtr clip = Tone("beep", 0.6f);
    sfx->SetAudioClipAndPlay(clip);
    EXPECT_EQ(sfx->audioSource->clip, clip);
    EXPECT_FLOAT_EQ(Device().History().back().pitch, 1.5f);

    // The first play alone would return at 0.6 * 0.9 / 1.5 = 0.36 s. The replay at 0.2 s moves
    // that to 0.56 s, so the object is still out at 0.5 s and back by 0.6 s.
    Seconds(0.2);
    sfx->SetAudioClipAndPlay(clip);  // returns 0.9 * 0.6 / 1.5 = 0.36 s after this replay
    Seconds(0.3);
    EXPECT_TRUE(object->ActiveSelf()) << "the first play's return was cancelled";
    Seconds(0.1);
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace
}  // namespace korvex::test
