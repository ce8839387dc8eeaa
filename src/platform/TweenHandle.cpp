/*
 * Forwards handle calls to the engine's TweenManager, looking the tween up afresh each time
 * instead of keeping a pointer. A stale or empty handle finds nothing, so setters change nothing
 * and still return the handle for chaining. Callback setters go through Replace, which retires the
 * old function before storing the new one.
 */
#include <algorithm>

#include "platform/Engine.h"
#include "platform/Tween.h"
#include "platform/TweenState.h"

namespace korvex {

namespace {
TweenManager& Manager() { return Engine::Get().Tweens(); }
}  // namespace

bool TweenHandle::IsActive() const { return Manager().Find(*this) != nullptr; }

bool TweenHandle::IsPlaying() const {
    const TweenState* tween = Manager().Find(*this);
    return tween && !tween->paused;
}

void TweenHandle::Kill(bool complete) const { Manager().Kill(*this, complete); }
void TweenHandle::Complete() const { Manager().Kill(*this, true); }
void TweenHandle::Rewind() const { Manager().Rewind(*this); }

void TweenHandle::Pause() const {
    // Advance skips a paused tween entirely, so its delay stops counting too.
    if (TweenState* tween = Manager().Find(*this)) tween->paused = true;
}

void TweenHandle::Play() const {
    if (TweenState* tween = Manager().Find(*this)) tween->paused = false;
}

float TweenHandle::Duration() const {
    const TweenState* tween = Manager().Find(*this);
    // Before a speed-based tween starts, the field still holds the speed, so 0 is returned
    // instead.
    if (!tween || (tween->speedBased && !tween->started)) return 0.0f;
    return tween->duration;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenState* tween = Manager().Find(*this)) tween->ease = ease;
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (TweenState* tween = Manager().Find(*this)) {
        // Any negative count becomes -1, the endless loop, and 0 becomes 1: -5 gives -1.
        tween->loops = count < 0 ? -1 : std::max(1, count);
        tween->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    // Ignored once the delay is over, which the first step brings about when there is none. Rewind
    // reopens it.
    if (TweenState* tween = Manager().Find(*this); tween && !tween->delayDone)
        tween->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle TweenHandle::SetSpeedBased(bool speedBased) const {
    // Start turns the speed into seconds just once, so a later change would misread the duration.
    if (TweenState* tween = Manager().Find(*this); tween && !tween->started) tween->speedBased = speedBased;
    return *this;
}

TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
    if (TweenState* tween = Manager().Find(*this)) tween->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::SetTarget(Object* target) const {
    Manager().SetTarget(*this, target);
    return *this;
}

namespace {
// A callback may replace the very function that is running: the old one is kept until it is safe to drop.
TweenHandle Replace(TweenHandle handle, std::function<void()> TweenState::*member,
                    std::function<void()> callback) {
    TweenManager& manager = Manager();
    if (TweenState* tween = manager.Find(handle)) {
        // Has to precede the assignment, which would otherwise destroy a function that may be
        // executing.
        manager.RetireCallback(std::move(tween->*member));
        tween->*member = std::move(callback);
    }
    return handle;
}
}  // namespace

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    return Replace(*this, &TweenState::onComplete, std::move(callback));
}
TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    return Replace(*this, &TweenState::onUpdate, std::move(callback));
}
TweenHandle TweenHandle::OnKill(std::function<void()> callback) const {
    return Replace(*this, &TweenState::onKill, std::move(callback));
}

}  // namespace korvex
