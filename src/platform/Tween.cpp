/*
 * Runs tweens from creation to recycling in chunked slots, addressed by an index plus a generation
 * that changes when a tween ends. Add fills a slot and appends it to the running list; Advance
 * then steps each running slot that is live and not paused, and Step reads the start values,
 * writes the current value and hands over to Finish on the last cycle. Ending a tween only marks
 * its slot dead and queues it in the graveyard, because a callback stored in that slot may still
 * be executing. The outermost BusyScope drops dead callbacks, and Compact, run at the end of
 * Advance, frees the slots.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/Assert.h"
#include "platform/Log.h"
#include "platform/TweenState.h"
#include "platform/TweenValue.h"

namespace korvex {

namespace {
// Frame times are floats summed in doubles: a 1 s tween stepped by 60 frames of 1/60 s must end on the 60th.
constexpr double kTimeTolerance = 1e-6;

// Wraps to 1, not 0, because 0 marks an empty handle.
uint32_t NextGeneration(uint32_t generation) { return generation == UINT32_MAX ? 1 : generation + 1; }
}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenManager::BusyScope::~BusyScope() {
    // Scopes nest when a callback kills another tween, so only the last one out may destroy
    // callbacks. Slots are not freed here; that waits for Compact.
    if (--manager.busy == 0) manager.ReleaseCallbacks();
}

TweenState& TweenManager::Slot(uint32_t index) const {
    // The high bits pick the chunk and the low 8 bits the entry: index 300 is entry 44 of chunk 1.
    // Chunks don't move when more are added, so a TweenState reference survives an Add made by a
    // callback.
    return chunks[index >> kChunkBits][index & (kChunkSize - 1)];
}

TweenState* TweenManager::Live(uint32_t index, uint32_t generation) const {
    if (generation == 0 || index >= slotCount) return nullptr;
    TweenState& tween = Slot(index);
    return tween.phase == TweenState::Phase::Live && tween.generation == generation ? &tween : nullptr;
}

bool TweenManager::TargetGone(const TweenState& tween) const {
    // A null Get alone is not enough: a tween that has no target must keep running, so only a
    // reference that has a life block and no object counts as gone.
    return (tween.target.LifeBlock() && !tween.target.Get()) ||
           (tween.transformOwner.LifeBlock() && !tween.transformOwner.Get());
}

TweenHandle TweenManager::Add(TweenState&& state) {
    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        // A new chunk is needed exactly when the existing ones are full, at slot counts 0, 256,
        // 512 and so on.
        if (slotCount % kChunkSize == 0) chunks.push_back(std::make_unique<TweenState[]>(kChunkSize));
        index = slotCount++;
    }
    TweenState& slot = Slot(index);
    // The move below overwrites the whole slot, so its generation is saved and put back; otherwise
    // old handles to this slot could match the new tween.
    const uint32_t generation = slot.generation;
    slot = std::move(state);
    slot.generation = generation;
    slot.phase = TweenState::Phase::Live;
    slot.targetId = 0;
    if (Object* target = slot.target.Get()) {
        slot.targetId = target->InstanceId();
        Index(index);
    }
    running.push_back(index);
    ++live;
    return TweenHandle(index, generation);
}

TweenState* TweenManager::Find(TweenHandle handle) {
    TweenState* tween = Live(handle.index, handle.generation);
    return tween && !TargetGone(*tween) ? tween : nullptr;
}

const TweenState* TweenManager::Find(TweenHandle handle) const {
    const TweenState* tween = Live(handle.index, handle.generation);
    return tween && !TargetGone(*tween) ? tween : nullptr;
}

void TweenManager::Advance(float deltaTime, float unscaledDeltaTime) {
    KORVEX_ASSERT(busy == 0, "TweenManager::Advance called from inside a tween callback");
    {
        BusyScope scope(*this);
        // Tweens started by callbacks during this pass are appended past `count`: they wait a frame.
        const size_t count = running.size();
        // Loops by position because callbacks may append to the running list and reallocate it,
        // which would invalidate iterators.
        for (size_t i = 0; i < count; ++i) {
            const uint32_t index = running[i];
            TweenState& tween = Slot(index);
            if (tween.phase != TweenState::Phase::Live) continue;
            if (TargetGone(tween)) {
                // A destroyed target ends the tween with no callback and no final write.
                MarkDead(index);
                continue;
            }
            if (tween.paused) continue;
            Step(index, tween.unscaled ? unscaledDeltaTime : deltaTime);
        }
    }
    // Must follow the closing of the scope above, since Compact does nothing while busy is above
    // 0.
    Compact();
}

void TweenManager::Step(uint32_t index, float seconds) {
    TweenState& tween = Slot(index);
    double step = seconds;
    if (!tween.delayDone) {
        tween.delayElapsed += seconds;
        if (tween.delayElapsed < tween.delay - kTimeTolerance) return;
        // Time left over from the delay goes into the tween: with a delay of 0.5 s and frames of
        // 0.2 s, the third frame reaches 0.6 s and the tween starts 0.1 s in.
        step = std::max(0.0, static_cast<double>(tween.delayElapsed) - tween.delay);
        tween.delayDone = true;
    }
    if (!tween.started) Start(tween);
    tween.elapsed += step;
    // Ends even an infinite loop, and keeps a zero duration out of the divisions below.
    if (tween.duration <= 0.0f) {
        Finish(index);
        return;
    }
    const double duration = tween.duration;
    if (tween.elapsed >= duration - kTimeTolerance) {
        // One long frame can cover several cycles: with a duration of 0.5 and 1.2 s elapsed, 2
        // cycles are done and 0.2 s remains, a progress of 0.4. The tolerance can count a cycle
        // slightly early, hence the clamp to 0 when the cycles are subtracted.
        const auto cycles = static_cast<int64_t>(std::floor((tween.elapsed + kTimeTolerance) / duration));
        if (tween.loops >= 0 && tween.completedCycles + cycles >= tween.loops) {
            Finish(index);
            return;
        }
        tween.completedCycles += cycles;
        tween.elapsed = std::max(0.0, tween.elapsed - static_cast<double>(cycles) * duration);
    }
    const auto progress = static_cast<float>(tween.elapsed / duration);
    TweenValue::Write(tween, TweenValue::At(tween, tween.completedCycles, progress));
    if (tween.phase == TweenState::Phase::Live && tween.onUpdate) tween.onUpdate();
}

// Runs once per tween, after the delay. Begin comes before Distance, which depends on the start
// values.
void TweenManager::Start(TweenState& tween) {
    tween.started = true;
    TweenValue::Begin(tween);
    if (!tween.speedBased || tween.motion == TweenMotion::Waypoints) return;
    const float speed = tween.duration;
    if (speed <= 0.0f) {
        Log::Write("Tween: a speed-based tween needs a speed above 0 (got " + std::to_string(speed) +
                   "); it ends at once");
        tween.duration = 0.0f;
        return;
    }
    // Until here the duration field held the speed: a distance of 10 at speed 4 becomes 2.5 s.
    tween.duration = TweenValue::Distance(tween) / speed;
}

void TweenManager::Finish(uint32_t index) {
    TweenState& tween = Slot(index);
    // A tween completed during its delay has not started yet, so it is started here before its end
    // value is worked out.
    if (!tween.started) Start(tween);
    // Infinite loops complete at the end of the cycle they are in.
    const int64_t lastCycle = tween.loops < 0 ? tween.completedCycles : tween.loops - 1;
    tween.completedCycles = lastCycle;
    tween.elapsed = tween.duration;
    TweenValue::Write(tween, TweenValue::At(tween, lastCycle, 1.0f));
    // Marked dead before the callbacks, so they see the handle as inactive, and killing or
    // completing it again from inside them does nothing.
    MarkDead(index);
    // The slot keeps its functions until no callback can be running (see BusyScope).
    if (tween.onUpdate) tween.onUpdate();
    if (tween.onComplete) tween.onComplete();
    if (tween.onKill) tween.onKill();
}

// Expects a BusyScope in the caller, as the callbacks run straight from the slot. An index whose
// tween has already ended is skipped, so lists copied earlier may hold stale entries.
void TweenManager::KillIndex(uint32_t index, bool complete) {
    TweenState& tween = Slot(index);
    if (tween.phase != TweenState::Phase::Live) return;
    if (TargetGone(tween)) {
        MarkDead(index);
        return;
    }
    if (complete) {
        Finish(index);
        return;
    }
    MarkDead(index);
    if (tween.onKill) tween.onKill();
}

void TweenManager::MarkDead(uint32_t index) {
    TweenState& tween = Slot(index);
    tween.phase = TweenState::Phase::Dead;
    // Changing the generation at once makes existing handles stale, although the index stays in
    // the running list until Compact.
    tween.generation = NextGeneration(tween.generation);
    Unindex(index);
    graveyard.push_back(index);
    --live;
}

void TweenManager::Kill(TweenHandle handle, bool complete) {
    BusyScope scope(*this);
    if (Find(handle)) KillIndex(handle.index, complete);
}

void TweenManager::Rewind(TweenHandle handle) {
    BusyScope scope(*this);
    TweenState* tween = Find(handle);
    if (!tween) return;
    // Before the start there are no start values to put back. The started flag is left set, so a
    // replay uses the values read the first time.
    if (tween->started) TweenValue::Write(*tween, TweenValue::At(*tween, 0, 0.0f));
    tween->elapsed = 0.0;
    tween->completedCycles = 0;
    tween->delayElapsed = 0.0f;
    tween->delayDone = false;
    tween->paused = true;
}

void TweenManager::SetTarget(TweenHandle handle, Object* target) {
    TweenState* tween = Find(handle);
    if (!tween) return;
    // Must come before the new id is stored, because Unindex looks the tween up by the old one.
    // The transform owner is untouched, so a transform tween still ends with its own object.
    Unindex(handle.index);
    tween->target = Ref<Object>(target);
    tween->targetId = target ? target->InstanceId() : 0;
    if (target) Index(handle.index);
}

void TweenManager::RetireCallback(std::function<void()>&& callback) {
    // When nothing is busy the callback is not moved, and the caller's assignment destroys it.
    if (callback && busy > 0) retired.push_back(std::move(callback));
}

void TweenManager::KillTarget(const Object& target, bool complete) {
    auto it = byTarget.find(target.InstanceId());
    if (it == byTarget.end()) return;
    BusyScope scope(*this);
    const std::vector<uint32_t> indices = it->second;  // callbacks may change the index
    // The id is checked again because an earlier callback may have ended this tween or given it
    // another target.
    for (uint32_t index : indices)
        if (Slot(index).targetId == target.InstanceId()) KillIndex(index, complete);
}

void TweenManager::RewindTarget(const Object& target) {
    auto it = byTarget.find(target.InstanceId());
    if (it == byTarget.end()) return;
    std::vector<TweenHandle> handles;
    // Collects handles first, so that the rewinds don't depend on the index list staying
    // unchanged.
    for (uint32_t index : it->second) handles.push_back(TweenHandle(index, Slot(index).generation));
    for (TweenHandle handle : handles) Rewind(handle);
}

int TweenManager::CountTarget(const Object& target) const {
    auto it = byTarget.find(target.InstanceId());
    return it == byTarget.end() ? 0 : static_cast<int>(it->second.size());
}

void TweenManager::KillEvery(bool complete) {
    BusyScope scope(*this);
    // Works on a copy, so tweens that callbacks start meanwhile are not killed.
    const std::vector<uint32_t> indices = running;
    for (uint32_t index : indices) KillIndex(index, complete);
}

void TweenManager::KillAll() {
    KORVEX_ASSERT(busy == 0, "TweenManager::KillAll called from inside a tween callback");
    freeSlots.clear();
    // Counts down so that slot 0 ends up last in the free list and is reused first. Only live
    // tweens get a new generation here; dead ones got theirs in MarkDead.
    for (uint32_t index = slotCount; index-- > 0;) {
        TweenState& tween = Slot(index);
        const uint32_t generation =
            tween.phase == TweenState::Phase::Live ? NextGeneration(tween.generation) : tween.generation;
        tween = TweenState{};
        tween.generation = generation;
        freeSlots.push_back(index);
    }
    running.clear();
    graveyard.clear();
    releasedUpTo = 0;
    retired.clear();
    byTarget.clear();
    live = 0;
}

void TweenManager::Index(uint32_t index) { byTarget[Slot(index).targetId].push_back(index); }

void TweenManager::Unindex(uint32_t index) {
    TweenState& tween = Slot(index);
    if (tween.targetId == 0) return;
    auto it = byTarget.find(tween.targetId);
    // Cleared before the search, so a second call for the same slot returns early.
    tween.targetId = 0;
    if (it == byTarget.end()) return;
    std::vector<uint32_t>& list = it->second;
    auto found = std::find(list.begin(), list.end(), index);
    if (found != list.end()) {
        *found = list.back();
        list.pop_back();
    }
    if (list.empty()) byTarget.erase(it);
}

void TweenManager::ReleaseCallbacks() {
    // Resumes where the last release stopped, since the graveyard can grow through several kills
    // before Compact empties it.
    for (; releasedUpTo < graveyard.size(); ++releasedUpTo) {
        TweenState& tween = Slot(graveyard[releasedUpTo]);
        tween.getter = nullptr;
        tween.setter = nullptr;
        tween.onComplete = nullptr;
        tween.onUpdate = nullptr;
        tween.onKill = nullptr;
        tween.target = nullptr;
        tween.transformOwner = nullptr;
        tween.transform = nullptr;
    }
    retired.clear();
}

void TweenManager::Compact() {
    if (busy > 0) return;
    ReleaseCallbacks();
    if (graveyard.empty()) return;
    // Dead indices leave before their slots become free, so a reused slot can't appear in the list
    // twice. The order of the others is kept.
    std::erase_if(running, [this](uint32_t index) { return Slot(index).phase != TweenState::Phase::Live; });
    for (uint32_t index : graveyard) {
        TweenState& tween = Slot(index);
        const uint32_t generation = tween.generation;
        tween = TweenState{};
        tween.generation = generation;
        freeSlots.push_back(index);
    }
    graveyard.clear();
    releasedUpTo = 0;
}

}  // namespace korvex
