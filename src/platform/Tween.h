#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Easing.h"

namespace korvex {

class Object;
struct TweenState;

/// How a looping tween starts its next cycle.
enum class LoopType {
    Restart,      // jumps back to the start value
    Yoyo,         // plays backwards along the same curve, then forwards again
    Incremental,  // the next cycle starts where this one ended
};

/// A weak handle to a tween. Every operation on a tween that has finished, been killed or died with its
/// target does nothing, and the queries read false. Setters return the handle so that they chain:
/// `DoMove(transform, end, 1.0f).SetEase(Ease::Linear).OnComplete([this] { Arrived(); });`
/// Cheap to copy; never dangles.
class TweenHandle {
public:
    TweenHandle() = default;

    /// True until the tween completes, is killed or its target is destroyed (paused tweens are active).
    bool IsActive() const;
    /// Active and not paused (a tween still waiting out its delay is playing).
    bool IsPlaying() const;
    /// Stops the tween and calls OnKill; with `complete` it first jumps to the end and calls OnComplete.
    void Kill(bool complete = false) const;
    /// Jumps to the end value, calls OnComplete, then OnKill; the tween ends. With infinite loops
    /// it jumps to the end of the current cycle.
    void Complete() const;
    /// Puts the start values back, restarts the delay and the loops, and pauses; `Play` runs it again.
    void Rewind() const;
    void Pause() const;
    void Play() const;
    /// Seconds of one cycle; for a speed-based tween known once it has started (after its delay).
    float Duration() const;

    TweenHandle SetEase(Ease ease) const;
    /// `count` cycles in all (1 plays once; -1 loops until killed or completed).
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Seconds to wait before the start values are read and the tween begins; only before it starts.
    TweenHandle SetDelay(float seconds) const;
    /// The duration given at creation becomes a speed in units per second (degrees per second for
    /// rotations); the real duration is distance / speed, fixed when the tween starts. Only before
    /// it starts; punch and shake tweens ignore it.
    TweenHandle SetSpeedBased(bool speedBased = true) const;
    /// Runs in real time, whatever the time scale.
    TweenHandle SetUnscaled(bool unscaled = true) const;
    /// The object whose destruction ends the tween silently and by which `Tweens::Kill` finds it.
    /// Transform shortcuts set it to the transform's object.
    TweenHandle SetTarget(Object* target) const;
    /// Called once when the last cycle ends (or on Complete / Kill(true)).
    TweenHandle OnComplete(std::function<void()> callback) const;
    /// Called after every change of the value.
    TweenHandle OnUpdate(std::function<void()> callback) const;
    /// Called when the tween ends by completion or kill; not when its target is destroyed.
    TweenHandle OnKill(std::function<void()> callback) const;

    /// 0 for an empty handle.
    uint64_t Id() const { return (static_cast<uint64_t>(generation) << 32) | index; }
    bool operator==(const TweenHandle& other) const = default;

private:
    friend class TweenManager;
    TweenHandle(uint32_t index, uint32_t generation) : index(index), generation(generation) {}
    uint32_t index = 0;
    uint32_t generation = 0;  // 0: empty
};

/// Owns every tween and advances them once a frame (after the timed sequences resume). Tweens sit in
/// stable chunks of plain structs; running ones are visited in creation order. Callbacks may start,
/// kill or complete any tween, including their own: slots of ended tweens are recycled only between
/// frames. A tween started during an Advance first advances in the next one.
/// Game code reaches it through `Tweens::` and the transform shortcuts; handles through `Engine::Tweens()`.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    /// Seconds of game time and of real time since the previous frame.
    void Advance(float deltaTime, float unscaledDeltaTime);
    /// Drops every tween without any callback: for the engine's reset.
    void KillAll();
    /// Tweens neither finished nor killed.
    size_t ActiveCount() const { return live; }

    // Used by the tween builders (Tweens, TweenShortcuts) and by handles.
    TweenHandle Add(TweenState&& state);
    /// The tween's state while it is active, else nullptr. Valid until the next Advance.
    TweenState* Find(TweenHandle handle);
    const TweenState* Find(TweenHandle handle) const;
    void Kill(TweenHandle handle, bool complete);
    void Rewind(TweenHandle handle);
    void SetTarget(TweenHandle handle, Object* target);
    /// Keeps a replaced callback alive while callbacks run (it may be the one running).
    void RetireCallback(std::function<void()>&& callback);

    // Every tween of one target (indexed by the target's instance id, so this costs only its tweens).
    void KillTarget(const Object& target, bool complete);
    void RewindTarget(const Object& target);
    int CountTarget(const Object& target) const;
    /// Kills every tween with its callbacks (OnComplete first with `complete`).
    void KillEvery(bool complete);

private:
    /// Keeps slots from being recycled while callbacks may still run; the outermost scope tidies up.
    class BusyScope {
    public:
        explicit BusyScope(TweenManager& manager) : manager(manager) { ++manager.busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenManager& manager;
    };

    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;

    TweenState& Slot(uint32_t index) const;
    TweenState* Live(uint32_t index, uint32_t generation) const;
    bool TargetGone(const TweenState& tween) const;
    void Step(uint32_t index, float seconds);
    void Start(TweenState& tween);
    void Finish(uint32_t index);
    void KillIndex(uint32_t index, bool complete);
    /// Ends the tween: the handle reads inactive from now on; no callback.
    void MarkDead(uint32_t index);
    void Index(uint32_t index);
    void Unindex(uint32_t index);
    void ReleaseCallbacks();
    void Compact();

    std::vector<std::unique_ptr<TweenState[]>> chunks;
    uint32_t slotCount = 0;
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> running;    // live slots, in creation order; dead ones leave at compaction
    std::vector<uint32_t> graveyard;  // dead slots waiting for compaction
    size_t releasedUpTo = 0;          // graveyard entries whose callbacks are already dropped
    std::vector<std::function<void()>> retired;
    std::unordered_map<uint64_t, std::vector<uint32_t>> byTarget;
    size_t live = 0;
    int busy = 0;
};

}  // namespace korvex
