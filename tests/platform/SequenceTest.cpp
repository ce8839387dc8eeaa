/*
 * Runs coroutine sequences owned by a component through simulated frames and checks where they
 * resume and what ends them. The sequences record what they reach in a journal or a counter, and
 * the tests advance the engine with Frames or Seconds and compare the result. Game time moves 1/60
 * s a frame and frames count from 0, so work done in the 30th frame is recorded as frame 29.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/Sequence.h"
#include "platform/Time.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

class Stepper : public Component {
public:
    std::vector<std::string> journal;

    // `note` is taken by value because the coroutine lives on after the call that created it; a
    // reference to the caller's temporary string would dangle after the wait.
    Sequence WaitThenNote(float seconds, std::string note) {
        journal.push_back("begin " + note);
        co_await WaitSeconds(seconds);
        journal.push_back(note + " at frame " + std::to_string(Time::FrameCount()));
    }
    Sequence NextFrameThenNote() {
        co_await WaitNextFrame{};
        journal.push_back("next frame " + std::to_string(Time::FrameCount()));
    }
    Sequence EndOfFrameThenNote() {
        co_await WaitEndOfFrame{};
        journal.push_back("end of frame " + std::to_string(Time::FrameCount()));
    }
    Sequence Forever() {
        for (;;) {
            co_await WaitSeconds(0.1f);
            ++ticks;
        }
    }
    // The reference is kept across the waits, so the caller's variable has to outlive the
    // sequence.
    Sequence CountEveryTenthOfASecond(int& counter) {
        for (;;) {
            co_await WaitSeconds(0.1f);
            ++counter;
        }
    }
    Sequence DeactivateSelfThenContinue() {
        co_await WaitNextFrame{};
        // This does not unwind the coroutine: the next line still runs, and the sequence ends at
        // the co_await after it.
        gameObject().SetActive(false);
        journal.push_back("after deactivating");
        co_await WaitNextFrame{};
        journal.push_back("never");
    }
    int ticks = 0;
};

class Sequences : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("stepper");
        stepper = object->AddComponent<Stepper>();
    }
    GameObject* object = nullptr;
    Stepper* stepper = nullptr;
};

TEST_F(Sequences, AWaitInGameSecondsEndsInTheFirstFrameAtOrPastItsTime) {
    stepper->StartSequence(stepper->WaitThenNote(0.5f, "done"));
    EXPECT_THAT(stepper->journal, ElementsAre("begin done")) << "runs at once up to its first wait";
    Frames(29);
    EXPECT_EQ(stepper->journal.size(), 1u);
    Frames(1);  // 30 frames of 1/60 s make 0.5 s
    EXPECT_THAT(stepper->journal, ElementsAre("begin done", "done at frame 29"));
}

TEST_F(Sequences, GameWaitsFollowTheTimeScale) {
    Time::SetTimeScale(0.5f);
    stepper->StartSequence(stepper->WaitThenNote(0.5f, "slow"));
    // At half speed 30 frames make 0.25 s of game time, so the 0.5 s wait needs all 60.
    Frames(30);
    EXPECT_EQ(stepper->journal.size(), 1u);
    Frames(30);
    EXPECT_EQ(stepper->journal.size(), 2u);
}

TEST_F(Sequences, NextFrameAndEndOfFrameResumeWhereTheySay) {
    stepper->StartSequence(stepper->NextFrameThenNote());
    stepper->StartSequence(stepper->EndOfFrameThenNote());
    Frames(1);
    // Both resume in the first frame run, number 0; the journal order shows the next-frame wait
    // resuming before the end-of-frame one.
    EXPECT_THAT(stepper->journal, ElementsAre("next frame 0", "end of frame 0"));
}

TEST_F(Sequences, DeactivatingTheOwnerEndsItsSequences) {
    SequenceHandle handle = stepper->StartSequence(stepper->Forever());
    // 0.55 s is 33 frames and a tick takes 6, so the fifth falls in frame 30 and a sixth would
    // need 36.
    Seconds(0.55);
    EXPECT_EQ(stepper->ticks, 5);
    object->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    object->SetActive(true);
    Seconds(1.0);
    EXPECT_EQ(stepper->ticks, 5) << "a sequence does not come back with its object";
}

TEST_F(Sequences, ASequenceThatDeactivatesItsOwnObjectRunsToItsNextWaitAndEnds) {
    SequenceHandle handle = stepper->StartSequence(stepper->DeactivateSelfThenContinue());
    Frames(3);
    EXPECT_THAT(stepper->journal, ElementsAre("after deactivating"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Sequences, AStoppedHandleEndsOnlyItsOwnSequence) {
    SequenceHandle first = stepper->StartSequence(stepper->WaitThenNote(0.1f, "first"));
    stepper->StartSequence(stepper->WaitThenNote(0.1f, "second"));
    first.Stop();
    // Stopping a handle whose sequence has already ended has to be harmless.
    first.Stop();
    Seconds(0.2);
    // "begin first" is there because StartSequence ran that sequence up to its wait before Stop
    // was called.
    EXPECT_THAT(stepper->journal, ElementsAre("begin first", "begin second", "second at frame 5"));
}

TEST_F(Sequences, DestroyingTheOwnerEndsItsSequences) {
    SequenceHandle handle = stepper->StartSequence(stepper->Forever());
    Destroy(object);
    // Destroy is carried out at the end of a frame, so one frame must run before the handle is
    // checked.
    Frames(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Engine::Get().Sequences().RunningCount(), 0u);
}

// Destruction waits for the end of the frame; a sequence whose wait ends in the frame its owner was
// destroyed must not run on into a half-gone object (a zombie killed twice, say).
TEST_F(Sequences, ASequenceDueInTheFrameItsOwnerWasDestroyedDoesNotResume) {
    int counted = 0;
    stepper->StartSequence(stepper->CountEveryTenthOfASecond(counted));
    Frames(5);  // 0.083 s: the next count falls due in the next frame
    bool destroyed = false;
    Engine::Get().AddHook(FramePhase::PreUpdate, [this, &destroyed] {
        // The hook is called on each PreUpdate; the flag keeps it to a single Destroy and later
        // proves that the hook ran.
        if (destroyed) return;
        destroyed = true;
        Destroy(object);
    });
    Frames(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(Engine::Get().Sequences().RunningCount(), 0u);
}

TEST_F(Sequences, AnInactiveObjectCannotStartASequence) {
    object->SetActive(false);
    SequenceHandle handle = stepper->StartSequence(stepper->Forever());
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(Log::Contains("Sequence not started"));
}

}  // namespace
}  // namespace korvex::test
