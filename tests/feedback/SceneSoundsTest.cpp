/*
 * Checks when the scene's looping sounds start and stop. The horde loop depends on the loading,
 * sound and zombie-count cells, and a change of the kill count makes it compare the zombies left
 * with its limit. The ambience loop depends on being shown while sound is on. PlayCount tells how
 * often a loop was started, PlayingCount how many copies sound now.
 */
#include <gmock/gmock.h>

#include "SoundSceneFixture.h"
#include "content/SoundNames.h"
#include "feedback/ControlZombieHordeSFX.h"
#include "platform/audio/AudioSource.h"

namespace korvex::test {
namespace {

namespace names = sound_names;

class SceneSounds : public SoundSceneFixture {
protected:
    static int HordePlaying() { return Device().PlayingCount(names::kZombieHordeLoop); }
    static ControlZombieHordeSFX* BuildHorde() {
        return BuildZombieHordeSound(Library(), nullptr)->GetComponent<ControlZombieHordeSFX>();
    }
};

TEST_F(SceneSounds, TheHordeStartsWithTheLevelAndStopsOnceNineOrFewerZombiesAreLeft) {
    // The limit lies between the first two rows: 20 - 10 = 10 left keeps playing, 20 - 11 = 9
    // stops.
    const struct {
        int total;
        int killed;
        bool keepsPlaying;
    } cases[] = {{20, 10, true}, {20, 11, false}, {20, 20, false}, {12, 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.total - c.killed << " left of " << c.total);
        Cells().totalAmountOfZombiesInLevel.SetValue(c.total);
        // The cells outlive the horde object, so the previous row's kills must be cleared before
        // the next horde starts.
        Cells().zombiesKilled.SetValue(0);
        ControlZombieHordeSFX* horde = BuildHorde();
        Frames(1);
        ASSERT_EQ(HordePlaying(), 1) << "started with the level";
        Cells().zombiesKilled.SetValue(c.killed);  // the kill-count listener runs the check
        Frames(1);
        EXPECT_EQ(HordePlaying(), c.keepsPlaying ? 1 : 0);
        // A loop left over from this row would be counted in the next one.
        Destroy(&horde->gameObject());
        Frames(1);
    }
}

TEST_F(SceneSounds, TheHordeWaitsForLoadingToFinish) {
    Cells().gameCurrentlyLoading.SetValue(true);
    BuildHorde();
    Frames(3);
    EXPECT_EQ(HordePlaying(), 0);
    Cells().gameCurrentlyLoading.SetValue(false);
    Frames(1);
    EXPECT_EQ(HordePlaying(), 1);
    Seconds(20.0);
    EXPECT_EQ(HordePlaying(), 1) << "it loops";
}

TEST_F(SceneSounds, WithSoundOffTheHordeNeverStartsButStopSoundStopsItWhateverTheSetting) {
    Cells().soundOn.SetValue(false);
    Cells().totalAmountOfZombiesInLevel.SetValue(20);
    ControlZombieHordeSFX* horde = BuildHorde();
    Frames(1);
    horde->StartSound();
    // Counts starts rather than current playback, so even a brief play would show.
    EXPECT_EQ(Device().PlayCount(names::kZombieHordeLoop), 0);

    Cells().soundOn.SetValue(true);
    horde->StartSound();
    Frames(1);
    // Sound goes off before the kills are set; with none of the 20 left, the check would otherwise
    // stop the loop.
    Cells().soundOn.SetValue(false);
    Cells().zombiesKilled.SetValue(20);
    EXPECT_EQ(HordePlaying(), 1) << "the check only runs with sound on";
    horde->StopSound();
    Frames(1);
    EXPECT_EQ(HordePlaying(), 0);
}

TEST_F(SceneSounds, ABackgroundSourceStartsWhenCreatedAndEachTimeItIsShownIfSoundIsOn) {
    GameObject* ambience = BuildBackgroundAmbience(Library(), nullptr);
    EXPECT_EQ(Device().PlayCount(names::kAmbienceWindLoop), 1);
    ambience->SetActive(false);
    ambience->SetActive(true);
    EXPECT_EQ(Device().PlayCount(names::kAmbienceWindLoop), 2);
    EXPECT_EQ(Device().PlayingCount(names::kAmbienceWindLoop), 1) << "restarted, not doubled";

    // Showing the object with sound off must leave the count at the 2 starts made so far.
    Cells().soundOn.SetValue(false);
    ambience->SetActive(false);
    ambience->SetActive(true);
    EXPECT_EQ(Device().PlayCount(names::kAmbienceWindLoop), 2);
}

}  // namespace
}  // namespace korvex::test
