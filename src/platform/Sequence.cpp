/*
 * Runs coroutines as sequences that belong to a component or to nobody. Start moves the coroutine
 * into a slot and runs it to its first wait; each wait puts an entry in a queue, and ResumeDue or
 * ResumeEndOfFrame continues it later. Ids combine slot index and generation, so handles to ended
 * sequences stop matching when a slot is reused. Stopping does not search the queues: entries
 * carry a wait token and are skipped once it is out of date. Resumed code may start, stop or wait
 * again, so slots are looked up anew and queues swapped out before they are walked.
 */
#include "platform/Sequence.h"

#include <algorithm>

#include "platform/Assert.h"
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace korvex {

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle) handle.destroy();
}

// Hands the coroutine to the caller, who must destroy it; this object's destructor then has
// nothing left to do.
Sequence::Handle Sequence::Release() {
    Handle released = handle;
    handle = {};
    return released;
}

void SequenceHandle::Stop() const {
    if (id) Engine::Get().Sequences().Stop(id);
}

bool SequenceHandle::IsRunning() const { return id && Engine::Get().Sequences().IsRunning(id); }

namespace detail {
SequenceScheduler& Scheduler() { return Engine::Get().Sequences(); }
}  // namespace detail

namespace {
// Generation in the high half, index in the low half: generation 3 in slot 5 gives 0x300000005.
uint64_t MakeId(uint32_t index, uint32_t generation) { return (static_cast<uint64_t>(generation) << 32) | index; }
uint32_t IndexOf(uint64_t id) { return static_cast<uint32_t>(id); }
uint32_t GenerationOf(uint64_t id) { return static_cast<uint32_t>(id >> 32); }

// Between frames (before the first, or after one ended) waits belong to the frame just past.
int64_t CurrentFrame() {
    const Engine::Clock& clock = Engine::Get().GetClock();
    // With a frame count of 10 this gives 10 inside the frame and 9 outside it, so a wait begun
    // between frames may end in frame 10, while one begun during it may not.
    return static_cast<int64_t>(clock.frameCount) - (clock.inFrame ? 0 : 1);
}
}  // namespace

SequenceScheduler::SequenceScheduler() = default;

SequenceScheduler::~SequenceScheduler() { Clear(); }

// The pointer holds only until the slots vector grows, so look the slot up again after running any
// sequence.
SequenceScheduler::Slot* SequenceScheduler::Find(uint64_t id) {
    uint32_t index = IndexOf(id);
    if (index >= slots.size()) return nullptr;
    Slot& slot = slots[index];
    return slot.handle && slot.generation == GenerationOf(id) ? &slot : nullptr;
}

const SequenceScheduler::Slot* SequenceScheduler::Find(uint64_t id) const {
    return const_cast<SequenceScheduler*>(this)->Find(id);
}

SequenceHandle SequenceScheduler::Start(Component* owner, Sequence sequence) {
    Sequence::Handle handle = sequence.Release();
    if (!handle) return {};
    if (owner && (!owner->gameObject().ActiveInHierarchy() || owner->IsBeingDestroyed())) {
        Log::Write("Sequence not started: '" + owner->gameObject().Name() + "' is inactive");
        // Release already took ownership, so a refused coroutine must be destroyed here.
        handle.destroy();
        return {};
    }
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    Slot& slot = slots[index];
    slot.generation += 1;
    slot.handle = handle;
    slot.owner = owner;
    slot.stopRequested = false;
    slot.resuming = false;
    uint64_t id = MakeId(index, slot.generation);
    handle.promise().id = id;
    // Registered before the first run, so StopAllOf reaches the sequence even from its own first
    // steps.
    if (owner) owner->sequenceIds.push_back(id);
    ++running;
    // The sequence may finish within this call, in which case the returned handle already reports
    // that it is not running. An exception it throws reaches the caller of Start.
    Resume(id);
    return SequenceHandle(id);
}

void SequenceScheduler::Resume(uint64_t id) {
    Slot* slot = Find(id);
    if (!slot) return;
    // Destruction is deferred to the end of the frame: an owner already doomed this frame ends here.
    if (const Component* owner = slot->owner;
        owner && (owner->IsBeingDestroyed() || owner->gameObject().IsBeingDestroyed())) {
        Finish(id);
        return;
    }
    slot->resuming = true;
    Sequence::Handle handle = slot->handle;
    handle.resume();
    slot = Find(id);  // the vector may have grown while the sequence ran
    if (!slot) return;
    slot->resuming = false;
    // Copied out first, because Finish destroys the promise that holds it. The rethrow comes last,
    // with the slot already released.
    std::exception_ptr failure = handle.promise().failure;
    if (handle.done() || slot->stopRequested) Finish(id);
    if (failure) std::rethrow_exception(failure);
}

void SequenceScheduler::Finish(uint64_t id) {
    Slot* slot = Find(id);
    if (!slot) return;
    if (slot->owner) std::erase(slot->owner->sequenceIds, id);
    Sequence::Handle handle = slot->handle;
    slot->handle = {};
    slot->owner = nullptr;
    slot->waitToken++;
    freeSlots.push_back(IndexOf(id));
    --running;
    // Destroyed last: destructors of the coroutine's locals may call the scheduler, which by now
    // no longer finds this id.
    handle.destroy();
}

void SequenceScheduler::Stop(uint64_t id) {
    Slot* slot = Find(id);
    if (!slot) return;
    if (slot->resuming)
        slot->stopRequested = true;  // it is on the stack: end it once it suspends
    else
        Finish(id);
}

void SequenceScheduler::StopAllOf(Component* owner) {
    // A copy, since Finish erases ids from the owner's own list.
    std::vector<uint64_t> ids = owner->sequenceIds;
    for (uint64_t id : ids) Stop(id);
}

bool SequenceScheduler::IsRunning(uint64_t id) const {
    const Slot* slot = Find(id);
    return slot && !slot->stopRequested;
}

SequenceScheduler::Waiting SequenceScheduler::MarkWaiting(uint64_t id) {
    Slot* slot = Find(id);
    KORVEX_ASSERT(slot, "a wait from a sequence the scheduler does not know");
    // Makes any earlier queue entry of this sequence stale, so only its latest wait can resume it.
    slot->waitToken++;
    slot->yieldFrame = CurrentFrame();
    return {id, slot->waitToken};
}

bool SequenceScheduler::StillWaiting(const Waiting& who) const {
    const Slot* slot = Find(who.id);
    return slot && slot->waitToken == who.token && !slot->stopRequested;
}

void SequenceScheduler::WaitTime(uint64_t id, double seconds, bool unscaled) {
    double now = unscaled ? Time::UnscaledTimeSinceStart() : Time::TimeSinceStart();
    (unscaled ? timedUnscaled : timed).push({now + seconds, order++, MarkWaiting(id)});
}

void SequenceScheduler::WaitNextFrame(uint64_t id) { nextFrame.push_back(MarkWaiting(id)); }

void SequenceScheduler::WaitEndOfFrame(uint64_t id) { endOfFrame.push_back(MarkWaiting(id)); }

void SequenceScheduler::WaitUntil(uint64_t id, std::function<bool()> condition) {
    conditional.push_back({MarkWaiting(id), std::move(condition)});
}

void SequenceScheduler::ResumeTimed(TimedHeap& heap, double now) {
    const int64_t frame = CurrentFrame();
    // Entries too young to resume are set aside until the loop ends; pushed back at once they
    // would be popped again without end. A wait of 0 seconds begun in frame 10 takes this path and
    // resumes in frame 11.
    std::vector<Timed> laterThisFrame;
    while (!heap.empty() && heap.top().due <= now + 1e-9) {
        Timed entry = heap.top();
        heap.pop();
        if (!StillWaiting(entry.who)) continue;
        // A wait begun this frame ends at the earliest in the next one.
        if (Find(entry.who.id)->yieldFrame == frame) {
            laterThisFrame.push_back(entry);
            continue;
        }
        Resume(entry.who.id);
    }
    for (const Timed& entry : laterThisFrame) heap.push(entry);
}

void SequenceScheduler::ResumeDue() {
    const int64_t frame = CurrentFrame();
    std::vector<Waiting> due;
    // Swapped out so that waits begun by the sequences resumed here land in a fresh list and are
    // left for a later call.
    due.swap(nextFrame);
    for (const Waiting& who : due) {
        if (!StillWaiting(who)) continue;
        if (Find(who.id)->yieldFrame == frame)
            nextFrame.push_back(who);
        else
            Resume(who.id);
    }
    ResumeTimed(timed, Time::TimeSinceStart());
    ResumeTimed(timedUnscaled, Time::UnscaledTimeSinceStart());
    if (!conditional.empty()) {
        std::vector<Conditional> waiting;
        waiting.swap(conditional);
        for (Conditional& entry : waiting) {
            if (!StillWaiting(entry.who)) continue;
            // The condition is not even called in the frame its wait began.
            if (Find(entry.who.id)->yieldFrame != frame && entry.condition())
                Resume(entry.who.id);
            else
                conditional.push_back(std::move(entry));
        }
    }
}

// Has no frame check, unlike ResumeDue: a wait begun earlier in this frame ends in it. One begun
// during this pass goes to the emptied list and waits for the next pass.
void SequenceScheduler::ResumeEndOfFrame() {
    std::vector<Waiting> due;
    due.swap(endOfFrame);
    for (const Waiting& who : due)
        if (StillWaiting(who)) Resume(who.id);
}

void SequenceScheduler::Clear() {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].handle) {
            // Leaves owners that outlive the scheduler's contents without ids of destroyed
            // sequences.
            if (slots[i].owner) slots[i].owner->sequenceIds.clear();
            slots[i].handle.destroy();
            slots[i].handle = {};
            slots[i].owner = nullptr;
        }
    slots.clear();
    freeSlots.clear();
    running = 0;
    timed = {};
    timedUnscaled = {};
    nextFrame.clear();
    endOfFrame.clear();
    conditional.clear();
}

}  // namespace korvex
