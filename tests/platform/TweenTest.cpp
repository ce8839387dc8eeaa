/*
 * Advances tweens frame by frame at 1/60 s and checks the values they write, the callbacks they
 * fire and the moment they end. Most tests start a tween on the fixture's object through a
 * shortcut such as DoMove, chain its settings, run a number of frames and compare the position
 * with a value worked out by hand. Linear easing is set where the expected number should follow
 * straight from the elapsed time. Later tests cover callbacks that change tweens during an
 * advance, stale handles, destroyed targets and bad arguments.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "EngineFixture.h"
#include "platform/Easing.h"
#include "platform/Time.h"
#include "platform/TweenShortcuts.h"
#include "platform/Tweens.h"

namespace korvex::test {
namespace {

using ::testing::ElementsAre;

constexpr float kTolerance = 1e-4f;

/// Counts a tween's callbacks.
struct Calls {
    int complete = 0;
    int update = 0;
    int kill = 0;
    // The callbacks capture this, so a Calls object must stay in place for as long as its tween
    // can still fire. Returning the handle lets a test wrap a whole chain of settings.
    TweenHandle Watch(TweenHandle handle) {
        return handle.OnComplete([this] { ++complete; }).OnUpdate([this] { ++update; }).OnKill([this] {
            ++kill;
        });
    }
};

class Tweening : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("mover");
    }
    Transform& T() { return object->transform; }
    float X() { return T().Position().x; }
    GameObject* object = nullptr;
    Calls calls;
};

TEST_F(Tweening, AOneSecondMoveReachesItsEndOnTheSixtiethFrameAndNotBefore) {
    TweenHandle move = DoMove(T(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(59);
    // After 59 of 60 frames the move stands at about 9.83 and is still active; the next frame must
    // land on 10 itself, without a rounding remainder.
    EXPECT_NEAR(X(), 10.0f * 59.0f / 60.0f, kTolerance);
    EXPECT_TRUE(move.IsActive());
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(Tweening, TheDefaultEasingIsOutQuad) {
    DoMove(T(), {8, 0, 0}, 1.0f);
    Frames(15);
    // 15 frames are a quarter of the duration; quadratic ease-out gives 1 - 0.75 * 0.75 = 0.4375
    // there, so x is 3.5 where linear easing would give 2.
    EXPECT_NEAR(X(), 8.0f * Easing::Evaluate(Ease::OutQuad, 0.25f), kTolerance);
}

TEST_F(Tweening, CompletionCallsOnCompleteOnceThenOnKill) {
    std::vector<std::string> order;
    DoMove(T(), {1, 0, 0}, 0.5f).OnComplete([&] { order.push_back("complete"); }).OnKill([&] {
        order.push_back("kill");
    });
    // Runs well past the 0.5 s duration, so a callback that fired again would show up in the list.
    Seconds(2.0);
    EXPECT_THAT(order, ElementsAre("complete", "kill"));
}

TEST_F(Tweening, KillLeavesTheValueWhereItIsAndCompletingKillJumpsToTheEnd) {
    struct Case {
        bool complete;
        float expectedX;
        int expectedCompletions;
    };
    // Half of the second has passed at the kill, so x is 5. A plain kill leaves it there with no
    // completion; a completing kill moves it to 10 and counts one. OnKill fires once either way.
    for (const Case& c : {Case{false, 5.0f, 0}, Case{true, 10.0f, 1}}) {
        T().SetPosition({0, 0, 0});
        Calls seen;
        TweenHandle move = seen.Watch(DoMove(T(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear));
        Frames(30);
        move.Kill(c.complete);
        // Further frames show that the dead tween no longer writes to the position.
        Frames(10);
        EXPECT_NEAR(X(), c.expectedX, kTolerance) << "complete " << c.complete;
        EXPECT_EQ(seen.complete, c.expectedCompletions) << "complete " << c.complete;
        EXPECT_EQ(seen.kill, 1) << "complete " << c.complete;
        EXPECT_FALSE(move.IsActive());
    }
}

TEST_F(Tweening, CompleteDuringTheDelayReadsTheStartAndJumpsToTheEnd) {
    // A start other than 0 shows that the delay leaves the object where it was put.
    T().SetPosition({2, 0, 0});
    TweenHandle move = calls.Watch(DoMove(T(), {10, 0, 0}, 1.0f).SetDelay(5.0f));
    Frames(3);
    EXPECT_FLOAT_EQ(X(), 2.0f) << "nothing moves during the delay";
    move.Complete();
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_EQ(calls.complete, 1);
}

TEST_F(Tweening, RewindPutsTheStartBackAndPausesUntilPlay) {
    TweenHandle move = DoMove(T(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    move.Rewind();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    // Half a second passes while paused; had the tween kept running, x would be 5.
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 0.0f) << "a rewound tween waits";
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());
    move.Play();
    // A full second is needed again, because the rewind also took back the half second already
    // played.
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(Tweening, LoopTypesStartTheirNextCycleAsNamed) {
    struct Case {
        LoopType type;
        float atOneAndAHalf;  // seconds into a two-cycle linear tween from 0 to 10
        float atEnd;
    };
    // At 1.5 s the second cycle is half done. Restart began again at 0 and stands at 5, Yoyo is on
    // its way back from 10 and also stands at 5, Incremental began at 10 and stands at 15. Their
    // ends tell the first two apart: 10 against 0.
    for (const Case& c : {Case{LoopType::Restart, 5.0f, 10.0f}, Case{LoopType::Yoyo, 5.0f, 0.0f},
                          Case{LoopType::Incremental, 15.0f, 20.0f}}) {
        T().SetPosition({0, 0, 0});
        Calls seen;
        seen.Watch(DoMove(T(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type));
        Frames(90);
        EXPECT_NEAR(X(), c.atOneAndAHalf, kTolerance) << static_cast<int>(c.type);
        Frames(30);
        EXPECT_NEAR(X(), c.atEnd, kTolerance) << static_cast<int>(c.type);
        // Completion belongs to the whole tween, not to each cycle.
        EXPECT_EQ(seen.complete, 1) << static_cast<int>(c.type);
    }
}

TEST_F(Tweening, YoyoComesBackAlongTheSameCurve) {
    DoMove(T(), {10, 0, 0}, 1.0f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
    Frames(15);
    // At a quarter of the way out quadratic ease-in gives 10 * 0.0625 = 0.625. The return must
    // pass the same point at 1.75 s; easing the way back afresh would put it at 4.375 instead.
    const float goingOut = X();
    Frames(90);  // 1.75 s: a quarter of a cycle before home
    EXPECT_NEAR(X(), goingOut, kTolerance);
}

TEST_F(Tweening, InfiniteLoopsNeverCompleteUntilAskedAndThenStopAtTheCycleEnd) {
    TweenHandle pulse =
        calls.Watch(DoMove(T(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo));
    // 10.25 s hold 20.5 cycles of 0.5 s. Counted from 0, cycle 20 is even and runs outward, so x
    // is half way at 5.
    Seconds(10.25);
    EXPECT_TRUE(pulse.IsActive());
    EXPECT_EQ(calls.complete, 0);
    EXPECT_NEAR(X(), 5.0f, kTolerance);
    pulse.Complete();
    EXPECT_EQ(calls.complete, 1);
    EXPECT_NEAR(X(), 10.0f, kTolerance) << "cycle 20 goes out, so it ends out";
}

TEST_F(Tweening, SpeedBasedDurationIsDistanceOverSpeedFixedAtTheStart) {
    // With SetSpeedBased the 5 is a speed in units per second, not a duration.
    TweenHandle move = DoMove(T(), {10, 0, 0}, 5.0f).SetSpeedBased().SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(20);
    T().SetPosition({5, 0, 0});  // moved during the delay: the distance is measured from here
    Frames(10);                  // the delay ends
    // Five units remain from x = 5, and 5 / 5 gives 1 s. Measured from the place where the tween
    // was created, it would be 2 s.
    EXPECT_FLOAT_EQ(move.Duration(), 1.0f);
    Frames(59);
    EXPECT_LT(X(), 10.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 10.0f);
}

TEST_F(Tweening, GameTimeTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
    GameObject* other = GameObject::Create("unscaled");
    DoMove(T(), {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    DoMove(other->transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    // Game time now stands still, while the unscaled tween goes on for 30 frames, half of its
    // second.
    Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_NEAR(other->transform.Position().x, 5.0f, kTolerance);
}

TEST_F(Tweening, ATweenOnADestroyedObjectDiesWithoutCallbacks) {
    TweenHandle move = calls.Watch(DoMove(T(), {10, 0, 0}, 1.0f));
    float colour = 0.0f;
    Calls colourCalls;
    // This tween writes to a plain float and has no transform of its own; the object passed last
    // is what ties its life to the target.
    TweenHandle fade = colourCalls.Watch(
        Tweens::To([&] { return colour; }, [&](float v) { colour = v; }, 1.0f, 1.0f, object));
    Frames(10);
    const int updatesBefore = calls.update;
    Destroy(object);
    Frames(1);  // destroyed at the end of this frame
    Frames(5);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    // Completing through a dead handle must not wake the callbacks that are counted next.
    move.Complete();
    EXPECT_EQ(calls.complete + calls.kill + colourCalls.complete + colourCalls.kill, 0);
    // The object lives until the end of the frame in which it is destroyed, so one more update is
    // allowed.
    EXPECT_LE(calls.update, updatesBefore + 1);
    EXPECT_EQ(Engine::Get().Tweens().ActiveCount(), 0u);
}

TEST_F(Tweening, KillingATargetStopsAllItsTweensAndNoOthers) {
    GameObject* other = GameObject::Create("other");
    float level = 0.0f;
    TweenHandle move = DoMove(T(), {10, 0, 0}, 1.0f);
    TweenHandle scale = DoPunchScale(T(), {1, 1, 1}, 1.0f);
    // SetTarget attaches the tween after its creation, and it must then count as the object's own
    // like the two shortcuts.
    TweenHandle custom =
        Tweens::To([&] { return level; }, [&](float v) { level = v; }, 1.0f, 1.0f).SetTarget(object);
    TweenHandle untouched = DoMove(other->transform, {10, 0, 0}, 1.0f);
    // The move on the other object is left out of the count.
    EXPECT_EQ(Tweens::Count(object), 3);
    Tweens::Kill(object);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(scale.IsActive());
    EXPECT_FALSE(custom.IsActive());
    EXPECT_TRUE(untouched.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(object));
    EXPECT_TRUE(Tweens::IsTweening(other));
}

TEST_F(Tweening, CompletingATargetPutsEveryTweenAtItsEnd) {
    DoMove(T(), {10, 0, 0}, 1.0f);
    DoScale(T(), 3.0f, 1.0f);
    Frames(5);
    Tweens::Complete(object);
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FLOAT_EQ(T().LocalScale().y, 3.0f);
}

TEST_F(Tweening, CallbacksMayKillStartAndCompleteTweensDuringAnAdvance) {
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    Calls bCalls;
    TweenHandle bMove = bCalls.Watch(DoMove(b->transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear));
    TweenHandle cMove;
    TweenHandle selfKiller;
    // The lambda refers to the handle variable, which must exist before the chain that fills it.
    // That works because the callback first runs in a later frame, after the assignment.
    selfKiller = DoScale(T(), 2.0f, 1.0f).OnUpdate([&] { selfKiller.Kill(); });
    // Fires in frame 30, in the middle of an advance. It kills a running tween, starts a new one
    // and completes that one at once, so the engine's set of tweens changes while it is being
    // walked.
    DoMove(T(), {1, 0, 0}, 0.5f).OnComplete([&] {
        bMove.Kill();
        cMove = DoMove(c->transform, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
        Tweens::KillAll(true);  // completes whatever is still running, including the new one
    });
    Frames(30);
    EXPECT_EQ(bCalls.kill, 1);
    // Killed before KillAll(true) ran, so the completing kill must not count it a second time or
    // complete it.
    EXPECT_EQ(bCalls.complete, 0);
    const float bWhenKilled = b->transform.Position().x;
    EXPECT_FALSE(selfKiller.IsActive());
    EXPECT_FALSE(cMove.IsActive());
    // The new tween jumped to its end inside the callback, without a frame of its own.
    EXPECT_FLOAT_EQ(c->transform.Position().x, 10.0f);
    // Half a second more would carry the killed tween to its end if it were still being advanced.
    Frames(30);
    EXPECT_FLOAT_EQ(b->transform.Position().x, bWhenKilled);
    EXPECT_EQ(Engine::Get().Tweens().ActiveCount(), 0u);
}

TEST_F(Tweening, ATweenStartedByACallbackFirstAdvancesInTheNextFrame) {
    GameObject* c = GameObject::Create("c");
    DoMove(T(), {1, 0, 0}, 0.5f).OnComplete([&] {
        DoMove(c->transform, {6, 0, 0}, 1.0f).SetEase(Ease::Linear);
    });
    Frames(30);
    // The new tween must not share the frame of the callback that started it; its first step comes
    // one frame later and is 6 / 60 = 0.1.
    EXPECT_FLOAT_EQ(c->transform.Position().x, 0.0f);
    Frames(1);
    EXPECT_NEAR(c->transform.Position().x, 0.1f, kTolerance);
}

TEST_F(Tweening, ACallbackMayReplaceItselfWhileRunning) {
    int first = 0;
    int second = 0;
    TweenHandle spin;
    spin = DoScale(T(), 2.0f, 1.0f).OnUpdate([&] {
        ++first;
        // Replaces the very function that is running, so the running one must stay alive until it
        // returns. Frame 1 counts first, frames 2 and 3 count second.
        spin.OnUpdate([&] { ++second; });
    });
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST_F(Tweening, AnOldHandleNeverReachesTheTweenThatReusesItsSlot) {
    TweenHandle old = DoMove(T(), {1, 0, 0}, 1.0f);
    old.Kill();
    Frames(1);  // the slot is recycled between frames
    TweenHandle fresh = DoMove(T(), {5, 0, 0}, 1.0f);
    // The old handle must recognize that its tween is gone, even if the fresh one now occupies the
    // same slot.
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
}

TEST_F(Tweening, StartValuesAreReadWhenTheDelayEnds) {
    DoMoveX(T(), 10.0f, 1.0f).SetDelay(1.0f).SetEase(Ease::Linear);
    DoMoveY(T(), 4.0f, 1.0f).SetEase(Ease::Linear);  // another axis, moving meanwhile
    Frames(30);
    // Half way through the delay x moves to 6, while y keeps the value its own tween has reached.
    T().SetPosition({6, T().Position().y, 0});
    Frames(60);
    // At 1.5 s the x tween is half done: 6 + (10 - 6) * 0.5 = 8.
    EXPECT_NEAR(X(), 8.0f, kTolerance) << "half way from 6, where it was when the delay ended";
    // The y tween ended at 1 s; the x tween that was still running must leave that axis alone.
    EXPECT_FLOAT_EQ(T().Position().y, 4.0f);
}

TEST_F(Tweening, AJumpPeaksAtItsPowerAndLandsOnTheEnd) {
    DoJump(T(), {4, 0, 0}, 7.0f, 1, 1.0f).SetEase(Ease::Linear);
    // With one jump the peak lies at half time, when x is also half way.
    Frames(30);
    EXPECT_NEAR(T().Position().y, 7.0f, kTolerance);
    EXPECT_NEAR(X(), 2.0f, kTolerance);
    Frames(30);
    EXPECT_NEAR(T().Position().y, 0.0f, kTolerance);
    EXPECT_FLOAT_EQ(X(), 4.0f);
}

TEST_F(Tweening, APunchSwingsBothWaysAndEndsAtTheStartScale) {
    T().SetLocalScale({2, 2, 2});
    DoPunchScale(T(), {1, 1, 1}, 1.0f, 4, 1.0f);
    float largest = 0.0f;
    float smallest = 10.0f;
    // Samples every frame, because the extremes of the swing fall between the start and the end.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        largest = std::max(largest, T().LocalScale().x);
        smallest = std::min(smallest, T().LocalScale().x);
    }
    EXPECT_GT(largest, 2.5f);
    // The rest scale is 2, so a value under 1.9 proves a swing to the other side and not just a
    // return.
    EXPECT_LT(smallest, 1.9f) << "elasticity 1 swings past rest";
    EXPECT_FLOAT_EQ(T().LocalScale().x, 2.0f);
}

TEST_F(Tweening, AShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    T().SetLocalPosition({1, 2, 3});
    DoShakePosition(T(), 1.0f, 0.5f);
    float furthest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        furthest = std::max(furthest, glm::length(T().LocalPosition() - glm::vec3(1, 2, 3)));
    }
    // The lower bound rules out a shake that does nothing, which would pass the other two checks.
    EXPECT_GT(furthest, 0.1f);
    EXPECT_LE(furthest, 0.5f + kTolerance);
    EXPECT_NEAR(glm::length(T().LocalPosition() - glm::vec3(1, 2, 3)), 0.0f, kTolerance);
}

TEST_F(Tweening, RotationsTakeTheShortWayAndLookAtFacesThePoint) {
    DoRotate(T(), {0, 90, 0}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(T().EulerAngles().y, 45.0f, 1e-2f);
    Frames(30);
    GameObject* watcher = GameObject::Create("watcher");
    // The point lies behind the watcher, which stands at the origin looking along +Z, so it must
    // turn half way round to face -Z.
    DoLookAt(watcher->transform, {0, 0, -5}, 0.5f);
    Frames(30);
    const glm::vec3 forward = watcher->transform.Forward();
    EXPECT_NEAR(forward.z, -1.0f, 1e-3f);
}

TEST_F(Tweening, RotatingBeyond360SpinsThroughEveryAngle) {
    // 720 degrees ends in the orientation it began with, so a tween taking the short way would not
    // turn at all. Here a quarter of the time makes 180 degrees.
    DoLocalRotate(T(), {0, 720, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(T().Forward().z, -1.0f, 1e-3f) << "half a turn after a quarter of the time";
}

TEST_F(Tweening, GenericTweensCoverColoursAndRotations) {
    glm::vec4 colour(0, 0, 0, 1);
    // glm takes w first, so this is the identity rotation.
    glm::quat turn(1, 0, 0, 0);
    Tweens::To([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(1, 0.5f, 0, 1), 1.0f)
        .SetEase(Ease::Linear);
    Tweens::To([&] { return turn; }, [&](glm::quat q) { turn = q; },
               glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 1.0f)
        .SetEase(Ease::Linear);
    Frames(30);
    EXPECT_NEAR(colour.r, 0.5f, kTolerance);
    EXPECT_NEAR(colour.g, 0.25f, kTolerance);
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 45.0f, 1e-2f);
}

TEST_F(Tweening, BadArgumentsLogOneLineAndFallBack) {
    // Without a getter there is no start value to read, so the handle comes back inactive.
    TweenHandle none = Tweens::To<float>(
        nullptr, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(none.IsActive());
    DoJump(GameObject::Create("jumper")->transform, {1, 0, 0}, 1.0f, 0, 1.0f);
    // Speed 0 would give no usable duration; the object must instead be at its target after one
    // frame.
    DoMove(T(), {1, 0, 0}, 0.0f).SetSpeedBased();
    Frames(1);
    // A count of 1 also rules out a message repeated each frame.
    EXPECT_EQ(Log::Count("getter and a setter"), 1);
    EXPECT_EQ(Log::Count("DoJump: 0 jumps"), 1);
    EXPECT_EQ(Log::Count("speed above 0"), 1);
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

TEST_F(Tweening, TheEngineResetDropsTweensSilently) {
    calls.Watch(DoMove(T(), {10, 0, 0}, 1.0f));
    Engine::Reset();
    // Neither callback may run, although the tween was still active at the reset.
    EXPECT_EQ(calls.kill + calls.complete, 0);
    EXPECT_EQ(Engine::Get().Tweens().ActiveCount(), 0u);
}

}  // namespace
}  // namespace korvex::test
