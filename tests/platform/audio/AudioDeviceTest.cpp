/*
 * Exercises the audio device's voice handling without sound hardware. In silent mode the device
 * still hands out sources, ages voices by the time given to Update and records each start, so the
 * tests can set the clock themselves and read the counters afterwards. Play returns a handle that
 * can be stopped or changed later, while PlayOneShot returns none; both draw on the same limited
 * pool. Much of the code is about who gives way when that pool, or a clip's own limit, is full.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/Synth.h"

namespace korvex {
namespace {

// Build is given no priority, so the finished clip is wrapped in a new one that carries it.
AudioClipPtr MakeClip(const std::string& name, float seconds, int priority = 0) {
    Synth synth(seconds);
    synth.Add(Note{.duration = seconds});
    return std::make_shared<const AudioClip>(*synth.Build(name), priority);
}

// The log is cleared before each test because many count its lines. TearDown closes the shared
// device that Open or Get may have left, so the next test starts with none; devices made as locals
// end with their scope.
class AudioDeviceSilent : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }
    void TearDown() override { AudioDevice::Close(); }

    static AudioDeviceOptions Sources(int count) {
        AudioDeviceOptions options;
        options.sourceCount = count;
        return options;
    }
};

TEST_F(AudioDeviceSilent, OpeningSilentWritesExactlyOneLogLine) {
    AudioDevice device(AudioMode::Silent);
    EXPECT_EQ(device.Mode(), AudioMode::Silent);
    EXPECT_EQ(device.SourceCount(), 32);
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(AudioDeviceSilent, ADeviceThatCannotOpenRunsSilentWithOneLogLine) {
    AudioDeviceOptions options;
    // No device has this name, so opening fails on a machine with working audio too.
    options.deviceName = "korvex-test-no-such-device";
    AudioDevice device(AudioMode::Device, options);
    EXPECT_EQ(device.Mode(), AudioMode::Silent);
    EXPECT_EQ(Log::Count("audio:"), 1);
    EXPECT_TRUE(Log::Contains("running silent"));
    // And it keeps the books like any device.
    Voice voice = device.Play(MakeClip("beep", 0.1f));
    EXPECT_TRUE(device.IsPlaying(voice));
}

TEST_F(AudioDeviceSilent, GetOpensASilentDeviceWhenNoneIsOpen) {
    ASSERT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(AudioDevice::Get().Mode(), AudioMode::Silent);
    EXPECT_TRUE(AudioDevice::IsOpen());
    // The second call must return the device that the first one opened, not open another.
    EXPECT_EQ(&AudioDevice::Get(), &AudioDevice::Get());
}

TEST_F(AudioDeviceSilent, AVoicePlaysForTheClipLengthDividedByItsPitch) {
    struct Case {
        float pitch;
        float seconds;
    };
    const AudioClipPtr clip = MakeClip("half-second", 0.5f);
    for (const Case& c : {Case{1.0f, 0.5f}, Case{2.0f, 0.25f}, Case{0.5f, 1.0f}}) {
        AudioDevice device(AudioMode::Silent);
        Voice voice = device.Play(clip, {.pitch = c.pitch});
        // Stops 0.01 s short of the expected end; the next step goes 0.01 s past it. At pitch 2
        // the 0.5 s clip lasts 0.25 s, so the checks fall at 0.24 and 0.26 s.
        device.Update(c.seconds - 0.01f);
        EXPECT_TRUE(device.IsPlaying(voice)) << "pitch " << c.pitch;
        device.Update(0.02f);
        EXPECT_FALSE(device.IsPlaying(voice)) << "pitch " << c.pitch;
        EXPECT_EQ(device.ActiveVoiceCount(), 0) << "the source went back to the pool";
    }
}

TEST_F(AudioDeviceSilent, ALoopingVoicePlaysUntilStopped) {
    AudioDevice device(AudioMode::Silent);
    Voice voice = device.Play(MakeClip("horde", 0.2f), {.loop = true});
    // 120 frames are 2 s, ten times the clip's length, so a voice that did not loop would be long
    // gone.
    for (int frame = 0; frame < 120; ++frame) device.Update(1.0f / 60.0f);
    EXPECT_TRUE(device.IsPlaying(voice));
    device.Stop(voice);
    EXPECT_FALSE(device.IsPlaying(voice));
    EXPECT_EQ(device.ActiveVoiceCount(), 0);
}

TEST_F(AudioDeviceSilent, EveryStartIsCountedAndRecordedWithItsClampedSettings) {
    AudioDevice device(AudioMode::Silent);
    const AudioClipPtr coin = MakeClip("coin", 0.1f);
    // The pitch is out of range on purpose and is recorded as kMaxPitch; the 0 below becomes
    // kMinPitch. The record holds what was used, not what was asked for.
    device.PlayOneShot(coin, {.pitch = 10.0f, .volume = 0.5f}, 42);
    device.PlayOneShot(coin, {.pitch = 0.0f, .loop = true});
    device.Play(MakeClip("boom", 0.3f), {.loop = true});

    EXPECT_EQ(device.PlayCount("coin"), 2);
    EXPECT_EQ(device.PlayCount("boom"), 1);
    EXPECT_EQ(device.PlayCount("never"), 0);
    EXPECT_EQ(device.TotalPlayCount(), 3);
    EXPECT_EQ(device.PlayingCount("coin"), 2);
    ASSERT_EQ(device.History().size(), 3u);
    const PlayRecord& first = device.History()[0];
    EXPECT_EQ(first.pitch, AudioDevice::kMaxPitch);
    EXPECT_EQ(first.volume, 0.5f);
    EXPECT_EQ(first.owner, 42u);
    EXPECT_TRUE(first.oneShot);
    EXPECT_EQ(device.History()[1].pitch, AudioDevice::kMinPitch);
    EXPECT_FALSE(device.History()[1].loop) << "a one-shot never loops";
    EXPECT_TRUE(device.History()[2].loop);

    device.ClearBookkeeping();
    EXPECT_EQ(device.TotalPlayCount(), 0);
    EXPECT_TRUE(device.History().empty());
}

TEST_F(AudioDeviceSilent, AFullPoolStealsTheOldestOneShot) {
    AudioDevice device(AudioMode::Silent, Sources(3));
    for (const char* name : {"a", "b", "c"}) {
        device.PlayOneShot(MakeClip(name, 1.0f));
        // Gives each voice a different age, so that "a" is clearly the oldest when the pool is
        // full.
        device.Update(0.1f);
    }
    // All three sources are busy with clips of equal priority, so age decides and "a" loses its
    // source.
    device.PlayOneShot(MakeClip("d", 1.0f));
    EXPECT_EQ(device.PlayingCount("a"), 0);
    EXPECT_EQ(device.PlayingCount("b"), 1);
    EXPECT_EQ(device.PlayingCount("d"), 1);
    EXPECT_EQ(device.StolenCount(), 1);
    EXPECT_EQ(device.ActiveVoiceCount(), 3);
}

// A clip with a voice limit restarts its oldest voice instead of piling up; loops and other clips
// are left alone, and a clip without a limit stacks freely.
TEST_F(AudioDeviceSilent, AClipAtItsVoiceLimitEndsItsOldestVoiceToStartAgain) {
    AudioDevice device(AudioMode::Silent, Sources(16));
    // The last argument is the voice limit, here 3.
    const auto capped = std::make_shared<const AudioClip>(*MakeClip("capped", 1.0f), 0, 3);
    const AudioClipPtr free = MakeClip("free", 1.0f);
    const Voice held = device.Play(capped, {.loop = true});
    for (int i = 0; i < 6; ++i) {
        // The first three starts fill the limit, and the fourth, fifth and sixth each end the
        // oldest capped one-shot, which gives the CappedCount of 3.
        device.PlayOneShot(capped);
        device.PlayOneShot(free);
        device.Update(0.01f);
    }
    EXPECT_EQ(device.PlayingCount("capped"), 4) << "three one-shots and the loop, which does not count";
    EXPECT_TRUE(device.IsPlaying(held));
    EXPECT_EQ(device.PlayingCount("free"), 6);
    EXPECT_EQ(device.CappedCount(), 3);
    // The loop, three capped and six free voices need 10 of the 16 sources, so the pool never has
    // to steal and only the clip's own limit is at work.
    EXPECT_EQ(device.StolenCount(), 0);
    EXPECT_EQ(device.History().back().clipName, "free");
}

TEST_F(AudioDeviceSilent, APositionalPlayKeepsItsPlaceAndABadPlaceFallsBackToTheOrigin) {
    AudioDevice device(AudioMode::Silent);
    device.PlayOneShot(MakeClip("here", 0.5f), {.positional = true, .position = {3.0f, 0.0f, -2.0f}});
    EXPECT_TRUE(device.History().back().positional);
    EXPECT_EQ(device.History().back().position, glm::vec3(3.0f, 0.0f, -2.0f));
    // A position with a NaN in it is replaced as a whole: the valid 1.0 is not kept either.
    device.PlayOneShot(MakeClip("nowhere", 0.5f), {.positional = true, .position = {NAN, 1.0f, 0.0f}});
    EXPECT_EQ(device.History().back().position, glm::vec3(0.0f));
    // The forward vector has no length, so the whole call is refused and the valid position is not
    // taken over.
    device.SetListener({1.0f, 2.0f, 3.0f}, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(device.ListenerPosition(), glm::vec3(0.0f)) << "a listener facing nowhere is ignored";
    device.SetListener({NAN, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(device.ListenerPosition(), glm::vec3(0.0f));
    // Both refused calls share one log line, so a bad listener set on every frame cannot flood the
    // log.
    EXPECT_EQ(Log::Count("audio: the listener was given no usable place"), 1);
}

TEST_F(AudioDeviceSilent, LoopingVoicesAreNeverStolenAndARequestWithNothingToStealIsDroppedOnce) {
    AudioDevice device(AudioMode::Silent, Sources(2));
    Voice horde = device.Play(MakeClip("horde", 1.0f), {.loop = true});
    device.PlayOneShot(MakeClip("splat", 1.0f));
    Voice engine = device.Play(MakeClip("engine", 1.0f), {.loop = true});  // takes the one-shot's source
    // Clears the log but not the device's counters: the steal made for the engine still shows in
    // StolenCount below.
    Log::Clear();

    // Both sources now loop, so this one-shot and the held voice after it find nothing to take.
    // Each counts as dropped, but the log gets one line.
    device.PlayOneShot(MakeClip("coin", 0.1f));
    Voice refused = device.Play(MakeClip("music", 1.0f));

    EXPECT_TRUE(device.IsPlaying(horde));
    EXPECT_TRUE(device.IsPlaying(engine));
    // A refused Play returns an unassigned handle, which is how a caller can tell that nothing
    // started.
    EXPECT_FALSE(refused.IsAssigned());
    EXPECT_EQ(device.StolenCount(), 1);
    EXPECT_EQ(device.DroppedCount(), 2);
    EXPECT_EQ(Log::Count("sources are held"), 1);
}

// A shower of bills played through held voices fills the pool; what comes next must still sound.
TEST_F(AudioDeviceSilent, AFullPoolOfHeldVoicesGivesItsOldestToAClipOfTheSameOrHigherPriority) {
    AudioDevice device(AudioMode::Silent, Sources(4));
    const AudioClipPtr cash = MakeClip("cash", 1.0f, 0);
    std::vector<Voice> bills;
    for (int i = 0; i < 4; ++i) {
        bills.push_back(device.Play(cash));
        device.Update(0.05f);
    }
    // The bills are held voices but do not loop, so they may be taken; the kill has the higher
    // priority and gets the oldest.
    device.PlayOneShot(MakeClip("kill", 1.0f, 1));
    EXPECT_FALSE(device.IsPlaying(bills[0])) << "the oldest bill made way";
    EXPECT_TRUE(device.IsPlaying(bills[1]));
    EXPECT_EQ(device.PlayingCount("kill"), 1);

    // The pool now holds three bills of priority 0 and the kill of priority 1. A new bill can take
    // only its own rank or lower, so the oldest remaining bill, number 1, goes.
    Voice more = device.Play(cash);
    EXPECT_TRUE(device.IsPlaying(more)) << "a bill may take an older bill's voice";
    EXPECT_FALSE(device.IsPlaying(bills[1]));
    EXPECT_EQ(device.PlayingCount("kill"), 1) << "but never the kill's";
    EXPECT_EQ(device.StolenCount(), 2);
    EXPECT_EQ(device.DroppedCount(), 0);
}

TEST_F(AudioDeviceSilent, TheLeastImportantVoiceGoesFirstAndAHigherOneIsNeverTaken) {
    AudioDevice device(AudioMode::Silent, Sources(3));
    device.PlayOneShot(MakeClip("warning", 1.0f, 2));
    device.Update(0.05f);
    device.PlayOneShot(MakeClip("kill", 1.0f, 1));
    device.Update(0.05f);
    device.PlayOneShot(MakeClip("cash", 1.0f, 0));
    device.Update(0.05f);

    // Priority is compared before age: the cash, at 0, goes although it is the newest of the
    // three.
    device.PlayOneShot(MakeClip("pickup", 1.0f, 1));
    EXPECT_EQ(device.PlayingCount("cash"), 0) << "newer, but less important than the kill";
    EXPECT_EQ(device.PlayingCount("kill"), 1);
    // The warning is at 2 and the kill and the pickup are at 1, all above this clip's 0, so it is
    // dropped.
    device.PlayOneShot(MakeClip("bill", 1.0f, 0));
    EXPECT_EQ(device.PlayingCount("bill"), 0) << "nothing of its rank or lower is left";
    EXPECT_EQ(device.PlayingCount("warning"), 1);
    EXPECT_EQ(device.StolenCount(), 1);
    EXPECT_EQ(device.DroppedCount(), 1);
}

TEST_F(AudioDeviceSilent, AStaleHandleNeverTouchesTheVoiceThatReusedItsSource) {
    AudioDevice device(AudioMode::Silent, Sources(1));
    Voice first = device.Play(MakeClip("first", 0.1f));
    // The 0.1 s clip is over and the only source is free again, so the next voice has to reuse it.
    device.Update(0.2f);
    Voice second = device.Play(MakeClip("second", 1.0f));

    EXPECT_FALSE(device.IsPlaying(first));
    device.Stop(first);
    // Were this to reach the second voice, its 1 s clip would end after a third of a second,
    // before the 0.5 s step below.
    device.SetParams(first, {.pitch = 3.0f});
    EXPECT_TRUE(device.IsPlaying(second));
    device.Update(0.5f);
    EXPECT_TRUE(device.IsPlaying(second)) << "still at pitch 1";
}

TEST_F(AudioDeviceSilent, ChangedSettingsApplyToThePlayingVoice) {
    AudioDevice device(AudioMode::Silent);
    Voice voice = device.Play(MakeClip("rev", 1.0f));
    device.SetParams(voice, {.pitch = 2.0f});
    // At pitch 2 the 1 s clip is over after 0.5 s; at its first pitch it would still be playing.
    device.Update(0.51f);
    EXPECT_FALSE(device.IsPlaying(voice));
}

TEST_F(AudioDeviceSilent, AnOwnerStopsAndReportsAllItsVoices) {
    AudioDevice device(AudioMode::Silent);
    const AudioClipPtr clip = MakeClip("shot", 1.0f);
    // One held voice and one one-shot share owner 7, so StopOwner has to find both kinds,
    // including the one without a handle.
    device.Play(clip, {}, 7);
    device.PlayOneShot(clip, {}, 7);
    Voice other = device.Play(clip, {}, 8);
    EXPECT_TRUE(device.IsOwnerPlaying(7));

    device.StopOwner(7);
    EXPECT_FALSE(device.IsOwnerPlaying(7));
    EXPECT_TRUE(device.IsPlaying(other));
    device.StopOwner(0);
    EXPECT_TRUE(device.IsPlaying(other)) << "owner 0 means nobody";
}

TEST_F(AudioDeviceSilent, MissingAndEmptyClipsPlayNothingAndAreLoggedOnce) {
    AudioDevice device(AudioMode::Silent);
    Log::Clear();
    const AudioClipPtr empty = std::make_shared<const AudioClip>("empty", std::vector<int16_t>{});
    // Three rounds of the same two mistakes must leave one log line for each mistake, and no entry
    // in the play count.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(device.Play(nullptr).IsAssigned());
        device.PlayOneShot(empty);
    }
    EXPECT_EQ(device.ActiveVoiceCount(), 0);
    EXPECT_EQ(device.TotalPlayCount(), 0);
    EXPECT_EQ(Log::Count("without a clip"), 1);
    EXPECT_EQ(Log::Count("'empty' is empty"), 1);
}

TEST_F(AudioDeviceSilent, OpeningReplacesTheCurrentDevice) {
    AudioDevice& first = AudioDevice::Open(AudioMode::Silent);
    first.Play(MakeClip("x", 1.0f));
    AudioDevice& second = AudioDevice::Open(AudioMode::Silent, Sources(4));
    EXPECT_EQ(&AudioDevice::Get(), &second);
    EXPECT_EQ(second.SourceCount(), 4);
    // The new device starts with no voices: the clip still playing on the first one is not carried
    // over.
    EXPECT_EQ(second.ActiveVoiceCount(), 0);
}

}  // namespace
}  // namespace korvex
