#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <queue>
#include <vector>

namespace korvex {

class Component;

/// A timed sequence: a coroutine that `co_await`s waits in game time. Start it with
/// `Component::StartSequence(MySequence())`; until started it does nothing.
class Sequence {
public:
    struct promise_type {
        uint64_t id = 0;
        std::exception_ptr failure;
        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    /// Hands the coroutine to the scheduler.
    Handle Release();

private:
    explicit Sequence(Handle handle) : handle(handle) {}
    Handle handle;
};

/// A handle to a started sequence; stopping a finished one does nothing.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(uint64_t id) : id(id) {}
    void Stop() const;
    bool IsRunning() const;
    uint64_t Id() const { return id; }

private:
    uint64_t id = 0;
};

/// Resumes sequences when their waits end. Waiting sequences sit in a time-ordered heap, so
/// a frame in which none is due costs one comparison however many wait.
class SequenceScheduler {
public:
    SequenceScheduler();
    ~SequenceScheduler();

    SequenceHandle Start(Component* owner, Sequence sequence);
    void Stop(uint64_t id);
    void StopAllOf(Component* owner);
    bool IsRunning(uint64_t id) const;
    size_t RunningCount() const { return running; }

    /// Frame phases: after Update (next-frame and timed waits), and at the end of the frame.
    void ResumeDue();
    void ResumeEndOfFrame();
    void Clear();

    // Used by the awaiters.
    void WaitTime(uint64_t id, double seconds, bool unscaled);
    void WaitNextFrame(uint64_t id);
    void WaitEndOfFrame(uint64_t id);
    void WaitUntil(uint64_t id, std::function<bool()> condition);

private:
    struct Slot {
        Sequence::Handle handle;
        Component* owner = nullptr;
        uint32_t generation = 0;
        uint64_t waitToken = 0;  // changes with every wait, so stale queue entries are skipped
        int64_t yieldFrame = -1;  // the frame of the last wait; waits outside a frame count as the previous one
        bool resuming = false;
        bool stopRequested = false;
    };
    struct Waiting {
        uint64_t id;
        uint64_t token;
    };
    struct Timed {
        double due;
        uint64_t order;
        Waiting who;
        bool operator>(const Timed& other) const {
            return due != other.due ? due > other.due : order > other.order;
        }
    };
    struct Conditional {
        Waiting who;
        std::function<bool()> condition;
    };
    using TimedHeap = std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>>;

    Slot* Find(uint64_t id);
    const Slot* Find(uint64_t id) const;
    Waiting MarkWaiting(uint64_t id);
    bool StillWaiting(const Waiting& who) const;
    void Resume(uint64_t id);
    void Finish(uint64_t id);
    void ResumeTimed(TimedHeap& heap, double now);

    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    size_t running = 0;
    uint64_t order = 0;
    TimedHeap timed;
    TimedHeap timedUnscaled;
    std::vector<Waiting> nextFrame;
    std::vector<Waiting> endOfFrame;
    std::vector<Conditional> conditional;
};

namespace detail {
struct SequenceAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
SequenceScheduler& Scheduler();
}  // namespace detail

/// Waits this many seconds of game time (scaled by the time scale); resumes after Update.
struct WaitSeconds : detail::SequenceAwaiter {
    explicit WaitSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Sequence::Handle h) const { detail::Scheduler().WaitTime(h.promise().id, seconds, false); }
    float seconds;
};

/// Waits this many seconds of real time, whatever the time scale.
struct WaitRealSeconds : detail::SequenceAwaiter {
    explicit WaitRealSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Sequence::Handle h) const { detail::Scheduler().WaitTime(h.promise().id, seconds, true); }
    float seconds;
};

/// Resumes in the next frame, after Update.
struct WaitNextFrame : detail::SequenceAwaiter {
    void await_suspend(Sequence::Handle h) const { detail::Scheduler().WaitNextFrame(h.promise().id); }
};

/// Resumes at the end of this frame, after LateUpdate and before deferred destruction.
struct WaitEndOfFrame : detail::SequenceAwaiter {
    void await_suspend(Sequence::Handle h) const { detail::Scheduler().WaitEndOfFrame(h.promise().id); }
};

/// Resumes in the first frame (after Update) in which the condition holds.
struct WaitUntil : detail::SequenceAwaiter {
    explicit WaitUntil(std::function<bool()> condition) : condition(std::move(condition)) {}
    void await_suspend(Sequence::Handle h) { detail::Scheduler().WaitUntil(h.promise().id, std::move(condition)); }
    std::function<bool()> condition;
};

}  // namespace korvex
