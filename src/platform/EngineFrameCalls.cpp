// Engine: the frame-callback lists, one per FrameCall, of the live components that take it.
#include "platform/Engine.h"

#include <algorithm>
#include <typeinfo>

#include "platform/Assert.h"
#include "platform/Component.h"

namespace korvex {

namespace {

// Each FrameCall is one bit of a uint8_t, the form listedIn and skippedCalls use, so the enum has
// room for at most eight calls.
constexpr uint8_t Bit(FrameCall call) { return static_cast<uint8_t>(1u << static_cast<unsigned>(call)); }

}  // namespace

// Callbacks may change the list during the walk: Leave only blanks an entry, which keeps the
// indices, but Join can insert and shift them. The walk goes by index and relies on entries being
// sorted by creation order.
void Engine::RunCalls(FrameCall list, void (Component::*call)()) {
    CallList& calls = callLists[static_cast<size_t>(list)];
    // Components created during the pass wait for the next one.
    const uint64_t limit = nextCreationOrder;
    calls.running = true;
    size_t i = 0;
    while (i < calls.entries.size()) {
        // A copy, because a join during the call can reallocate entries, and entry.order is needed
        // afterwards.
        const Listed entry = calls.entries[i];
        if (entry.order >= limit) break;
        Component* component = entry.component;
        if (component && component->started) {
            const uint64_t joins = calls.joins;
            (component->*call)();
            // With orders 2, 5, 9 and 5 running at index 1, a join of 3 gives 2, 3, 5, 9. Stepping
            // to index 2 would call 5 again; upper_bound gives index 3, so 9 is next and 3 waits
            // for the next pass.
            if (calls.joins != joins) {
                // A join moved the entries: go on after the one just called.
                const auto next = std::upper_bound(calls.entries.begin(), calls.entries.end(), entry.order,
                                                   [](uint64_t order, const Listed& e) { return order < e.order; });
                i = static_cast<size_t>(next - calls.entries.begin());
                continue;
            }
        }
        ++i;
    }
    calls.running = false;
    if (calls.emptied > 0) {
        std::erase_if(calls.entries, [](const Listed& e) { return e.component == nullptr; });
        calls.emptied = 0;
    }
}

// Keeps entries sorted by creation order, which the binary searches need. It does not look for a
// live duplicate; RefreshListing checks first that the list's bit is clear.
void Engine::Join(FrameCall list, Component* component) {
    CallList& calls = callLists[static_cast<size_t>(list)];
    component->listedIn |= Bit(list);
    ++calls.joins;
    const uint64_t order = component->creationOrder;
    if (calls.entries.empty() || calls.entries.back().order < order) {
        calls.entries.push_back({order, component});
        return;
    }
    auto at = std::lower_bound(calls.entries.begin(), calls.entries.end(), order,
                               [](const Listed& e, uint64_t o) { return e.order < o; });
    // The component left and came back before the sweep. The count must drop again, or ListedFor
    // would report too few.
    if (at != calls.entries.end() && at->order == order && at->component == nullptr) {
        at->component = component;  // its old, emptied entry
        --calls.emptied;
        return;
    }
    calls.entries.insert(at, {order, component});
}

void Engine::Leave(FrameCall list, Component* component) {
    CallList& calls = callLists[static_cast<size_t>(list)];
    component->listedIn &= static_cast<uint8_t>(~Bit(list));
    const uint64_t order = component->creationOrder;
    auto at = std::lower_bound(calls.entries.begin(), calls.entries.end(), order,
                               [](const Listed& e, uint64_t o) { return e.order < o; });
    for (; at != calls.entries.end() && at->order == order; ++at)
        if (at->component == component) {
            // Emptied, not erased: a pass may be walking the list, and erasing one by one is quadratic.
            at->component = nullptr;
            ++calls.emptied;
            return;
        }
    KORVEX_ASSERT(false, "a component listed for a frame callback was not on its list");
}

// Changes just the lists whose bit differs. If Count were 3, the full mask would be 8 - 1 = 7;
// skipping call 1 makes it 5, so a component on all three lists leaves only list 1.
void Engine::RefreshListing(Component* component) {
    const uint8_t wanted = component->callbacksLive && !component->asleep
                               ? static_cast<uint8_t>(Bit(FrameCall::Count) - 1u) & ~component->skippedCalls
                               : 0;
    if (wanted == component->listedIn) return;
    for (size_t i = 0; i < static_cast<size_t>(FrameCall::Count); ++i) {
        const auto call = static_cast<FrameCall>(i);
        const bool in = component->listedIn & Bit(call);
        const bool want = wanted & Bit(call);
        if (want && !in)
            Join(call, component);
        else if (!want && in)
            Leave(call, component);
    }
}

void Engine::SetLive(Component* component, bool live) {
    component->callbacksLive = live;
    RefreshListing(component);
}

void Engine::SkipCall(Component* component, FrameCall call) {
    const uint8_t bit = Bit(call);
    if (component->skippedCalls & bit) return;
    component->skippedCalls |= bit;
    // typeid of the dereferenced pointer gives the dynamic type, so the bit is filed under the
    // derived class.
    componentTypes[typeid(*component)] |= bit;
    RefreshListing(component);
}

// Blanked entries stay in the vector until the next pass ends, hence the subtraction.
size_t Engine::ListedFor(FrameCall call) const {
    const CallList& calls = callLists[static_cast<size_t>(call)];
    return calls.entries.size() - calls.emptied;
}

}  // namespace korvex
